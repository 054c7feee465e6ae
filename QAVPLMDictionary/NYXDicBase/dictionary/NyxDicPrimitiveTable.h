#pragma once

#include <vector>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicPRIMITIVEType.h"
#include "platform/component/QAVRef.h"

class NyxDicPrimitive;
class NyxDictionary;

/// The elements that stand for the eleven primitive types. They belong to no package and are not registered.
class NyxDicPrimitiveTable {
 public:
  explicit NyxDicPrimitiveTable(NyxDictionary& dictionary);
  ~NyxDicPrimitiveTable();

  /// Null for a code that is no primitive type.
  NyxDicPrimitive* find(WEMDicPRIMITIVEType type) const;

 private:
  std::vector<QAVRef<NyxDicPrimitive>> _primitives;  ///< In the order of their codes.
};
