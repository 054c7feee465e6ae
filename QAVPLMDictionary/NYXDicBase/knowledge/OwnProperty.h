#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"

/// The value of the element's own property; empty when it has none. It builds no text, since publication asks it of
/// every class at every load.
inline std::string_view ownPropertyOf(const NyxDicElement& element, std::string_view key) {
  const auto* property = element.properties().find<NyxDicProperty>(key);
  return property ? property->getValue().view() : std::string_view();
}

inline bool hasTrueProperty(const NyxDicElement& element, std::string_view key) {
  return ownPropertyOf(element, key) == QAVHwoPropertiesKeysPrivate::Value_true;
}

inline bool isDeprecatedByProperty(const NyxDicElement& element) {
  return hasTrueProperty(element, QAVHwoPropertiesKeysPrivate::Deprecated);
}
