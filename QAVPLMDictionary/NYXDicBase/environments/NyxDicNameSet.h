#pragma once

#include <algorithm>
#include <string_view>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"

/// Distinct names in order of insertion. Each is a shared text, the package's own name where it is known, so that
/// the sets of many environments take a word for each name rather than a copy of it.
using NyxDicNameSet = NyxOrderedSet<NyxDicIdentificator>;

/// `known` when it is that text, so that the sets share its block (a package's own name); otherwise a name of its own.
inline NyxDicIdentificator nameSharedWith(const NyxDicIdentificator* known, std::string_view text) {
  return known && *known == text ? *known : NyxDicIdentificator(text);
}

/// Moves `name` to the front when the list holds it. The others keep their order.
inline void moveToFront(QAVListValQAVUnicodeString& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) std::rotate(names.begin(), found, found + 1);
}
