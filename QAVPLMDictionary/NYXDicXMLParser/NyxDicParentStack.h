#pragma once

#include <vector>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/collections/QAVLists.h"

class NyxDicObj;

/// The elements whose start tag has been read and whose end tag has not. It borrows them from their packages.
///
/// The bottom entry stands for the dictionary and is never closed, so there always is a top.
class NyxDicParentStack {
 public:
  struct Entry {
    /// Null for the dictionary, and for a node that has no dictionary object.
    NyxDicObj* element = nullptr;
    WEMDicTYPE kind = WEMDicUNDEF;
    /// The element takes character data, which gathers in `text` until its end tag.
    bool isDataExpected = false;
    QAVUnicodeString text = {};
    /// The open nodes directly inside it that pushed nothing. Their end tags leave this entry alone.
    int notPushedCount = 0;
  };

  Entry& top() { return _entries.back(); }
  const Entry& top() const { return _entries.back(); }
  bool isAtRoot() const { return _entries.size() == 1; }

  /// Opens an element. The entry is made in place: every start tag passes here, and moving an entry in costs more
  /// than filling it.
  void push(NyxDicObj* element, WEMDicTYPE kind, bool isDataExpected) {
    Entry& entry = _entries.emplace_back();
    entry.element = element;
    entry.kind = kind;
    entry.isDataExpected = isDataExpected;
  }
  /// False when no element is open.
  bool pop();
  void reset() { _entries.assign(1, {}); }

  /// Of the open elements, outermost first. An entry without an element is named "NULL", one without a name "?".
  QAVListValQAVUnicodeString getParentStackTagList() const;
  QAVListValQAVUnicodeString getParentStackNameList() const;
  /// The same lists as one text: ['Class','Simple'].
  QAVUnicodeString getParentStackTags() const;
  QAVUnicodeString getParentStackNames() const;
  /// "Package 'P', Class 'C'".
  QAVUnicodeString path() const;

  void PrintStack(std::string_view prefix) const;

 private:
  std::vector<Entry> _entries = std::vector<Entry>(1);
};
