/*
 * Knows which server and which metadata and admin caches this process works with, and derives from
 * them the names of the cache files. The server id comes first, because setting it clears both
 * cache ids; each cache id can then be set once. A metadata id also decides the directory that the
 * package finder reads from, which is worked out on demand and remembered in the finder. A name
 * imposed by a switch replaces the id in the paths of the current cache, but not the id itself.
 */
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

namespace {

bool isCachedByPackage() { return NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage(); }

/// `path` when it names a directory or a file, as asked; else the empty text.
QAVUnicodeString ifPresent(const QAVUnicodeString& path, bool asDirectory) {
  QAVFileInfo info;
  // A missing path and one of the wrong type give the same answer.
  return SUCCEEDED(QAVGetFileInfo(path, &info)) && info.isDirectory == asDirectory ? path : "";
}

/// Why a text cannot stand for a cache id in the names of the cache files; empty when it can. The server id is all that
/// stands before the last "_" of a name: a cache id "B_1" of server "Plant" would name the files of server "Plant_B".
std::string_view whyNoCacheName(std::string_view text) {
  if (!isSafeFileNamePart(text)) return "cannot be part of a file name";
  if (mq::string_algo::contains(text, "_"))
    return "holds '_', which ends the server id in the names of the cache files";
  return {};
}

/// The value of a switch that names the caches in place of their id, unless it could not stand for one.
QAVUnicodeString imposedCacheName(const char* variable, const QAVUnicodeString& value) {
  const std::string_view why = whyNoCacheName(value);
  if (why.empty()) return value;
  NYX_ERROR(variable << "='" << value << "' " << why << ": the caches are named after their id");
  return {};
}

/// Writes the error line when the id cannot name a cache of that kind.
bool isFitCacheId(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  if (cacheId.empty()) {
    NYX_ERROR(_INVALID_INPUT << ": " << cacheKindName(kind) << " 'CacheId' is NULL");
  } else if (const std::string_view why = whyNoCacheName(cacheId); !why.empty()) {
    NYX_ERROR(_INVALID_INPUT << ": " << cacheKindName(kind) << " 'CacheId' '" << cacheId << "' " << why);
  } else {
    return true;
  }
  NYX_CALL_STACK();
  return false;
}

}  // namespace

const char* cacheKindName(WEMDicCACHETYPE kind) { return kind == WEMDicCACHETYPE_METADATA ? "metadata" : "admin"; }

// The imposed names are settled here for the life of the object. One that is refused gets its
// error line now and is left empty, so `cacheName` falls back to the id.
NyxDicCacheIdentity::NyxDicCacheIdentity(QAVUnicodeString cacheDirectory, NyxDicPackageFinder& finder)
    : _cacheDirectory(std::move(cacheDirectory)),
      _finder(finder),
      _imposedMetadataName(
          imposedCacheName("NYXDIC_MetadataStreamCacheName", NyxDicLoadSwitches::get().metadataStreamCacheName)),
      _imposedAdminName(
          imposedCacheName("NYXDIC_AdminStreamCacheName", NyxDicLoadSwitches::get().adminStreamCacheName)) {}

HRESULT NyxDicCacheIdentity::SetServerIdForCache(const QAVUnicodeString& serverId) {
  if (!isSafeFileNamePart(serverId)) {
    return NYX_ERROR(_INVALID_INPUT << ": ServerId '" << serverId << "' cannot be part of a file name");
  }
  const bool isReplaced = hasServerId() && serverId != _ServerId;
  if (isReplaced) {
    NYX_TRACE(0, "--- WARNING --- Oops ?!? Replacing ServerId='" << _ServerId << "' by '" << serverId
                                                                 << "' ? ... Okay, proceeding... ");
  }
  _ServerId = serverId;
  // A cache id holds only for its server. Both are cleared even when the same server id is set
  // again, after which `setStreamCacheId` accepts new ones.
  _MetadataStreamCacheId.clear();
  _AdminStreamCacheId.clear();
  return isReplaced ? S_FALSE : S_OK;
}

// A missing id is only traced, and the empty text is returned. A path built from it has a file
// name that starts with "_".
const QAVUnicodeString& NyxDicCacheIdentity::getServerIdForCache() const {
  if (hasServerId()) return _ServerId;
  if (QAVDevelopmentStage()) {
    NYX_TRACE(1, "--- WARNING --- Oops ?!? _ServerId data member is NULL");
  } else {
    NYX_TRACE(0, "--- ERROR --- Oops ?!? _ServerId data member is NULL");
  }
  return _ServerId;
}

// The first fit id stays: the same one again gives `S_OK`, another one `E_FAIL`. Only a call of
// `SetServerIdForCache` or the end of an `IdScope` makes room for another.
HRESULT NyxDicCacheIdentity::setStreamCacheId(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  if (!isFitCacheId(kind, cacheId)) return E_FAIL;
  QAVUnicodeString& current = idOf(kind);
  if (current == cacheId) return S_OK;
  if (!current.empty()) {
    NYX_ERROR(cacheKindName(kind) << " CacheId is already set to '" << current
                                  << "' and therefore cannot be overwritten with '" << cacheId << "'");
    NYX_CALL_STACK();
    return E_FAIL;
  }
  current = cacheId;
  if (kind == WEMDicCACHETYPE_METADATA) {
    // `getMetadataCacheDirectory` returns the finder's directory as long as there is one, so it
    // has to be emptied for the new id to count.
    _finder.setCacheDirectory("");
    getMetadataCacheDirectory();
  }
  return S_OK;
}

// Remembers the id of one kind, the finder's directory and the server id, so that a trial with
// another cache can be undone when the scope ends.
NyxDicCacheIdentity::IdScope::IdScope(NyxDicCacheIdentity& identity, WEMDicCACHETYPE kind)
    : _identity(identity),
      _kind(kind),
      _serverId(identity._ServerId),
      _cacheId(identity.cacheId(kind)),
      _cacheDirectory(identity._finder.cacheDirectory()) {}

NyxDicCacheIdentity::IdScope::~IdScope() {
  // After a change of server, the remembered id belongs to the former one and must not come back.
  if (_isKept || _identity._ServerId != _serverId) return;
  // Assigned directly, because `setStreamCacheId` refuses to replace an id or to set an empty one.
  _identity.idOf(_kind) = _cacheId;
  if (_kind == WEMDicCACHETYPE_METADATA) _identity._finder.setCacheDirectory(_cacheDirectory);
}

QAVUnicodeString& NyxDicCacheIdentity::idOf(WEMDicCACHETYPE kind) {
  return kind == WEMDicCACHETYPE_METADATA ? _MetadataStreamCacheId : _AdminStreamCacheId;
}

const QAVUnicodeString& NyxDicCacheIdentity::cacheId(WEMDicCACHETYPE kind) const {
  return kind == WEMDicCACHETYPE_METADATA ? _MetadataStreamCacheId : _AdminStreamCacheId;
}

// Serves the paths of the current cache. Code that needs the id itself has to call `cacheId`,
// which ignores the imposed name.
const QAVUnicodeString& NyxDicCacheIdentity::cacheName(WEMDicCACHETYPE kind) const {
  const QAVUnicodeString& imposed = kind == WEMDicCACHETYPE_METADATA ? _imposedMetadataName : _imposedAdminName;
  return imposed.empty() ? cacheId(kind) : imposed;
}

// Server "Plant" and cache name "B1" give "Plant_B1" followed by the suffix. `isFileOfServer`
// takes such names apart again, so the two must change together.
QAVUnicodeString NyxDicCacheIdentity::pathOf(std::string_view cacheName, std::string_view suffix) const {
  return QAVMakePath(_cacheDirectory, getServerIdForCache() + "_" + cacheName + suffix);
}

QAVUnicodeString NyxDicCacheIdentity::cachePath(WEMDicCACHETYPE kind) const {
  return pathOf(cacheName(kind), NyxDicCacheSuffix::of(kind));
}

QAVUnicodeString NyxDicCacheIdentity::companionPath(std::string_view suffix) const {
  return pathOf(cacheName(WEMDicCACHETYPE_METADATA), suffix);
}

// Holds no cache id: all caches of one kind share one lock per server, such as
// "Plant_MetadataStreamCache.in_progress".
QAVUnicodeString NyxDicCacheIdentity::lockFileName(WEMDicCACHETYPE kind) const {
  return _ServerId + (kind == WEMDicCACHETYPE_METADATA ? "_Metadata" : "_Admin") + "StreamCache.in_progress";
}

bool NyxDicCacheIdentity::isFileOfServer(std::string_view fileName) const {
  const QAVUnicodeString prefix = _ServerId + "_";
  if (!fileName.starts_with(prefix.view())) return false;
  std::string_view cacheName = fileName.substr(prefix.size());
  // The suffix comes off before the search for "_", so that one within a suffix does not count.
  for (const std::string_view suffix : NyxDicCacheSuffix::kAll) {
    if (cacheName.ends_with(suffix)) {
      cacheName.remove_suffix(suffix.size());
      break;
    }
  }
  // For server "Plant", "B1" is a cache name of its own, while the "B_1" of "Plant_B_1" points to
  // server "Plant_B". The lock files are ruled out by the "_" in "in_progress", as long as `kAll`
  // does not list that ending.
  return !mq::string_algo::contains(cacheName, "_");
}

QAVUnicodeString NyxDicCacheIdentity::unnamedAdminCachePath() const { return pathOf("", NyxDicCacheSuffix::kAdmin); }

// The two metadata layouts differ in when the id is set. Package by package, the directory follows
// from the id, so the id is set first and stays set even when no directory is found. Otherwise the
// file is looked for first, and the id is set only when it exists. An admin id is never set here.
// An `IdScope` around the call can undo the change.
QAVUnicodeString NyxDicCacheIdentity::findCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  const bool isMetadata = kind == WEMDicCACHETYPE_METADATA;
  if (!isFitCacheId(kind, cacheId)) return {};
  if (isMetadata && isCachedByPackage()) {
    if (FAILED(setStreamCacheId(kind, cacheId))) return {};
    return ifPresent(getMetadataCacheDirectory(), /*asDirectory=*/true);
  }
  QAVUnicodeString path = ifPresent(pathOf(cacheId, NyxDicCacheSuffix::of(kind)), /*asDirectory=*/false);
  if (isMetadata && !path.empty() && FAILED(setStreamCacheId(kind, cacheId))) return {};
  return path;
}

// Gives the finder's directory and fills it in at the first call after an id was set. The result
// is empty when the cache is not kept package by package, or when no metadata id is set yet.
QAVUnicodeString NyxDicCacheIdentity::getMetadataCacheDirectory() {
  if (!isCachedByPackage()) {
    NYX_WARNING("Unexpected call to method, because metadata cache is not stored Package by Package");
    NYX_CALL_STACK_ONCE();
    static bool wasExplained = false;
    if (!std::exchange(wasExplained, true) && QAVDevelopmentStage()) {
      NYX_TRACE(0,
                "--- INFO --- metadata cache is not managed Package by Package, and therefore cannot provide "
                "incremental loading capability.");
    }
    return {};
  }
  if (!_finder.cacheDirectory().empty()) return _finder.cacheDirectory();
  if (_MetadataStreamCacheId.empty()) {
    NYX_WARNING("_MetadataStreamCacheId data member is NULL");
    return {};
  }
  // The path may carry the imposed name, but an id is required all the same.
  _finder.setCacheDirectory(cachePath(WEMDicCACHETYPE_METADATA));
  return _finder.cacheDirectory();
}

// An empty list can mean the wrong layout, a directory that could not be read or one without
// package files; only the first two get an error line.
QAVListValQAVUnicodeString NyxDicCacheIdentity::getPackageNamesFromCacheDirectory() {
  QAVListValQAVUnicodeString fileNames;
  if (!isCachedByPackage()) {
    NYX_ERROR("Illegal call because metadata cache is not defined Package by Package");
    NYX_CALL_STACK_ONCE();
  } else if (const QAVUnicodeString directory = getMetadataCacheDirectory();
             FAILED(listPackageFiles(directory, fileNames))) {
    NYX_ERROR("QAVOpenDirectory('" << directory << "') failed");
  }
  return fileNames;
}

HRESULT NyxDicCacheIdentity::listPackageFiles(const QAVUnicodeString& directory,
                                              QAVListValQAVUnicodeString& fileNames) {
  const HRESULT rc = QAVListDirectory(directory, fileNames);
  // The empty default extension keeps an entry without an extension from passing as a package
  // file. The entries that remain are file names, extension included.
  std::erase_if(fileNames.items(), [](const QAVUnicodeString& entry) {
    const NyxDicFileName file = NyxDicFileName::parse(entry, /*defaultExtension=*/"");
    return file.name.empty() || file.extension != kMetadataExtension;
  });
  return rc;
}
