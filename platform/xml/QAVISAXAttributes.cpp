/*
 * Looks attributes up by scanning `all` for the exact qualified name.
 */
#include "platform/xml/QAVISAXAttributes.h"

const QAVSAXAttribute* QAVISAXAttributes::find(std::string_view qualifiedName) const {
  for (const QAVSAXAttribute& attribute : all()) {
    if (attribute.qualifiedName == qualifiedName) return &attribute;
  }
  return nullptr;
}

std::string_view QAVISAXAttributes::valueOf(std::string_view qualifiedName) const {
  const QAVSAXAttribute* attribute = find(qualifiedName);
  // An empty value looks the same as a missing attribute; `find` tells them apart.
  return attribute ? attribute->value : std::string_view();
}
