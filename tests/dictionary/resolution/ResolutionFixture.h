#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace resolving {

/// The uuid text whose digits are all `digit`.
inline std::string uuid(char digit) {
  std::string text = "xxxxxxxx-xxxx-xxxx-xxxxxxxxxxxxxxxx";
  std::replace(text.begin(), text.end(), 'x', digit);
  return text;
}

/// A package text in which "#1" to "#9" stand for those uuids.
inline std::string withUuids(std::string text) {
  for (auto at = text.find('#'); at != text.npos; at = text.find('#', at)) text.replace(at, 2, uuid(text[at + 1]));
  return text;
}

/// The messages of the error lines, without their place and marker.
inline Texts errorsOf(const Outcome& outcome) {
  constexpr std::string_view marker = "*** ERROR *** - ";
  const std::string& text = outcome.errors;
  Texts lines;
  for (auto at = text.find(marker); at != text.npos; at = text.find(marker, at)) {
    at += marker.size();
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  }
  return lines;
}

/// A child of a loaded package, or with "Class.attribute" an attribute.
inline NyxDicObj& objectNamed(const char* package, const std::string& path) {
  const auto dot = path.find('.');
  auto* found = implementationOf<NyxDicObj>(elementNamed(package, path.substr(0, dot).c_str()));
  if (dot == path.npos) return *found;
  return *nyx_element_cast<NyxDicGenericClass>(found)->ownAttribute(path.substr(dot + 1));
}

/// The labels of the queues that hold entries.
inline Texts busyQueues() {
  Texts labels;
  for (std::size_t i = 0; i < kNyxDicQueueCount; ++i) {
    const auto queue = static_cast<NyxDicQueue>(i);
    if (!theDictionary().pendingReferences()[queue].empty()) labels.push_back(NyxDicPendingReferences::labelOf(queue));
  }
  return labels;
}

inline std::string superOf(const char* name) {
  const NyxDicGenericClass* found = theDictionary().getGenericClass(name, false, false);
  return found ? found->getSuperName().str() : "(no such class)";
}

}  // namespace resolving
