/*
 * Works out the directory lists in a chain at construction: the entries of the variable, then the
 * "metadata" subdirectory of each, then the subdirectory of those for the release level. The
 * directory for the stream caches is chosen apart from that chain. A later change of level
 * recomputes the last list only.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

QAVUnicodeString subdirectoriesOf(std::string_view list, std::string_view name) {
  QAVListValQAVUnicodeString directories = QAVSplitPathList(list);
  for (QAVUnicodeString& directory : directories) directory = QAVMakePath(directory, name);
  return concatNameList(directories);
}

QAVUnicodeString officialCacheDirectory() {
  constexpr std::string_view longPathPrefix = R"(\\?\)";
  std::string directory = QAVOmyExposedDictionaryCacheServices::GetCacheDirectoryPath().str();
  // Only the first occurrence of the prefix is cut out, and a path without it passes unchanged.
  if (const auto at = directory.find(longPathPrefix); at != directory.npos) directory.erase(at, longPathPrefix.size());
  return QAVUnicodeString(std::move(directory));
}

QAVUnicodeString chooseStreamCacheDirectory() {
  const QAVUnicodeString& requested = NyxDicLoadSwitches::get().streamCacheDirectory;
  if (requested.empty()) return officialCacheDirectory();

  // The caches go into a subdirectory of the requested directory, not into that directory itself.
  // When it cannot be made, the error is logged and the official directory serves instead.
  QAVUnicodeString directory = QAVMakePath(requested, "QAVPLMDictionary_Cache");
  if (SUCCEEDED(QAVCreateDirectory(directory))) return directory;
  NYX_ERROR("QAVCreateDirectory('" << directory << "') failed");
  return officialCacheDirectory();
}

}  // namespace

NyxDicSearchPaths::NyxDicSearchPaths()
    : _streamCacheDirectory(chooseStreamCacheDirectory()), _SRV_Level(levelText(QAVGetQAVROLevelInfo())) {
  for (const QAVUnicodeString& directory : QAVSplitPathList(variableValue("QAVDictionaryPath"))) {
    _DictionaryPath += directory + ";";
  }
  // This must come before `setReleaseLevel`, which derives its list from this one.
  _SRV_DictionaryPath = subdirectoriesOf(_DictionaryPath, "metadata");
  setReleaseLevel(_SRV_Level);
}

// An entry "metadata" directory with the level "V1R2" becomes its subdirectory "V1R2". The
// platform's own level in `_SRV_Level` stays as it was.
void NyxDicSearchPaths::setReleaseLevel(const QAVUnicodeString& level) {
  _VR_Level = level;
  _levelDictionaryPath = subdirectoriesOf(_SRV_DictionaryPath, level);
}

// The numbers are not padded: version 10 and release 3 give "V10R3".
QAVUnicodeString NyxDicSearchPaths::levelText(const QAVROLevelInfo& info) {
  return QAVUnicodeString("V" + std::to_string(info.version) + "R" + std::to_string(info.release));
}
