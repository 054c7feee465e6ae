#pragma once

#include "platform/text/QAVUnicodeString.h"

/// Cuts a copy of a text into tokens, from left to right.
class QAVToken {
 public:
  explicit QAVToken(std::string_view text) : _text(text) {}

  /// The next word. Any run of white space separates two words, so the token is empty only at the end.
  QAVUnicodeString GetNextToken();

  /// The text up to the next of the given ASCII characters. Empty at the end, and between adjacent separators.
  QAVUnicodeString GetNextToken(std::string_view separators);

  /// Whether the whole text has been consumed.
  bool atEnd() const { return _position >= _text.size(); }

 private:
  std::string _text;
  std::size_t _position = 0;
};
