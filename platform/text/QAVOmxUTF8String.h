#pragma once

#include "platform/text/QAVBasicString.h"

/// The text type of the collection library.
class QAVOmxUTF8String : public QAVBasicString<QAVOmxUTF8String> {
 public:
  using QAVBasicString::QAVBasicString;
};

template <>
struct std::hash<QAVOmxUTF8String> : std::hash<std::string_view> {};
