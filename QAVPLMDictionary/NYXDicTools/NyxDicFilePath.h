#pragma once

#include "QAVPLMDictionary/NYXDicTools/EnvironmentVariable.h"

/// A search path: each directory that a variable lists (`QAVSplitPathList`), followed by its "metadata" subdirectory.
class NyxDicFilePath : public NyxDicSerializable, public NyxDicNonCopyable {
 public:
  explicit NyxDicFilePath(const EnvironmentVariable& variable);

  /// The path of the first file of that name, or an empty text. A miss is traced; with `reportAsError` it is a failed
  /// critical statement instead.
  QAVUnicodeString completePath(const QAVUnicodeString& fileName, unsigned char reportAsError) const;

  /// The paths of the entries whose names end with `suffix`, directory by directory. With `removeDuplicate` the first
  /// directory that holds a name wins.
  NyxDicStrings getFiles(const QAVUnicodeString& suffix, unsigned char removeDuplicate) const;

  void serialize(QAVOmxTextStream& stream) const override;

 private:
  static bool fileExists(const QAVUnicodeString& path);

  NyxDicStrings _directories;
};
