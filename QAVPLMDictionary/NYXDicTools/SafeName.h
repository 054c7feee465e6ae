#pragma once

#include <string>
#include <string_view>

/// Whether a text from a file, a stream or a caller may become part of a file name: it holds no directory separator
/// and no NUL, so the file stays in the directory it is meant for.
bool isSafeFileNamePart(std::string_view text);

/// The text with every character that `isSafeFileNamePart` refuses replaced by "_".
std::string toSafeFileNamePart(std::string_view text);
