#pragma once

#include <utility>

#include "QAVPLMDictionary/NYXDicTools/NyxDicSerializable.h"
#include "platform/collections/QAVLists.h"

/// An ordered list of texts, counted from 1. Duplicates are allowed, and comparisons are exact. `find`, `locate` and
/// `remove` are linear: a list that can grow with the model belongs in a `NyxOrderedSet`.
class NyxDicStrings : public NyxDicSerializable {
 public:
  NyxDicStrings() = default;
  NyxDicStrings(QAVListValQAVUnicodeString strings) : _strings(std::move(strings)) {}

  operator QAVListValQAVUnicodeString() const { return _strings; }

  /// A position out of range is a failed critical statement, and gives an empty text that is not part of the list.
  QAVUnicodeString& operator[](unsigned position);
  QAVUnicodeString operator[](unsigned position) const;

  NyxDicStrings& append(const QAVUnicodeString& text);
  NyxDicStrings& append(const NyxDicStrings& other);
  NyxDicStrings& operator+=(const QAVUnicodeString& text) { return append(text); }
  NyxDicStrings& operator+=(const NyxDicStrings& other) { return append(other); }
  NyxDicStrings& pushFront(const QAVUnicodeString& text);
  /// Removes the first occurrence.
  NyxDicStrings& remove(const QAVUnicodeString& text);
  NyxDicStrings& sort();

  bool find(const QAVUnicodeString& text) const { return locate(text) != 0; }
  /// The position of the first occurrence; 0 when there is none.
  int locate(const QAVUnicodeString& text) const { return _strings.Locate(text); }

  int Size() const { return _strings.Size(); }
  unsigned size() const { return static_cast<unsigned>(_strings.size()); }
  bool empty() const { return _strings.empty(); }
  auto begin() const { return _strings.begin(); }
  auto end() const { return _strings.end(); }

  /// "[a,b]"
  QAVUnicodeString toString() const;
  void serialize(QAVOmxTextStream& stream) const override;

  bool operator==(const NyxDicStrings& other) const { return _strings == other._strings; }

 private:
  bool checkPosition(unsigned position) const;

  QAVListValQAVUnicodeString _strings;
};
