#pragma once

#include "platform/text/QAVUnicodeString.h"

struct QAVROLevelInfo;

/// Where the dictionary looks for its files and keeps its caches, and the release level that some of that depends on.
/// The lists of directories that it gives are separated by ";", and are read back with `QAVSplitPathList`.
class NyxDicSearchPaths {
 public:
  /// Reads `QAVDictionaryPath`, and makes the directory that `NYXDIC_StreamCacheDirectory` asks for.
  NyxDicSearchPaths();

  /// The directories of `QAVDictionaryPath` (`QAVSplitPathList`), each followed by ";".
  const QAVUnicodeString& dictionaryPath() const { return _DictionaryPath; }
  /// The "metadata" subdirectory of each entry.
  const QAVUnicodeString& runTimeViewDirectories() const { return _SRV_DictionaryPath; }
  /// The subdirectory of each of those that is named after the release level.
  const QAVUnicodeString& levelDirectories() const { return _levelDictionaryPath; }
  const QAVUnicodeString& streamCacheDirectory() const { return _streamCacheDirectory; }

  /// The level of the platform, such as "V1R2".
  const QAVUnicodeString& serverLevel() const { return _SRV_Level; }
  /// The level of the dictionary: the platform's, unless a caller has set another.
  const QAVUnicodeString& releaseLevel() const { return _VR_Level; }
  void setReleaseLevel(const QAVUnicodeString& level);
  static QAVUnicodeString levelText(const QAVROLevelInfo& info);

 private:
  QAVUnicodeString _DictionaryPath;
  QAVUnicodeString _SRV_DictionaryPath;
  QAVUnicodeString _levelDictionaryPath;
  QAVUnicodeString _streamCacheDirectory;
  QAVUnicodeString _SRV_Level;
  QAVUnicodeString _VR_Level;
};
