#pragma once

#include <string_view>

#include "platform/text/QAVUnicodeString.h"

/// The one extension of package files.
inline constexpr char kMetadataExtension[] = "metadata";

/// The package that many files name and that need not exist.
inline constexpr char kProductPackage[] = "PRODUCT";

/// The name of a package or schema file, in its two halves.
struct NyxDicFileName {
  /// Splits at the last ".". A text without one is the name.
  static NyxDicFileName parse(std::string_view text, std::string_view defaultExtension = kMetadataExtension) {
    const std::size_t dot = text.rfind('.');
    return {QAVUnicodeString(text.substr(0, dot)),
            QAVUnicodeString(dot == text.npos ? defaultExtension : text.substr(dot + 1))};
  }

  QAVUnicodeString text() const { return name + "." + extension; }

  QAVUnicodeString name;
  QAVUnicodeString extension = kMetadataExtension;
};
