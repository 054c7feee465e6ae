#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

/// Operations on UTF-8 bytes, shared by the string classes. None depends on the process's locale.
namespace qav::text {

inline constexpr std::string_view whiteSpace = " \t\n\r\f\v";
/// What several editors write at the start of a UTF-8 file. It is no part of the text.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The text behind a pointer; a null pointer is the empty text.
constexpr std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

/// Case concerns the ASCII letters only.
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// The text without the white space at its two ends.
std::string_view trimmed(std::string_view text);
/// The text without a byte order mark at its start.
constexpr std::string_view withoutByteOrderMark(std::string_view text) {
  return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

/// The number of characters, as opposed to bytes.
std::size_t characterCount(std::string_view text);
/// The offset of the first byte of a character; the size of the text when it has no such character.
std::size_t byteOffset(std::string_view text, std::size_t character);

/// The text with every occurrence of `piece` replaced. What is inserted is not searched again.
std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement);

/// Reads a decimal number at the start of a text: leading white space and a sign are accepted, and what follows the
/// number is ignored. False, with `value` untouched, when there is no number or it does not fit.
bool parseNumber(std::string_view text, int& value);
bool parseNumber(std::string_view text, unsigned& value);
bool parseNumber(std::string_view text, long& value);
bool parseNumber(std::string_view text, double& value);

/// The shortest text that reads back to the same number.
std::string formatReal(double value);

std::ostream& print(std::ostream& out, std::string_view text);

}  // namespace qav::text
