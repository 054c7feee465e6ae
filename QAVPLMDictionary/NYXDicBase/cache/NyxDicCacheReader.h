#pragma once

#include <set>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicCacheIdentity;
class NyxDictionary;
struct QAVFileInfo;

/// Starts the dictionary from the caches that an earlier process wrote, and remembers how far it has come.
///
/// An interactive process reads the index and the starter stream, and leaves the rest to lookups and to
/// `loadTheEntireCache`. Any other process reads every package at once.
class NyxDicCacheReader {
 public:
  NyxDicCacheReader(NyxDictionary& dictionary, NyxDicCacheIdentity& identity)
      : _dictionary(dictionary), _identity(identity) {}

  /// Waits for a construction that is under way. After a failure the caller turns to the server; the cache id, the
  /// index, and what tells that the process started from the cache and its starter stream, are then as they were
  /// before, unless packages of the cache stay loaded.
  HRESULT loadStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);
  /// Loads what is still missing, from the complete stream or else package by package. `S_FALSE` once
  /// `isCacheCompletelyLoaded` has said so.
  HRESULT loadTheEntireCache();
  /// Parses a dictionary stream, then rebuilds the index from what is loaded.
  HRESULT loadMetadataStreamFromFile(const QAVUnicodeString& path, bool buildCache);

  /// Set when a load of that kind begins; see `loadStreamCache` for one that fails.
  bool isMetadataLoadedFromCache() const { return _isMetadataLoadedFromCache; }
  bool isAdminLoadedFromCache() const { return _isAdminLoadedFromCache; }
  /// Whether as many packages are loaded as the cache holds, or the cache has been abandoned. Once true, it stays true.
  bool isCacheCompletelyLoaded();
  /// Whether the process has needed more packages than the starter stream gave it.
  bool hasOutgrownStarterStream() const;

  /// Whether a package that the index names is owed by the per-package cache: the process started from that cache,
  /// reads that cache's own index, and has not given the cache up. An index of the installation's files, say, may
  /// name packages that no server has.
  bool answersForIndexedPackages() const;
  /// After such a package has failed to load, for want of its file or of one that it needs, or from a damaged one (the
  /// load has said which file). The cache no longer holds the model that its index describes: an error line says so,
  /// and the cache is deleted, so that the next start finds none and the server's stream builds it again. Nothing is
  /// deleted while a construction is under way, which writes every file anew, nor when another process has deleted it
  /// already. The process gives the cache up once: its later misses are its own.
  void abandonAfterFailedLoad(const QAVUnicodeString& packageName);

 private:
  HRESULT readStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId);
  HRESULT awaitCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId, const QAVUnicodeString& path);
  HRESULT loadEveryPackage(const QAVUnicodeString& cacheId, const QAVUnicodeString& directory);
  HRESULT loadStarterPackages();
  /// What the starter stream gave beside the cache's package files is not the server's.
  void disownCarriedPackages(const std::set<QAVUnicodeString>& loadedBefore);
  /// A damaged administration cache is given up, as a damaged metadata cache is in `abandonAfterFailedLoad`.
  HRESULT parseCacheFile(WEMDicCACHETYPE kind, const QAVUnicodeString& path);
  void giveUpAdminCache(const QAVUnicodeString& path, const QAVFileInfo& read);
  HRESULT parseAndIndex(const QAVUnicodeString& path, bool buildCache);

  NyxDictionary& _dictionary;
  NyxDicCacheIdentity& _identity;
  bool _isMetadataLoadedFromCache = false;
  bool _isAdminLoadedFromCache = false;
  bool _isCacheCompletelyLoaded = false;
  bool _wasAbandoned = false;
  /// Until a starter stream is read, and once its cache is deleted, more than any model has.
  static constexpr int kNoStarterStream = 9999;
  int _nbLoadedPackageAfterStarter = kNoStarterStream;
};
