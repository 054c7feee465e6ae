#pragma once

#include <string_view>
#include <vector>

#include "platform/text/QAVUnicodeString.h"

/// A text file of an installation, one entry a line, taken from the first directory of a search path that holds it.
class SettingsTextFile {
 public:
  /// How the path is written in the error line for a file that cannot be read.
  enum class PathStyle { Quoted, Bare };

  SettingsTextFile(std::string_view name, std::string_view searchPath, PathStyle style = PathStyle::Quoted);

  bool isFound() const { return _isFound; }
  /// The file is there, but could not be read. That has been reported.
  bool hasFailed() const { return _hasFailed; }
  /// The trimmed lines up to the first blank one, without the comments.
  const std::vector<QAVUnicodeString>& entries() const { return _entries; }

 private:
  std::vector<QAVUnicodeString> _entries;
  bool _isFound = false;
  bool _hasFailed = false;
};
