#pragma once

#include <span>
#include <string>

namespace qav {

/// Two upper-case hexadecimal digits per byte.
inline std::string hexDigits(std::span<const unsigned char> bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * bytes.size());
  for (const unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

}  // namespace qav
