#pragma once

#include <string_view>
#include <vector>

#include "platform/text/QAVUnicodeString.h"

enum class TextFileStatus { Read, CannotOpen, CannotRead };

/// Reads a whole file into `text`, less the byte order mark that an editor may have put at its start. `text` is empty
/// after a failure.
TextFileStatus readTextFile(const QAVUnicodeString& path, QAVUnicodeString& text);

/// The lines of a settings text, without the white space at their ends. Lines that begin with "#" are left out, and the
/// first blank line ends the text.
std::vector<QAVUnicodeString> settingLines(std::string_view text);
