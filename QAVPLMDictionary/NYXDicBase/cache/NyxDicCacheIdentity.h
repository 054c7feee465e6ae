#pragma once

#include <string_view>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"

class NyxDicPackageFinder;

/// What the names of the cache files end with.
namespace NyxDicCacheSuffix {
inline constexpr std::string_view kMetadata = ".metadata_cache";
inline constexpr std::string_view kAdmin = ".admin_cache";
inline constexpr std::string_view kIndex = ".index";
inline constexpr std::string_view kStarterStream = ".starter_stream";
inline constexpr std::string_view kCompleteStream = ".complete_stream";
/// The files that stand beside a metadata cache, and go with it.
inline constexpr std::string_view kCompanions[] = {kIndex, kStarterStream, kCompleteStream};
/// Every suffix that a cache file ends with.
inline constexpr std::string_view kAll[] = {kMetadata, kAdmin, kIndex, kStarterStream, kCompleteStream};

constexpr std::string_view of(WEMDicCACHETYPE kind) { return kind == WEMDicCACHETYPE_METADATA ? kMetadata : kAdmin; }
}  // namespace NyxDicCacheSuffix

/// "metadata" or "admin", for messages.
const char* cacheKindName(WEMDicCACHETYPE kind);

/// Whose data is cached, and which version of it: the server id and the two cache ids, and the paths made of them.
///
/// A cache file is named `<server id>_<cache name><suffix>`. No id can lead out of the cache directory, and a cache id
/// holds no "_", so that a server id, which may hold one, is all that stands before the last "_" of a cache name. While
/// an id is missing the paths have an empty part, and name nothing.
class NyxDicCacheIdentity {
 public:
  /// Puts the cache id of one kind back as it was, with the per-package directory that a metadata id names, unless it
  /// is kept. A start that fails, and leaves nothing of what it read, must not name the caches of the next one: the
  /// server's stream that a host turns to then files its cache under its own id. Nothing is put back once the server
  /// id has changed, which gave up every id.
  class IdScope {
   public:
    IdScope(NyxDicCacheIdentity& identity, WEMDicCACHETYPE kind);
    IdScope(const IdScope&) = delete;
    IdScope& operator=(const IdScope&) = delete;
    ~IdScope();

    void keep() { _isKept = true; }

   private:
    NyxDicCacheIdentity& _identity;
    const WEMDicCACHETYPE _kind;
    const QAVUnicodeString _serverId;
    const QAVUnicodeString _cacheId;
    const QAVUnicodeString _cacheDirectory;
    bool _isKept = false;
  };

  /// The finder is told the per-package directory whenever that changes.
  NyxDicCacheIdentity(QAVUnicodeString cacheDirectory, NyxDicPackageFinder& finder);

  const QAVUnicodeString& getCacheDirectory() const { return _cacheDirectory; }

  /// Empties both cache ids. `S_FALSE` when another server's id is replaced.
  HRESULT SetServerIdForCache(const QAVUnicodeString& serverId);
  bool hasServerId() const { return !_ServerId.empty(); }
  /// Traces a warning when there is none.
  const QAVUnicodeString& getServerIdForCache() const;

  /// An id is set once: another one is refused until `resetStreamCacheId` or `SetServerIdForCache`. So is an id that
  /// holds "_", or could not be part of a file name, with an error line that says why, whichever road it comes by.
  HRESULT setStreamCacheId(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);
  void resetStreamCacheId(WEMDicCACHETYPE kind) { idOf(kind).clear(); }
  const QAVUnicodeString& cacheId(WEMDicCACHETYPE kind) const;
  /// The cache id, unless `NYXDIC_MetadataStreamCacheName` or `NYXDIC_AdminStreamCacheName` replaces it. A value that
  /// could not be part of a file name is refused with an error line when the dictionary is made, and replaces nothing.
  const QAVUnicodeString& cacheName(WEMDicCACHETYPE kind) const;

  QAVUnicodeString cachePath(WEMDicCACHETYPE kind) const;
  /// A file beside the metadata cache: see `NyxDicCacheSuffix::kCompanions`.
  QAVUnicodeString companionPath(std::string_view suffix) const;
  /// It holds no cache id: all the versions of one server's data share a lock.
  QAVUnicodeString lockFileName(WEMDicCACHETYPE kind) const;
  /// Whether a cache file of the cache directory is named for this server. "Plant_B_1.index" is server "Plant_B"'s, not
  /// that of "Plant". A lock file, whose suffix holds "_", is taken for no server's.
  bool isFileOfServer(std::string_view fileName) const;
  /// The path of the administration cache before its document has told its id. Only its drafts have it
  /// (`NyxDicCacheFile::draftPathOf`), so that what a killed writer leaves goes with the caches of its server.
  QAVUnicodeString unnamedAdminCachePath() const;
  /// The path of the cache of that id; empty when it does not exist. A metadata id is recorded on the way; when another
  /// one is in force, the new one is refused and the path is empty, so that no load reads the cache of the other.
  QAVUnicodeString findCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);

  /// The per-package directory; empty in the other layout, and until a metadata id is set. It outlasts the id, so
  /// packages keep loading on demand until another id is set.
  QAVUnicodeString getMetadataCacheDirectory();
  /// The package files in it, with their ".metadata".
  QAVListValQAVUnicodeString getPackageNamesFromCacheDirectory();
  /// The same for any directory, without an error line.
  static HRESULT listPackageFiles(const QAVUnicodeString& directory, QAVListValQAVUnicodeString& fileNames);

 private:
  QAVUnicodeString& idOf(WEMDicCACHETYPE kind);
  QAVUnicodeString pathOf(std::string_view cacheName, std::string_view suffix) const;

  const QAVUnicodeString _cacheDirectory;
  NyxDicPackageFinder& _finder;
  QAVUnicodeString _ServerId;
  QAVUnicodeString _MetadataStreamCacheId;
  QAVUnicodeString _AdminStreamCacheId;
  const QAVUnicodeString _imposedMetadataName;
  const QAVUnicodeString _imposedAdminName;
};
