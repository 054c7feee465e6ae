#pragma once

#include <span>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/knowledge/attributes/QAVAttributeInfos.h"

class NyxDicGenericClass;

/// The attribute descriptions that a knowledge type publishes itself.
class NyxDicTypeAttributes {
 public:
  /// Describes the simple attributes of the classes in turn, then their volatile ones, in place of what was there. An
  /// attribute without a knowledge type is left out.
  void describe(std::span<NyxDicGenericClass* const> classes);
  void clear();

  const QAVListValQAVAttributeInfos& list() const { return _attrInfos; }

  /// The first of that label, as `context` shows it; null for a miss.
  const QAVAttributeInfos* findByLabel(const QAVUnicodeString& label, const QAVIType_var& context) const;
  /// Null and `S_FALSE` for a miss. Fails for every name when the list is long enough to be indexed and two of its
  /// descriptions share a name.
  HRESULT findByName(const QAVUnicodeString& name, const QAVAttributeInfos*& found);

 private:
  QAVListValQAVAttributeInfos _attrInfos;
  /// Positions in the list, by name. Filled at the first search that needs it.
  NyxOrderedMap<QAVUnicodeString, int> _attrInfosMap;
};
