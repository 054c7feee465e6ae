/*
 * Fills the dictionary from cache files on disk. A start enters through `loadStreamCache`, which
 * finds the cache of an id, waits until nobody builds it, loads the index for metadata, and then
 * parses one file or loads package by package; when that fails and leaves no new server package,
 * it undoes the state it touched. Other entries load the rest of the metadata cache later, tell
 * from package counts what is still to load, and give up a cache found damaged, under the cache
 * lock. The loaded-from-cache flags and the package count noted after the starter packages link
 * the start to these later calls.
 */
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheReader.h"

#include <algorithm>
#include <set>

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

namespace {

// Empty when the system keeps no error object for this result.
QAVUnicodeString getLastErrorText(HRESULT result) {
  QAVError* error = QAVError::QAVGetLastError(result);
  if (!error) return {};
  QAVUnicodeString text = "MsgId='" + error->GetMsgId() + "'- MsgCatalog='" + error->GetMsgCatalog() + "'";
  // The caller owns the error object, so it is released once its texts are copied.
  error->Release();
  return text;
}

/// Only a user gains from a fast start: a batch process is going to need most of the model.
bool startsFromEntireCache(const NyxDictionary& dictionary) {
  const QAVUnicodeString application = QAVGetAppName();
  // One condition is enough. A process without an application name counts as a batch process.
  return dictionary.startupLists().startsWithEntireCache() || !NyxDicEnvVarMgr::getInstance().isInteractive() ||
         application.empty() || application.Compare("QAVUTIL") || application.Compare("QAVBATCHSTARTER");
}

void unloadEveryPackage(NyxDictionary& dictionary) {
  // The names are copied first, because `RemovePackage` changes the dictionary while the loop
  // runs.
  QAVListValQAVUnicodeString names;
  dictionary.GetLoadedPackageNames(names);
  for (const QAVUnicodeString& name : names) {
    const QAVString packageName(name.view());
    dictionary.RemovePackage(&packageName);
  }
}

std::set<QAVUnicodeString> namesOfLoadedPackages(const NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names;
  dictionary.GetLoadedPackageNames(names);
  return {names.begin(), names.end()};
}

/// Those of a stream or of the server's cache.
std::set<QAVUnicodeString> serverPackageNames(const NyxDictionary& dictionary) {
  // A set, because `std::ranges::includes` in `loadStreamCache` needs both sides sorted the same
  // way.
  std::set<QAVUnicodeString> names;
  for (const NyxDicPackage* package : dictionary.getPackages()) {
    if (package->isFromServer()) names.insert(package->getName().asQUS());
  }
  return names;
}

void traceLoadedPackages(const NyxDictionary& dictionary) {
  constexpr int kMostNamesShown = 200;
  QAVListValQAVUnicodeString names;
  dictionary.GetLoadedPackageNames(names);
  if (names.empty()) return;
  NYX_TRACE(0, "_packages.Size()=" << names.Size());
  // With 200 packages the count and the sorted names are traced, with 201 the count alone.
  if (names.Size() > kMostNamesShown) return;
  std::sort(names.begin(), names.end());
  NYX_TRACE(0, "_packages='" << concatNameList(names) << "'");
}

}  // namespace

HRESULT NyxDicCacheReader::loadStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  if (!_identity.hasServerId()) return NYX_ERROR("_ServerId data member is NULL");
  // Must stand before `readStreamCache`, whose `findCache` records a metadata id on the way. Its
  // destructor puts the old id back at whichever return comes, unless `keep` was called.
  NyxDicCacheIdentity::IdScope idBefore(_identity, kind);
  // A reference, so that the restoring code below serves both kinds.
  bool& isLoadedFromCache = kind == WEMDicCACHETYPE_METADATA ? _isMetadataLoadedFromCache : _isAdminLoadedFromCache;
  const bool wasLoadedFromCache = isLoadedFromCache;
  const int loadedAfterStarter = _nbLoadedPackageAfterStarter;
  NyxDicIndex& index = _dictionary.index();
  const bool wasIndexed = index.isLoaded();
  const QAVUnicodeString indexBefore = index.getFilePath();
  // Packages that came from the server earlier must not count as a gain of this attempt.
  const std::set<QAVUnicodeString> before = serverPackageNames(_dictionary);
  const HRESULT rc = readStreamCache(kind, cacheId);
  // A start that failed, and holds nothing of the cache, leaves the id to the server's stream, and what comes next
  // is not taken for what the cache, or its starter stream, gave.
  if (SUCCEEDED(rc) || !std::ranges::includes(before, serverPackageNames(_dictionary))) {
    // `includes` holds when `before` has every server package that is there now. With {A} before
    // and {A, B} now it does not, so a cache read in part keeps its id, flag and index although
    // the load failed; with {A} on both sides everything is put back.
    idBefore.keep();
    return rc;
  }
  // `readStreamCache` raises the flag before it parses anything, so a failure has to lower it
  // here.
  isLoadedFromCache = wasLoadedFromCache;
  _nbLoadedPackageAfterStarter = loadedAfterStarter;
  // An index that is loaded stays for the next start, which would then look in the cache of another id through it.
  if (index.getFilePath() != indexBefore) {
    // An index that was loaded before the attempt is built again; without one, what the attempt
    // loaded is flushed.
    if (wasIndexed) {
      _dictionary.buildIndex();
    } else {
      index.flush();
    }
  }
  // The id goes back last, when `idBefore` is destroyed after this return.
  return rc;
}

HRESULT NyxDicCacheReader::readStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  const NyxDicEnvVarMgr& settings = NyxDicEnvVarMgr::getInstance();
  NYX_TIMED_IF(settings.dumpPerfoLoadCache(),
               QAVUnicodeString("NyxDictionary::loadStreamCache [") + cacheKindName(kind) + "]");

  // Empty when there is no such cache, or when another metadata id is in force. `awaitCache` turns
  // that into a failure, so nothing below works on an empty path.
  const QAVUnicodeString path = _identity.findCache(kind, cacheId);
  if (FAILED(awaitCache(kind, cacheId, path))) return E_FAIL;

  const bool isMetadata = kind == WEMDicCACHETYPE_METADATA;
  if (isMetadata) {
    // Of the results of `loadIndex`, only `S_FALSE` can end the load, and only for a start from
    // starter packages. A start from the entire cache takes its package names from the directory
    // listing instead.
    const HRESULT rc = _dictionary.loadIndex();
    NYX_TRACE(2, "rc[loadIndex]=" << getHResultLabel(rc));
    // Every cache kept package by package is built with its index: a start from its starter packages finds the others
    // through it, and would find none, so the server's stream builds the cache again.
    if (rc == S_FALSE && settings.buildStreamCacheByPackage() && !startsFromEntireCache(_dictionary)) {
      return NYX_ERROR("The metadata cache has lost its index '" << _dictionary.getIndexFilePath()
                                                                 << "': no package could be loaded on a miss");
    }
  }
  NYX_TRACE(NyxDicLoadSwitches::get().logLoadedCache ? 0 : 3,
            "loading " << cacheKindName(kind) << " cache '" << path << "'... ");
  (isMetadata ? _isMetadataLoadedFromCache : _isAdminLoadedFromCache) = true;
  // An administration cache, and a metadata cache in the other layout, is a single file. Past this
  // line `path` is a directory of package files.
  if (!isMetadata || !settings.buildStreamCacheByPackage()) return parseCacheFile(kind, path);

  const HRESULT rc = startsFromEntireCache(_dictionary) ? loadEveryPackage(cacheId, path) : loadStarterPackages();
  if (NYX_IS_TRACED(2)) traceLoadedPackages(_dictionary);
  return rc;
}

// Called before a cache is read, and again by `loadEveryPackage` once it has listed the directory.
// An empty path skips the wait and goes straight to the test of the file.
HRESULT NyxDicCacheReader::awaitCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId,
                                      const QAVUnicodeString& path) {
  const QAVUnicodeString& server = _identity.getServerIdForCache();
  // The metadata count serves both kinds. The lock's tries are half a second apart, so 60 of them
  // make 59 pauses, about 30 seconds.
  if (!path.empty() && FAILED(_dictionary.setCacheConstructionInProgress(
                           kind, cacheId, /*take=*/false, /*expected=*/false, NyxDicCacheLock::kMetadataTries))) {
    NYX_TRACE(0, cacheKindName(kind) << " cache for ServerId='" << server << "' and cacheId='" << cacheId
                                     << "' is under construction...");
    return E_FAIL;
  }
  // The cache is gone after the wait when its builder has failed or died.
  if (SUCCEEDED(QAVGetFileInfo(path))) return S_OK;
  NYX_TRACE(0, "--- INFO --- No '" << cacheKindName(kind) << "' stream cache was found for ServerId='" << server
                                   << "' and cacheId='" << cacheId << "'");
  return E_FAIL;
}

HRESULT NyxDicCacheReader::loadEveryPackage(const QAVUnicodeString& cacheId, const QAVUnicodeString& directory) {
  NYX_TRACE(0, "--- INFO --- Loading the entire cache '" << directory << "'");
  QAVListValQAVUnicodeString names;
  // The first of two listings. Both hold file names with their suffix, so they can be compared as
  // they are.
  if (FAILED(NyxDicCacheIdentity::listPackageFiles(directory, names))) {
    return NYX_ERROR("QAVOpenDirectory failed; could not open directory '" << directory << "'");
  }

  // Readers hold no lock, so another process may have been filling or emptying the directory while it was listed. The
  // list is the whole model if it still stands once that process is done.
  if (FAILED(awaitCache(WEMDicCACHETYPE_METADATA, cacheId, directory))) return E_FAIL;
  // If the first listing gave A and B and this one gives A, B and C, a builder was at work and the
  // load fails. The wait in between matters: without it, two listings of a half-filled directory
  // could agree.
  if (names != _identity.getPackageNamesFromCacheDirectory()) {
    return NYX_ERROR("The metadata cache '" << directory << "' changed while it was being read");
  }

  // Done after the comparison, since the second listing still has the suffixes. The loading call
  // is given bare package names.
  for (QAVUnicodeString& name : names) name = NyxDicFileName::parse(name).name;
  NYX_TRACE(0, "calling loadPackageFromCache() once for " << names.Size() << " Packages...");
  const HRESULT rc = _dictionary.loadPackageFromCache(concatNameList(names));
  NYX_TRACE(0, "rc[loadPackageFromCache]=" << getHResultLabel(rc));
  return rc;
}

HRESULT NyxDicCacheReader::loadStarterPackages() {
  const QAVUnicodeString path = _identity.companionPath(NyxDicCacheSuffix::kStarterStream);
  HRESULT rc = S_OK;
  if (SUCCEEDED(QAVGetFileInfo(path))) {
    // Taken before the parse, so that packages already loaded keep their standing whatever the
    // stream holds.
    const std::set<QAVUnicodeString> loadedBefore = namesOfLoadedPackages(_dictionary);
    rc = parseCacheFile(WEMDicCACHETYPE_METADATA, path);
    if (SUCCEEDED(rc)) disownCarriedPackages(loadedBefore);
    NYX_TRACE(0, "rc[loading starterStream]=" << getHResultLabel(rc)
                                              << ", _packages.Size()=" << _dictionary.packages().Size());
  } else {
    rc = NYX_ERROR("Failed to open starterFilePath='" << path << "'");
    // Without the stream, the starter packages are loaded by name, and that result replaces the
    // error. If no names are known either, the error stands.
    if (const QAVUnicodeString names = _dictionary.getStarterPackagesNames(); !names.empty()) {
      rc = _dictionary.loadPackageFromCache(names);
    }
  }
  // Noted on both roads, after a failure too: `hasOutgrownStarterStream` measures later growth
  // from here.
  _nbLoadedPackageAfterStarter = _dictionary.packages().Size();
  return rc;
}

void NyxDicCacheReader::disownCarriedPackages(const std::set<QAVUnicodeString>& loadedBefore) {
  // The idle event rewrites the starter stream with every package of its process, those of the process's own files
  // too; only the package files of the cache, which a server's stream wrote, hold the server's.
  for (NyxDicPackage* package : _dictionary.packages().as<NyxDicPackage>()) {
    const QAVUnicodeString name = package->getName().asQUS();
    // If A was loaded before, the stream brought B and C, and the cache has a package file for B
    // alone, only C is marked as carried over.
    if (loadedBefore.contains(name) || _dictionary.packageFinder().cacheHolds(name)) continue;
    NYX_TRACE(1, "--- INFO --- Package '" << name << "' of the starter stream is not in the cache's package files: it "
                                          << "is not taken for the server's");
    package->setCarriedOver();
  }
}

HRESULT NyxDicCacheReader::parseCacheFile(WEMDicCACHETYPE kind, const QAVUnicodeString& path) {
  const bool isAdmin = kind == WEMDicCACHETYPE_ADMIN;
  // Returns before the file is opened, so a second load does not give up a cache that was never
  // found damaged.
  if (isAdmin && _dictionary.IsAdminLoaded()) {
    NYX_ERROR("Admin '" << _dictionary.admin().fileName() << "' is already loaded : admin cache '" << path
                        << "' cannot be loaded");
    if (NYX_IS_TRACED(2)) NYX_CALL_STACK();
    return E_FAIL;
  }
  QAVIXMLSAX2Factory_var factory;
  if (const HRESULT rc = CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory); FAILED(rc)) {
    return NYX_ERROR("CreateQAVIXMLSAX2Factory failed, or XMLSAXFactory is NULL. " << getLastErrorText(rc));
  }
  QAVISAXInputSource_var source;
  if (const HRESULT rc = factory->CreateInputSourceFromFile(path, path, source); FAILED(rc)) {
    return NYX_ERROR("QAVIXMLSAX2Factory::CreateInputSourceFromFile('" << path << "') failed! "
                                                                       << getLastErrorText(rc));
  }
  QAVISAXXMLReader_var reader;
  if (FAILED(isAdmin ? _dictionary.getAdminStreamParser(reader, /*buildCache=*/false)
                     : _dictionary.getStreamParser(reader, /*buildCache=*/false))) {
    return NYX_ERROR("NyxDictionary::" << (isAdmin ? "getAdminStreamParser" : "getStreamParser") << "('" << path
                                       << "') failed!");
  }
  // Noted before the parse, so that `giveUpAdminCache` can tell whether the file it finds later is
  // still the one that failed.
  QAVFileInfo read;
  QAVGetFileInfo(path, &read);
  if (SUCCEEDED(reader->Parse(source))) return S_OK;

  NYX_ERROR("QAVISAXXMLReader::Parse('" << path << "') failed!");
  if (isAdmin) {
    giveUpAdminCache(path, read);
  } else if (NyxDicEnvVarMgr::getInstance().isInteractive()) {
    NYX_ERROR(
        "==> Failure recovery attempt: now flushing the PLMDictionary, in order to try to recover the metadata stream "
        "from the server...");
    // This removes the packages loaded before this attempt too. With none left, `loadStreamCache`
    // sees no gain and puts the former id back, which leaves the cache id to the server's stream.
    unloadEveryPackage(_dictionary);
  }
  return E_FAIL;
}

void NyxDicCacheReader::giveUpAdminCache(const QAVUnicodeString& path, const QAVFileInfo& read) {
  NYX_ERROR("The admin cache '" << path << "' could not be read: it is given up, for the next start to build it again");
  // A construction under way writes it anew. Another process may have deleted it meanwhile, or put a sound one in its
  // place.
  NyxDicCacheLock lock(_dictionary, WEMDicCACHETYPE_ADMIN);
  // `take` alone would succeed when this process already holds the lock for its own construction;
  // `waitUntilFree` fails in that case, so that construction is left alone. With one try each,
  // neither call sleeps.
  if (FAILED(lock.waitUntilFree(1)) || FAILED(lock.take(1))) return;
  // Tested under the lock, so that no builder that respects it can replace the file between the
  // test and the deletion.
  if (QAVFileInfo now; SUCCEEDED(QAVGetFileInfo(path, &now)) && now == read) {
    NYX_TRACE(0, "--- INFO --- Deleting the admin cache '" << path << "', for the next start to build it again");
    if (FAILED(QAVDeleteFile(path))) {
      NYX_ERROR("Could not delete the damaged admin cache '" << path << "', which this user may not remove: every "
                                                             << "start reads it again until its owner deletes it");
    }
  }
  // A lock left behind would hold up other processes until it turned stale after five minutes, and
  // they would then delete the cache as corrupt.
  lock.release(1);
}

HRESULT NyxDicCacheReader::loadTheEntireCache() {
  // `S_FALSE` means there was nothing left to do. This method does not set the flag itself:
  // `isCacheCompletelyLoaded` derives it from the counts.
  if (_isCacheCompletelyLoaded) return S_FALSE;
  const QAVUnicodeString path = _identity.companionPath(NyxDicCacheSuffix::kCompleteStream);
  if (SUCCEEDED(loadMetadataStreamFromFile(path, /*buildCache=*/false))) return S_OK;
  return _dictionary.loadPackageFromCache(concatNameList(_identity.getPackageNamesFromCacheDirectory()));
}

HRESULT NyxDicCacheReader::loadMetadataStreamFromFile(const QAVUnicodeString& path, bool buildCache) {
  // The messages of `parseAndIndex` do not name the file, so the path is added here.
  if (FAILED(parseAndIndex(path, buildCache)))
    return NYX_ERROR("... error was encountered while processing '" << path << "'");
  NYX_TRACE(2, "metadata stream '" << path << "' was successfully loaded");
  return S_OK;
}

HRESULT NyxDicCacheReader::parseAndIndex(const QAVUnicodeString& path, bool buildCache) {
  if (path.empty()) return NYX_ERROR(_INVALID_INPUT << " 'iFilePath' is NULL");
  if (FAILED(QAVGetFileInfo(path))) return NYX_ERROR("QAVFOpen(...) failed !");
  QAVIXMLSAX2Factory_var factory;
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory)))
    return NYX_ERROR("CreateQAVIXMLSAX2Factory(...) failed !");
  QAVISAXInputSource_var source;
  if (FAILED(factory->CreateInputSourceFromFile(path, path, source)))
    return NYX_ERROR("CreateInputSourceFromFile(...) failed !");
  QAVISAXXMLReader_var reader;
  if (FAILED(_dictionary.getStreamParser(reader, buildCache))) return NYX_ERROR("GetStreamParser(...) failed !");
  // Unlike `parseCacheFile`, a failed parse starts no recovery here: no package is unloaded and no
  // file deleted.
  if (FAILED(reader->Parse(source))) return NYX_ERROR("QAVISAXXMLReader::Parse (...) failed !");
  // The index is built once the whole stream is parsed, and its failure fails the load although
  // the packages are in.
  return _dictionary.buildIndex();
}

bool NyxDicCacheReader::isCacheCompletelyLoaded() {
  if (_isCacheCompletelyLoaded) return true;
  const int cachedCount = _identity.getPackageNamesFromCacheDirectory().Size();
  // With 120 package files, 119 loaded packages give false and 120 give true. A missing or empty
  // directory counts 0 and is never complete. Once true, the answer stays and the directory is not
  // listed again.
  _isCacheCompletelyLoaded = cachedCount > 0 && cachedCount <= _dictionary.packages().Size();
  return _isCacheCompletelyLoaded;
}

bool NyxDicCacheReader::hasOutgrownStarterStream() const {
  // If 40 packages were there after the starter packages, the 41st makes this true.
  return _dictionary.packages().Size() > _nbLoadedPackageAfterStarter;
}

bool NyxDicCacheReader::answersForIndexedPackages() const {
  // The index in use must be the one beside the cache of the current id; an index from elsewhere
  // says nothing about this cache.
  return _isMetadataLoadedFromCache && !_wasAbandoned && _dictionary.packageFinder().hasPackageCache() &&
         _dictionary.index().getFilePath() == _identity.companionPath(NyxDicCacheSuffix::kIndex);
}

void NyxDicCacheReader::abandonAfterFailedLoad(const QAVUnicodeString& packageName) {
  // Once is enough: the cache that another process may have built since is sound, though this one remembers misses.
  if (!answersForIndexedPackages()) return;
  // Set before the lock is tried, so a deletion that cannot happen now is not attempted again at
  // the next miss. It also makes `answersForIndexedPackages` false from here on.
  _wasAbandoned = true;
  // Idle time finds nothing of it left to load, nor a starter stream to rewrite.
  _isCacheCompletelyLoaded = true;
  _nbLoadedPackageAfterStarter = kNoStarterStream;

  const QAVUnicodeString& directory = _dictionary.packageFinder().cacheDirectory();
  NYX_ERROR("The metadata cache '" << directory << "' could not give Package '" << packageName
                                   << "', which its index names: the cache is given up, for the next start to build "
                                      "it again");
  // Another process that has met the damage may have deleted it already.
  QAVFileInfo info;
  if (FAILED(QAVGetFileInfo(directory, &info)) || !info.isDirectory) return;

  // A construction under way, this process's own included, writes every file anew.
  NyxDicCacheLock lock(_dictionary, WEMDicCACHETYPE_METADATA);
  // As in `giveUpAdminCache`, the wait comes first because `take` would accept a lock that this
  // process already holds.
  if (FAILED(lock.waitUntilFree(1)) || FAILED(lock.take(1))) return;
  NYX_TRACE(0, "--- INFO --- Deleting the metadata cache '" << directory << "', for the next start to build it again");
  // The lock is held throughout, so no other process starts building in a directory that is being
  // emptied.
  _dictionary.cleanupMetadataCache();
  lock.release(1);
}
