#pragma once

#include "platform/text/QAVBasicString.h"

/// The platform's narrow text. It holds UTF-8 like `QAVUnicodeString`, and is a type of its own so that operations can
/// overload on the two.
class QAVString : public QAVBasicString<QAVString> {
 public:
  using QAVBasicString::QAVBasicString;
};

template <>
struct std::hash<QAVString> : std::hash<std::string_view> {};
