#include "QAVPLMDictionary/NYXDicTools/NyxDicFilePath.h"

#include <unordered_set>

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

// The root directory is held as the empty text, so paths are joined here and not by `QAVMakePath`.

NyxDicFilePath::NyxDicFilePath(const EnvironmentVariable& variable) {
  using mq::string_algo::removeTrailing;
  for (const QAVUnicodeString& entry : QAVSplitPathList(variable.value())) {
    const QAVUnicodeString directory = removeTrailing(removeTrailing(entry, '/'), '\\');
    _directories += directory;
    _directories += directory + "/metadata";
  }
}

bool NyxDicFilePath::fileExists(const QAVUnicodeString& path) { return SUCCEEDED(QAVGetFileInfo(path)); }

QAVUnicodeString NyxDicFilePath::completePath(const QAVUnicodeString& fileName, unsigned char reportAsError) const {
  for (const QAVUnicodeString& directory : _directories) {
    if (QAVUnicodeString path = directory + "/" + fileName; fileExists(path)) return path;
  }
  const auto message = [&] { return "Unable to find '" + fileName + "' in path '" + _directories.toString() + "'"; };
  if (reportAsError) {
    NYX_CRITICAL_MESSAGE(E_FAIL, message());
  } else {
    NYX_TRACE(0, "--- WARNING --- " << message());
  }
  return {};
}

NyxDicStrings NyxDicFilePath::getFiles(const QAVUnicodeString& suffix, unsigned char removeDuplicate) const {
  NYX_TRACE(2, "removeDuplicate=" << mq::string_algo::toString(removeDuplicate != 0));
  NyxDicStrings paths;
  std::unordered_set<QAVUnicodeString> namesTaken;
  for (const QAVUnicodeString& directory : _directories) {
    QAVListValQAVUnicodeString names;
    QAVListDirectory(directory + "/", names);
    for (const QAVUnicodeString& name : names) {
      if (!mq::string_algo::endsWith(name, suffix)) continue;
      if (!removeDuplicate || namesTaken.insert(name).second) paths += directory + "/" + name;
    }
  }
  return paths;
}

void NyxDicFilePath::serialize(QAVOmxTextStream& stream) const { _directories.serialize(stream); }
