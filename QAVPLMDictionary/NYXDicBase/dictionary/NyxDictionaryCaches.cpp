// The dictionary's operations on its caches, each handed to the collaborator in cache/ that does the work.

#include "QAVPLMDictionary/NYXDicBase/cache/DictionaryStreams.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheCleaner.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheReader.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheWriter.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVPath.h"

// ---- Identity -------------------------------------------------------------------------------------------------------

/// Lets a developer start on an existing cache without a server.
void NyxDictionary::adoptTestCacheIdentity() {
  if (!QAVDevelopmentStage()) return;
  const NyxDicLoadSwitches& switches = NyxDicLoadSwitches::get();
  const QAVUnicodeString& cacheId = switches.testMetadataCacheId;
  if (!switches.testServerId.empty()) SetServerIdForCache(switches.testServerId);
  if (cacheId.empty() || FAILED(setStreamCacheId(WEMDicCACHETYPE_METADATA, cacheId))) return;
  const HRESULT rc =
      loadIndex(QAVMakePath(getCacheDirectory(), getServerIdForCache() + "_" + cacheId + NyxDicCacheSuffix::kIndex));
  NYX_TRACE(1, "rc[loadIndex]=" << getHResultLabel(rc));
}

HRESULT NyxDictionary::SetServerIdForCache(const QAVUnicodeString& serverId) {
  return _cacheIdentity->SetServerIdForCache(serverId);
}

QAVUnicodeString NyxDictionary::getServerIdForCache() const { return _cacheIdentity->getServerIdForCache(); }

HRESULT NyxDictionary::setStreamCacheId(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  return _cacheIdentity->setStreamCacheId(kind, cacheId);
}

HRESULT NyxDictionary::resetStreamCacheId(WEMDicCACHETYPE kind) {
  _cacheIdentity->resetStreamCacheId(kind);
  return S_OK;
}

QAVUnicodeString NyxDictionary::getCacheDirectory() const { return _cacheIdentity->getCacheDirectory(); }

QAVUnicodeString NyxDictionary::getMetadataStreamCacheName() const {
  return _cacheIdentity->cacheName(WEMDicCACHETYPE_METADATA);
}

QAVUnicodeString NyxDictionary::getAdminStreamCacheName() const {
  return _cacheIdentity->cacheName(WEMDicCACHETYPE_ADMIN);
}

QAVUnicodeString NyxDictionary::getMetadataStreamCachePath() const {
  return _cacheIdentity->cachePath(WEMDicCACHETYPE_METADATA);
}

QAVUnicodeString NyxDictionary::getAdminStreamCachePath() const {
  return _cacheIdentity->cachePath(WEMDicCACHETYPE_ADMIN);
}

QAVUnicodeString NyxDictionary::getMetadataStarterFilePath() const {
  return _cacheIdentity->companionPath(NyxDicCacheSuffix::kStarterStream);
}

QAVUnicodeString NyxDictionary::getMetadataStreamCachePath(const QAVUnicodeString& cacheId) {
  return _cacheIdentity->findCache(WEMDicCACHETYPE_METADATA, cacheId);
}

QAVUnicodeString NyxDictionary::getAdminStreamCachePath(const QAVUnicodeString& cacheId) {
  return _cacheIdentity->findCache(WEMDicCACHETYPE_ADMIN, cacheId);
}

QAVUnicodeString NyxDictionary::getMetadataCacheDirectory() const {
  return _cacheIdentity->getMetadataCacheDirectory();
}

QAVListValQAVUnicodeString NyxDictionary::getPackageNamesFromCacheDirectory() const {
  return _cacheIdentity->getPackageNamesFromCacheDirectory();
}

// ---- Lock -----------------------------------------------------------------------------------------------------------

HRESULT NyxDictionary::setCacheConstructionInProgress(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId, bool take,
                                                      bool expected, unsigned tries) {
  NyxDicCacheLock lock(*this, kind);
  if (take) return lock.take(tries);
  if (cacheId.empty()) {
    NYX_ERROR("'CacheId' is missing: " << cacheKindName(kind) << " lock cannot be altered !");
    NYX_CALL_STACK();
    return E_FAIL;
  }
  return expected ? lock.release(tries) : lock.waitUntilFree(tries);
}

// ---- Writing --------------------------------------------------------------------------------------------------------

HRESULT NyxDictionary::buildStreamCache(WEMDicCACHETYPE kind) { return _cacheWriter->buildStreamCache(kind); }

HRESULT NyxDictionary::openStreamCache(WEMDicCACHETYPE) { return _cacheWriter->openStreamCache(); }

HRESULT NyxDictionary::writeStreamCache(const QAVUnicodeString& text) {
  return _cacheWriter->currentFile().write(text);
}

HRESULT NyxDictionary::closeStreamCache(WEMDicCACHETYPE) { return _cacheWriter->currentFile().close(); }

HRESULT NyxDictionary::openCompleteStreamCache() { return _cacheWriter->openCompleteStreamCache(); }

HRESULT NyxDictionary::writeCompleteStreamCache(const QAVUnicodeString& text) {
  return _cacheWriter->completeStream().write(text);
}

HRESULT NyxDictionary::closeCompleteStreamCache() { return _cacheWriter->completeStream().close(); }

HRESULT NyxDictionary::buildMetadataStarterStream(bool iFromCurrentMemoryContent) {
  return writeStarterStream(*this, iFromCurrentMemoryContent);
}

HRESULT NyxDictionary::buildMetadataStreamForPackage(const QAVUnicodeString& iPackageName,
                                                     const QAVUnicodeString& directory) {
  return writeStreamOfPackage(*this, iPackageName, directory);
}

// ---- Reading --------------------------------------------------------------------------------------------------------

HRESULT NyxDictionary::LoadMetadataStreamFromCache(const QAVUnicodeString& cacheId) {
  if (cacheId.empty()) {
    NYX_ERROR(_INVALID_INPUT << ": metadata 'CacheId' is NULL");
    NYX_CALL_STACK();
    return E_FAIL;
  }
  if (!NyxDicEnvVarMgr::getInstance().isMetadataCacheEnabled()) {
    NYX_TRACE(0, "--- INFO --- the metadata cache capability is disabled");
    return E_FAIL;
  }
  return loadStreamCache(WEMDicCACHETYPE_METADATA, cacheId);
}

HRESULT NyxDictionary::loadStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& cacheId) {
  return _cacheReader->loadStreamCache(kind, cacheId);
}

HRESULT NyxDictionary::loadTheEntireCache() { return _cacheReader->loadTheEntireCache(); }

HRESULT NyxDictionary::loadMetadataStreamFromFile(const QAVUnicodeString& path, bool buildCache) {
  return _cacheReader->loadMetadataStreamFromFile(path, buildCache);
}

bool NyxDictionary::isCacheCompletelyLoaded() { return _cacheReader->isCacheCompletelyLoaded(); }

bool NyxDictionary::isMetadataCacheAnswerable() const { return _cacheReader->answersForIndexedPackages(); }

void NyxDictionary::abandonMetadataCache(const QAVUnicodeString& packageName) {
  _cacheReader->abandonAfterFailedLoad(packageName);
}

bool NyxDictionary::isMetadataLoadedFromCache() const { return _cacheReader->isMetadataLoadedFromCache(); }

bool NyxDictionary::isAdminLoadedFromCache() const { return _cacheReader->isAdminLoadedFromCache(); }

HRESULT NyxDictionary::loadModelerFromCache(const QAVUnicodeString& modelerName) {
  if (!NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    return NYX_ERROR("Illegal call because metadata cache is not defined Package by Package");
  }
  if (modelerName.empty()) return NYX_ERROR("Input argument 'iPackageName' is NULL");
  return loadPackageFromCache(concatNameList(_index->getPackageNamesBelongingToModeler(modelerName)));
}

// ---- Deleting -------------------------------------------------------------------------------------------------------

HRESULT NyxDictionary::deleteObsoleteStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& pathToKeep) {
  return NyxDicCacheCleaner(*_cacheIdentity).deleteObsoleteStreamCache(kind, pathToKeep);
}

HRESULT NyxDictionary::cleanupMetadataCache() { return NyxDicCacheCleaner(*_cacheIdentity).cleanupMetadataCache(); }

HRESULT NyxDictionary::cleanupAdminCache() { return NyxDicCacheCleaner(*_cacheIdentity).cleanupAdminCache(); }

HRESULT NyxDictionary::openCacheFile(const QAVUnicodeString& path, const char* mode, unsigned int& file) {
  return QAVFOpen(MQYSysPath(path), mode, &file);
}
