#pragma once

#include <string_view>

#include "platform/text/QAVUnicodeString.h"

// Both write the text and a line feed at once, and work at any time of the process's life.
void writeLineToStandardOutput(std::string_view text);
void writeLineToStandardError(std::string_view text);

/// The path in `directory` of "QAVPLMDictionary", the current local time and `extension`.
QAVUnicodeString timeStampedPath(const QAVUnicodeString& directory, const char* extension);
