/*
 * Turns a package or file name into a path by choosing a list of directories and looking along it,
 * and lists the package files that directories hold. The load source in force picks the list for a
 * search by file name alone; the form with a level and directories builds its own list and ignores
 * the source. Listings and misses are remembered by source and directories, so the source in force
 * decides which memory is consulted.
 */
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"

#include <set>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"
#include "platform/text/QAVToken.h"

namespace {

// An empty name gets an error line and a plain miss only a trace; the path is empty after both.
HRESULT findFileAlong(const QAVUnicodeString& fileName, const QAVUnicodeString& directories, QAVUnicodeString& path) {
  path.clear();
  if (fileName.empty()) return NYX_ERROR("Invalid input argument, iFileName is NULL");
  path = QAVFindPath(fileName, directories);
  if (!path.empty()) return S_OK;
  NYX_TRACE(3, "Could not find '" << fileName << "' file in '" << directories << "'");
  return E_FAIL;
}

bool asksForMetadata(const QAVUnicodeString& extensions) {
  if (extensions.empty() || extensions == "*") return true;
  for (QAVToken words(extensions); !words.atEnd();) {
    if (words.GetNextToken() == kMetadataExtension) return true;
  }
  return false;
}

/// Something, then ".metadata" for the first time.
bool isPackageFileName(std::string_view name) {
  constexpr std::string_view suffix = ".metadata";
  // The size test also keeps the subtraction from wrapping below zero. "A.metadata" passes with 1
  // == 10 - 9; "A.metadata.metadata" is refused, as its first match is at 1 and not at 10.
  return name.size() > suffix.size() && name.find(suffix) == name.size() - suffix.size();
}

QAVUnicodeString withoutLevelMark(const QAVUnicodeString& name, const QAVUnicodeString& level) {
  const QAVUnicodeString mark = "_" + level;
  std::string text = name.str();
  // With level V6R1, "Parts_V6R1.metadata" has the mark at 5 and becomes "Parts.metadata". A mark
  // at 0 stays, since no name stands before it.
  if (const std::size_t at = text.find(mark.view()); at != 0 && at != text.npos) text.erase(at, mark.size());
  return QAVUnicodeString(std::move(text));
}

}  // namespace

void NyxDicPackageFinder::setUserDirectory(const QAVUnicodeString& directory) {
  _loadPackageFromDirectory = directory;
  // Drops the findings of every user directory, not just this one; those of the other sources
  // stay.
  std::erase_if(_findings, [](const auto& entry) { return entry.first.first == NyxDicLoadSource::UserDirectory; });
}

bool NyxDicPackageFinder::hasPackageCache() const {
  return NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage() && !_cacheDirPath.empty();
}

bool NyxDicPackageFinder::cacheHolds(const QAVUnicodeString& packageName) const {
  QAVUnicodeString path;
  // Asks the cache directly, whatever the load source is. The test in front keeps a cache of the
  // other kind from being logged as an invalid call.
  return hasPackageCache() && SUCCEEDED(getMetadataFilePathFromCache(NyxDicFileName{packageName}.text(), path));
}

QAVUnicodeString NyxDicPackageFinder::directoriesOfLevel(const QAVUnicodeString& level) const {
  // The server's level is tested first, so it wins when both levels are equal. For another level
  // L, each run-time view directory contributes its subdirectory L.
  if (level == _paths.serverLevel()) return _paths.runTimeViewDirectories();
  if (level == _paths.releaseLevel()) return _paths.levelDirectories();
  QAVListValQAVUnicodeString directories = QAVSplitPathList(_paths.runTimeViewDirectories());
  for (QAVUnicodeString& directory : directories) directory = QAVMakePath(directory, level);
  return concatNameList(directories);
}

HRESULT NyxDicPackageFinder::GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                                                 const QAVUnicodeString& level, const QAVUnicodeString& directories,
                                                 QAVUnicodeString& path) const {
  path.clear();
  if (directories.empty()) {
    NYX_TRACE(0, "--- WARNING --- 'iDirectories' argument is undefined when trying to process '" << packageName << "'");
  }
  if (packageName.empty()) return NYX_ERROR("Invalid input argument, iPackageName is NULL");

  const QAVUnicodeString places = searchList(level, directories);
  const QAVUnicodeString fileName =
      NyxDicFileName{packageName, extension.empty() ? kMetadataExtension : extension}.text();

  NYX_TRACE(0, "calling MQYFindFileByRelPath('" << fileName << "', '" << places << "')...");
  // Success is judged by the path alone, which was cleared above; the call's own result is not
  // used.
  MQYFindFileByRelPath(fileName, path, places);
  NYX_TRACE(0, "...MQYFindFileByRelPath found '" << path << "'");
  return path.empty() ? E_FAIL : S_OK;
}

QAVUnicodeString NyxDicPackageFinder::searchList(const QAVUnicodeString& level,
                                                 const QAVUnicodeString& directories) const {
  QAVListValQAVUnicodeString places;
  if (!directories.empty()) places.Append(directories);
  // Skips the cache when the caller's list is exactly that directory, so that it is not listed
  // twice.
  if (hasPackageCache() && directories != _cacheDirPath) places.Append(_cacheDirPath);
  places.Append(directoriesOfLevel(level.empty() ? _paths.releaseLevel() : level));
  return concatNameList(places);
}

QAVUnicodeString NyxDicPackageFinder::searchList() const {
  switch (_loadPackageFrom) {
    case NyxDicLoadSource::Cache: return _cacheDirPath;
    case NyxDicLoadSource::RunTimeView: return _paths.runTimeViewDirectories();
    case NyxDicLoadSource::UserDirectory: return userDirectorySearchList();
    case NyxDicLoadSource::Automatic: break;
  }
  return {};
}

QAVUnicodeString NyxDicPackageFinder::userDirectorySearchList() const {
  // The user's directories stand ahead of the fallback, which is one place or the other, never
  // both.
  return _loadPackageFromDirectory + ";" + (hasPackageCache() ? _cacheDirPath : _paths.runTimeViewDirectories());
}

HRESULT NyxDicPackageFinder::GetMetadataFilePath(const QAVUnicodeString& fileName, QAVUnicodeString& path) const {
  switch (_loadPackageFrom) {
    case NyxDicLoadSource::Cache: return getMetadataFilePathFromCache(fileName, path);
    case NyxDicLoadSource::RunTimeView: return getMetadataFilePathFromRunTimeView(fileName, path);
    case NyxDicLoadSource::UserDirectory: return getMetadataFilePathFromDirectory(fileName, path);
    case NyxDicLoadSource::Automatic: break;
  }
  path.clear();
  NYX_ERROR("Invalid value=" << _loadPackageFrom << " for _loadPackageFrom data member");
  NYX_CALL_STACK_ONCE();
  return E_FAIL;
}

HRESULT NyxDicPackageFinder::getMetadataFilePathFromCache(const QAVUnicodeString& fileName,
                                                          QAVUnicodeString& path) const {
  path.clear();
  if (!NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    NYX_ERROR("Invalid call; metadata cache is not built Package by Package");
    NYX_CALL_STACK_ONCE();
    return E_FAIL;
  }
  // The cache has no subdirectories, and the names that are asked of it may be those of a stream's index.
  if (!fileName.empty() && !isSafeFileNamePart(fileName)) return E_FAIL;
  // An empty name is let through the check above and gets its error line here.
  return findFileAlong(fileName, _cacheDirPath, path);
}

HRESULT NyxDicPackageFinder::getMetadataFilePathFromRunTimeView(const QAVUnicodeString& fileName,
                                                                QAVUnicodeString& path) const {
  return findFileAlong(fileName, _paths.runTimeViewDirectories(), path);
}

HRESULT NyxDicPackageFinder::getMetadataFilePathFromDirectory(const QAVUnicodeString& fileName,
                                                              QAVUnicodeString& path) const {
  if (_loadPackageFromDirectory.empty()) NYX_WARNING("'_loadPackageFromDirectory' data member is NULL");
  return findFileAlong(fileName, userDirectorySearchList(), path);
}

HRESULT NyxDicPackageFinder::GetAvailablePackageNames(const QAVUnicodeString& extensions,
                                                      QAVListValQAVUnicodeString& names) const {
  QAVListValQAVUnicodeString directories;
  if (_loadPackageFrom == NyxDicLoadSource::UserDirectory) directories = QAVSplitPathList(_loadPackageFromDirectory);
  directories.Append(QAVSplitPathList(directoriesOfLevel(_paths.releaseLevel())));
  const bool isWanted = asksForMetadata(extensions);

  HRESULT status = S_OK;
  std::set<QAVUnicodeString> entriesSeen;
  std::set<QAVUnicodeString> found;
  // Positions count from 1. The first half is found by integer division: 1 and 2 of four
  // directories, but only 1 of three.
  for (int position = 1; position <= directories.Size(); ++position) {
    QAVListValQAVUnicodeString entries;
    status = SUCCEEDED(QAVListDirectory(directories[position], entries)) ? S_OK : S_FALSE;
    if (status == S_FALSE) NYX_WARNING(" QAVOpenDirectory failed; could not open directory " << directories[position]);

    // The first half of the directories may mark their files with the level: "Parts_V6R1.metadata".
    const bool mayBeMarked = position <= directories.Size() / 2;
    for (const QAVUnicodeString& entry : entries) {
      // Entries are remembered under their names on disk, before the mark is cut.
      // "Parts_V6R1.metadata" from the first half is thus listed once, as "Parts.metadata", even
      // if a later directory has the same file.
      if (!isWanted || !isPackageFileName(entry) || !entriesSeen.insert(entry).second) continue;
      found.insert(mayBeMarked ? withoutLevelMark(entry, _paths.releaseLevel()) : entry);
    }
  }
  names.items().assign(found.begin(), found.end());
  return status;
}

bool NyxDicPackageFinder::isAvailable(const QAVUnicodeString& fileName) {
  NyxOrderedSet<QAVUnicodeString>& available = findings().availablePackageNames;
  // Filled at the first question for the current source. An empty set counts as not yet filled, so
  // after a listing that found nothing the directories are read again.
  if (available.empty()) {
    QAVListValQAVUnicodeString names;
    GetAvailablePackageNames(kMetadataExtension, names);
    for (QAVUnicodeString& name : names) available.insert(std::move(name));
  }
  return available.contains(fileName);
}

// The key is the source with its directories: "U;C" for user directory U and cache C, "C" for the
// cache, and an empty text for the run-time view. The entry is created on first use, and the
// reference holds until setUserDirectory erases it.
NyxDicPackageFinder::Findings& NyxDicPackageFinder::findings() {
  QAVUnicodeString directories;
  if (_loadPackageFrom == NyxDicLoadSource::UserDirectory) directories = _loadPackageFromDirectory + ";";
  if (_loadPackageFrom != NyxDicLoadSource::RunTimeView) directories += _cacheDirPath;
  return _findings[{_loadPackageFrom, std::move(directories)}];
}
