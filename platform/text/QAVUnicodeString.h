#pragma once

#include "platform/text/QAVBasicString.h"

/// The platform's text: names, labels, messages and paths.
class QAVUnicodeString : public QAVBasicString<QAVUnicodeString> {
 public:
  using QAVBasicString::QAVBasicString;
};

template <>
struct std::hash<QAVUnicodeString> : std::hash<std::string_view> {};
