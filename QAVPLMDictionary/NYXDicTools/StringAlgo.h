#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicStrings.h"
#include "platform/text/QAVOmxTextStream.h"
#include "platform/text/QAVString.h"
#include "platform/text/QAVUnicodeString.h"

/// Functions on texts. None changes its argument.
namespace mq::string_algo {

inline bool empty(std::string_view text) { return text.empty(); }
inline bool empty(const QAVOmxTextStream& stream) { return stream.empty(); }
/// In characters, not bytes.
unsigned size(std::string_view text);

/// Every text contains, starts with and ends with the empty text.
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

QAVUnicodeString lower(std::string_view text);
QAVUnicodeString upper(std::string_view text);
/// Without the blanks and tabulations at either end.
QAVUnicodeString trim(std::string_view text);
/// Without any occurrence of `part`.
QAVUnicodeString remove(std::string_view text, std::string_view part);
/// Without the run of `c` at the end.
QAVUnicodeString removeTrailing(std::string_view text, char c);

/// What follows the last "/" or "\"; the whole path when it has neither.
QAVUnicodeString pathLeaf(std::string_view path);
/// What precedes the last "/" or "\"; empty when the path has neither.
QAVUnicodeString pathDir(std::string_view path);

/// The trimmed pieces between the occurrences of `separator`, empty ones left out.
NyxDicStrings split(std::string_view text, std::string_view separator);
/// Splits at `separator1` when the text holds it, else at `separator2`.
NyxDicStrings split(std::string_view text, std::string_view separator1, std::string_view separator2);

QAVUnicodeString toString(int value);
QAVUnicodeString toString(long value);
QAVUnicodeString toString(unsigned value);
/// "true" or "false".
QAVUnicodeString toString(bool value);
QAVUnicodeString toString(const char* text);
QAVUnicodeString toString(const QAVString& text);
QAVUnicodeString toString(const QAVOmxTextStream& stream);

}  // namespace mq::string_algo
