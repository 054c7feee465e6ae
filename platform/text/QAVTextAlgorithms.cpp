/*
 * Implements the byte-level text operations that the string classes share. Counting and locating
 * characters both rest on recognising the first byte of a UTF-8 character, and the number readers
 * share one template. The functions keep no state.
 */
#include "platform/text/QAVTextAlgorithms.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace qav::text {
namespace {

// Continuation bytes have the form 10xxxxxx. In C3 A9, one character, C3 counts and A9 does not.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

template <class Number>
bool parseLeadingNumber(std::string_view text, Number& value) {
  text = trimmed(text);
  // from_chars refuses a plus sign, so it is dropped here. "+-5" keeps its plus and is refused;
  // without the test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toLower(x) == toLower(y); });
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(whiteSpace);
  // substr would throw for npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::size_t byteOffset(std::string_view text, std::size_t character) {
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    // The test order matters: continuation bytes must not lower the count. In C3 A9 61, character
    // 1 is at offset 2.
    if (startsCharacter(text[offset]) && character-- == 0) return offset;
  }
  return text.size();
}

std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
  std::string result;
  // An empty piece would be found at 0 forever, so it replaces nothing. Replacing "aa" by "a" in
  // "aaa" gives "aa", as the search resumes after the match.
  for (std::size_t found = 0; !piece.empty() && (found = text.find(piece)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + piece.size());
  }
  result.append(text);
  return result;
}

bool parseNumber(std::string_view text, int& value) { return parseLeadingNumber(text, value); }
bool parseNumber(std::string_view text, unsigned& value) { return parseLeadingNumber(text, value); }
bool parseNumber(std::string_view text, long& value) { return parseLeadingNumber(text, value); }
bool parseNumber(std::string_view text, double& value) { return parseLeadingNumber(text, value); }

std::string formatReal(double value) {
  // The shortest form of a double takes at most 24 characters.
  char digits[32];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

std::ostream& print(std::ostream& out, std::string_view text) { return out << text; }

}  // namespace qav::text
