#pragma once

#include <cstdint>
#include <string_view>

/// The 128-bit identifier of an interface.
class IID {
 public:
  constexpr IID() = default;

  /// From the registry form, "{8A457492-5FCA-0000-0280-030BF0000000}"; braces and dashes are optional. A text that does
  /// not hold 32 digits does not compile.
  consteval explicit IID(std::string_view text) {
    int digits = 0;
    for (const char c : text) {
      if (c == '{' || c == '}' || c == '-') continue;
      std::uint64_t& half = digits++ < 16 ? _high : _low;
      half = half << 4 | digitValue(c);
    }
    if (digits != 32) malformedIdentifier();
  }

  friend constexpr bool operator==(const IID&, const IID&) = default;

 private:
  /// Not constexpr, so reaching it is a compilation error.
  static void malformedIdentifier() {}

  static constexpr std::uint64_t digitValue(char c) {
    const std::size_t value =
        std::string_view("0123456789ABCDEF").find(c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c);
    if (value == std::string_view::npos) malformedIdentifier();
    return value;
  }

  std::uint64_t _high = 0;
  std::uint64_t _low = 0;
};

using CLSID = IID;
