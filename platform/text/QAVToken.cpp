/*
 * Cuts tokens by advancing one position that both overloads share.
 */
#include "platform/text/QAVToken.h"

QAVUnicodeString QAVToken::GetNextToken() {
  _position = std::min(_text.find_first_not_of(qav::text::whiteSpace, _position), _text.size());
  return GetNextToken(qav::text::whiteSpace);
}

QAVUnicodeString QAVToken::GetNextToken(std::string_view separators) {
  if (atEnd()) return {};
  const std::size_t start = _position;
  const std::size_t end = std::min(_text.find_first_of(separators, start), _text.size());
  // Steps over the separator; after the last token this is size + 1, which `atEnd` still accepts.
  _position = end + 1;
  return {_text.data() + start, end - start};
}
