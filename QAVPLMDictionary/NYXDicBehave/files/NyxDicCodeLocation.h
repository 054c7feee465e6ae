#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicXMLAttributes.h"

/// Where some code lies and what it is written in: the XML attributes "FileLocation" and "Language".
struct NyxDicCodeLocation {
  /// Both answer false, and do nothing, for any other attribute.
  bool set(std::string_view tag, std::string_view value) {
    const auto field = fieldOf(tag);
    if (field) (this->*field).assign(value);
    return field != nullptr;
  }
  bool get(std::string_view tag, QAVUnicodeString& value) const {
    const auto field = fieldOf(tag);
    if (field) value = this->*field;
    return field != nullptr;
  }

  /// Adds those that are not empty.
  void listIn(NyxDicXMLAttributes& attributes) const {
    if (!fileLocation.empty()) attributes.add("FileLocation", fileLocation);
    if (!language.empty()) attributes.add("Language", language);
  }

  QAVUnicodeString fileLocation;
  QAVUnicodeString language;

 private:
  static QAVUnicodeString NyxDicCodeLocation::*fieldOf(std::string_view tag) {
    if (tag == "FileLocation") return &NyxDicCodeLocation::fileLocation;
    return tag == "Language" ? &NyxDicCodeLocation::language : nullptr;
  }
};
