#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicXMLAttributes.h"

/// Where some code lies and what it is written in: the XML attributes "FileLocation" and "Language".
struct NyxDikCodeLocation {
  /// Both answer false, and do nothing, for any other attribute.
  bool set(std::string_view tag, const QAVUnicodeString& value) {
    const auto field = fieldOf(tag);
    if (field) this->*field = value;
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
  static QAVUnicodeString NyxDikCodeLocation::*fieldOf(std::string_view tag) {
    if (tag == "FileLocation") return &NyxDikCodeLocation::fileLocation;
    return tag == "Language" ? &NyxDikCodeLocation::language : nullptr;
  }
};
