#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/component/QAVBaseUnknown.h"

/// What is known of each element kind: its XML tag and the interface that its elements are handed out as.
class NyxDicTypeMappingTable {
 public:
  enum Flag : unsigned {
    ExactKindOnly = 0x1,     ///< The interface is granted only to elements of this very kind.
    NoInterface = 0x2,       ///< Elements of this kind are never handed out.
    DictionaryObject = 0x4,  ///< The default answer of `isNyxDicObj`.
  };

  struct Entry {
    const char* name;
    WEMDicTYPE code;
    const QAVMetaClass* interface;
    unsigned flags;

    bool has(Flag flag) const { return (flags & flag) != 0; }
  };

  /// The row of that kind; the row of `WEMDicUNDEF` for a code that is no kind.
  static const Entry& getEntry(int code);
};
