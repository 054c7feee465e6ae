/*
 * Finds the wanted stretch of a text on string views and builds the result from it at the end;
 * case changes and removal work on a QAVUnicodeString built from the argument instead. Splitting
 * trims each piece, and the split with two separators picks one and hands over to the other
 * overload. Several functions rely on npos + 1 wrapping to 0 when a search finds nothing.
 */
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

#include <string>

namespace mq::string_algo {
namespace {

constexpr std::string_view kPathSeparators = "/\\";

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace

unsigned size(std::string_view text) { return static_cast<unsigned>(qav::text::characterCount(text)); }

QAVUnicodeString lower(std::string_view text) {
  QAVUnicodeString result(text);
  result.ToLower();
  return result;
}

QAVUnicodeString upper(std::string_view text) {
  QAVUnicodeString result(text);
  result.ToUpper();
  return result;
}

QAVUnicodeString trim(std::string_view text) {
  constexpr std::string_view blanks = " \t";
  text = withoutTrailing(text, blanks);
  // The empty test must come first: in an empty text the search gives npos and substr would throw.
  // Past it, a character that is not blank is sure to be found.
  return QAVUnicodeString(text.empty() ? text : text.substr(text.find_first_not_of(blanks)));
}

QAVUnicodeString remove(std::string_view text, std::string_view part) {
  QAVUnicodeString result(text);
  result.ReplaceSubString(part, "");
  return result;
}

QAVUnicodeString removeTrailing(std::string_view text, char c) {
  return QAVUnicodeString(withoutTrailing(text, {&c, 1}));
}

QAVUnicodeString pathLeaf(std::string_view path) {
  return QAVUnicodeString(path.substr(path.find_last_of(kPathSeparators) + 1));
}

QAVUnicodeString pathDir(std::string_view path) {
  const std::size_t separator = path.find_last_of(kPathSeparators);
  return separator == path.npos ? QAVUnicodeString() : QAVUnicodeString(path.substr(0, separator));
}

NyxDicStrings split(std::string_view text, std::string_view separator) {
  NyxDicStrings pieces;
  for (;;) {
    // An empty separator would be found at 0 and remove nothing, so the loop would not end; npos
    // makes the whole text one piece.
    const std::size_t end = separator.empty() ? text.npos : text.find(separator);
    if (const QAVUnicodeString piece = trim(text.substr(0, end)); !piece.empty()) pieces += piece;
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

NyxDicStrings split(std::string_view text, std::string_view separator1, std::string_view separator2) {
  // "a;b,c" with ";" and "," gives "a" and "b,c": the separators are not mixed.
  return split(text, contains(text, separator1) ? separator1 : separator2);
}

QAVUnicodeString toString(int value) { return QAVUnicodeString(std::to_string(value)); }
QAVUnicodeString toString(long value) { return QAVUnicodeString(std::to_string(value)); }
QAVUnicodeString toString(unsigned value) { return QAVUnicodeString(std::to_string(value)); }
QAVUnicodeString toString(bool value) { return value ? "true" : "false"; }
QAVUnicodeString toString(const char* text) { return text; }
QAVUnicodeString toString(const QAVString& text) { return QAVUnicodeString(text.view()); }
QAVUnicodeString toString(const QAVOmxTextStream& stream) { return QAVUnicodeString(stream.view()); }

}  // namespace mq::string_algo
