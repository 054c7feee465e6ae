/*
 * Hands the collected pairs on in the order they were added, either as two parallel lists or into
 * a tag.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

// Adding does not look for duplicates, so a caller that wants a name once asks here first.
bool NyxDicXMLAttributes::contains(std::string_view name) const {
  return std::ranges::any_of(_pairs, [name](const Pair& pair) { return pair.name == name; });
}

void NyxDicXMLAttributes::appendTo(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values) const {
  for (const Pair& pair : _pairs) {
    names.Append(QAVUnicodeString(pair.name));
    values.Append(QAVUnicodeString(pair.value));
  }
}

void NyxDicXMLAttributes::writeTo(NyxDicTagWriter& writer) const {
  for (const Pair& pair : _pairs) {
    if (pair.isVerbatim) {
      writer.verbatimAttribute(pair.name, pair.value);
    } else {
      writer.attribute(pair.name, pair.value);
    }
  }
}
