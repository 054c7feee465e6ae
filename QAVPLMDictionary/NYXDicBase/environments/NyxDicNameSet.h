#pragma once

#include <algorithm>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/collections/QAVLists.h"

/// Distinct names in order of insertion.
using NyxDicNameSet = NyxOrderedSet<QAVUnicodeString>;

/// Moves `name` to the front when the list holds it. The others keep their order.
inline void moveToFront(QAVListValQAVUnicodeString& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) std::rotate(names.begin(), found, found + 1);
}
