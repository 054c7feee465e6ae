/*
 * Deletes cache files and directories of one server, taking each path and each question of
 * ownership from the cache identity. One way sweeps the cache directory and spares the current
 * cache and one other; the other removes exactly the current cache with its companions and
 * leftover drafts. Drafts are matched by the name they were going to get, so they are judged like
 * the finished file. Failed deletions do not stop the work, and a final query lists what is still
 * there.
 */
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheCleaner.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

using mq::string_algo::pathLeaf;
using NyxDicCacheSuffix::kCompanions;

/// Whether `entry` is the file at `cachePath` or one of its companions.
bool belongsToCache(std::string_view entry, const QAVUnicodeString& cachePath) {
  // Companions share the cache's name up to its last dot. For a cache "Plant_B1.x", the base is
  // "Plant_B1", and an entry belongs when it is that base followed by one of the companion
  // suffixes.
  const QAVUnicodeString cache = pathLeaf(cachePath);
  const QAVUnicodeString base(cache.view().substr(0, cache.view().rfind('.')));
  return cache == entry || std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                       [&](std::string_view suffix) { return base + suffix == entry; });
}

bool isCompanionFile(std::string_view entry) {
  return std::any_of(std::begin(kCompanions), std::end(kCompanions),
                     [&](std::string_view suffix) { return entry.ends_with(suffix); });
}

// Goes one level deep. A path that cannot be listed is left without an error line, since the
// caller also comes here with a plain file that could not be deleted.
void deleteObsoleteDirectory(const QAVUnicodeString& directory) {
  QAVListValQAVUnicodeString entries;
  if (FAILED(QAVListDirectory(directory, entries))) return;
  for (const QAVUnicodeString& entry : entries) {
    const QAVUnicodeString path = QAVMakePath(directory, entry);
    if (FAILED(QAVDeleteFile(path))) NYX_ERROR("QAVDeleteFile('" << path << "') failed !");
  }
  if (FAILED(QAVDeleteDirectory(directory))) {
    NYX_ERROR("QAVDeleteDirectory('" << directory << "') failed !");
  } else {
    NYX_TRACE(3, "Obsolete cache directory '" << directory << "' was successfully deleted");
  }
}

bool deleteOrWarn(const QAVUnicodeString& path) {
  if (SUCCEEDED(QAVDeleteFile(path))) return true;
  NYX_WARNING("QAVDeleteFile('" << path << "') failed !");
  return false;
}

/// What a builder that was killed had begun to write for the file at `path`, which is gone.
void deleteDraftsOf(const QAVUnicodeString& path, const QAVUnicodeString& directory) {
  // Matches on the final name whatever process id follows it, so this must run only when no
  // builder is at work on that file.
  QAVListValQAVUnicodeString entries;
  QAVListDirectory(directory, entries);
  for (const QAVUnicodeString& entry : entries) {
    if (NyxDicCacheFile::fileNameOf(entry) == pathLeaf(path).view()) QAVDeleteFile(QAVMakePath(directory, entry));
  }
}

}  // namespace

HRESULT NyxDicCacheCleaner::deleteObsoleteStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& pathToKeep) const {
  // Without a server id, the prefix that marks the server's files would be a bare "_", so nothing
  // is deleted. This counts as success.
  if (!_identity.hasServerId()) {
    NYX_WARNING("_ServerId data member is NULL");
    return S_OK;
  }
  const QAVUnicodeString& directory = _identity.getCacheDirectory();
  if (directory.empty()) return NYX_ERROR("Cache Directory is NULL");
  const QAVUnicodeString currentPath = _identity.cachePath(kind);

  QAVListValQAVUnicodeString entries;
  QAVListDirectory(directory, entries);
  for (const QAVUnicodeString& entry : entries) {
    // The draft of a builder that was killed goes when its file would, or at once when it was meant for a current one.
    const std::string_view name = NyxDicCacheFile::fileNameOf(entry);
    // Judged by `name`, not by `entry`: the ending of a draft would otherwise hide the suffix of
    // the cache file.
    if (!_identity.isFileOfServer(name)) continue;
    const QAVUnicodeString path = QAVMakePath(directory, entry);
    if (NyxDicCacheFile::isAbandonedDraft(entry)) {
      QAVDeleteFile(path);
      continue;
    }
    // The companions of both caches are spared too. An abandoned draft was dealt with above, so
    // even one meant for a spared cache is gone by now.
    if (belongsToCache(name, currentPath) || belongsToCache(name, pathToKeep)) continue;
    if (entry.view().ends_with(NyxDicCacheSuffix::of(kind))) {
      // A cache of this kind is a file in one layout and a directory in the other. The file
      // deletion is tried first, and its failure leads to the attempt as a directory.
      if (FAILED(QAVDeleteFile(path))) deleteObsoleteDirectory(path);
    } else if (kind == WEMDicCACHETYPE_METADATA && isCompanionFile(name) && SUCCEEDED(QAVDeleteFile(path))) {
      NYX_TRACE(3, "    ... Obsolete cache file '" << entry << "' was successfully deleted from '" << directory << "'");
    }
  }
  return S_OK;
}

HRESULT NyxDicCacheCleaner::cleanupMetadataCache() const {
  bool isAllDeleted = true;
  for (const std::string_view suffix : kCompanions) {
    const QAVUnicodeString path = _identity.companionPath(suffix);
    // `&=` does not short-circuit, so the remaining files are deleted even after one has failed. A
    // companion that never existed may also turn the result into `S_FALSE`.
    isAllDeleted &= deleteOrWarn(path);
    deleteDraftsOf(path, _identity.getCacheDirectory());
  }

  const QAVUnicodeString directory = _identity.cachePath(WEMDicCACHETYPE_METADATA);
  QAVListValQAVUnicodeString entries;
  QAVListDirectory(directory, entries);
  for (const QAVUnicodeString& entry : entries) isAllDeleted &= deleteOrWarn(QAVMakePath(directory, entry));
  // The entries had to go first. When the directory is still there at the end, the result is
  // `S_FALSE` whatever else was deleted.
  if (FAILED(QAVDeleteDirectory(directory))) {
    NYX_WARNING("QAVDeleteDirectory('" << directory << "') failed !");
    return S_FALSE;
  }
  return isAllDeleted ? S_OK : S_FALSE;
}

HRESULT NyxDicCacheCleaner::cleanupAdminCache() const {
  // The drafts are looked for under the path without a cache name, not under that of the current
  // cache, which is deleted next.
  deleteDraftsOf(_identity.unnamedAdminCachePath(), _identity.getCacheDirectory());
  return deleteOrWarn(_identity.cachePath(WEMDicCACHETYPE_ADMIN)) ? S_OK : S_FALSE;
}

// Builds its paths in the same way as the cleanups, so an empty list after one means that the
// cache and its companions are gone. Leftover drafts are not listed.
QAVListValQAVUnicodeString NyxDicCacheCleaner::remainsOfCurrentCache(WEMDicCACHETYPE kind) const {
  QAVListValQAVUnicodeString remains;
  if (kind == WEMDicCACHETYPE_ADMIN) {
    if (const QAVUnicodeString path = _identity.cachePath(kind); SUCCEEDED(QAVGetFileInfo(path))) remains.Append(path);
    return remains;
  }
  for (const std::string_view suffix : kCompanions) {
    if (const QAVUnicodeString path = _identity.companionPath(suffix); SUCCEEDED(QAVGetFileInfo(path))) {
      remains.Append(path);
    }
  }
  // The cleanup deletes no cache of the single-stream layout, which is a file.
  const QAVUnicodeString directory = _identity.cachePath(WEMDicCACHETYPE_METADATA);
  if (QAVFileInfo info; SUCCEEDED(QAVGetFileInfo(directory, &info)) && info.isDirectory) remains.Append(directory);
  return remains;
}
