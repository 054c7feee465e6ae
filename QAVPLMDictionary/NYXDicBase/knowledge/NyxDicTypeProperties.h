#pragma once

#include <span>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/knowledge/QAVKnowledgeFwd.h"

class NyxDicGenericClass;

/// The properties of a knowledge type, with what it has learnt from the types above it: their values, and the names
/// that none of them has.
class NyxDicTypeProperties {
 public:
  /// Adds the own properties of the classes in turn. The first value of a name stays.
  void gather(std::span<NyxDicGenericClass* const> classes);
  void clear() { _jyrProperties.clear(); }

  /// Whether the name has a value, or is known to have none.
  bool knows(const QAVUnicodeString& name) const { return _jyrProperties.contains(name); }
  /// `S_FALSE` and the empty text when the name has no value.
  HRESULT find(const QAVUnicodeString& name, QAVUnicodeString& value) const;

  /// `S_FALSE`, and nothing changes, when the name has a value already.
  HRESULT set(const QAVUnicodeString& name, const QAVUnicodeString& value);
  void markAbsent(const QAVUnicodeString& name);

  /// One text parameter for each name that has a value.
  QAVListValQAVBaseUnknown_var asParameters() const;

 private:
  NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> _jyrProperties;
};
