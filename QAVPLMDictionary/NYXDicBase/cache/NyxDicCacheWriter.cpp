#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheWriter.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/cache/DictionaryStreams.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"

bool isLeftOutOfServerCache(const NyxDictionary& dictionary, const NyxDicPackage& package) {
  if (package.isFromServer()) return false;
  return package.isCarriedOver() ||
         dictionary.startupLists().resourcePackageNames().Locate(package.getName().asQUS()) != 0;
}

HRESULT NyxDicCacheWriter::buildStreamCache(WEMDicCACHETYPE kind) {
  NYX_TIMED_IF(NyxDicEnvVarMgr::getInstance().dumpPerfoBuildStreamCache(), "buildStreamCache");
  const QAVUnicodeString cacheId = _identity.cacheId(kind);
  if (cacheId.empty()) {
    NYX_ERROR("'CacheId' is missing: " << cacheKindName(kind) << " cache cannot be created !");
    NYX_CALL_STACK();
    return E_FAIL;
  }
  NyxDicCacheLock lock(_dictionary, kind);
  if (const HRESULT rc = lock.take(NyxDicCacheLock::kMetadataTries); FAILED(rc)) {
    if (lock.couldNotBeCreated()) return rc;
    NYX_TRACE(0, "What ??? " << cacheKindName(kind) << " cache construction is already in progress ? Seriously ?!?");
    NYX_CALL_STACK();
    return rc;
  }

  // The administration cache is written while its document is parsed.
  const HRESULT rc = kind == WEMDicCACHETYPE_METADATA ? buildMetadataCache() : NYX_ERROR("*** TO BE COMPLETED ***");

  if (const HRESULT released = lock.release(NyxDicCacheLock::kMetadataTries); FAILED(released)) {
    NYX_ERROR("setCacheConstructionInProgress('" << cacheKindName(kind) << "','" << cacheId
                                                 << "', false, true) failed!!");
  } else if (released == S_FALSE) {
    NYX_ERROR("concurrent buildStreamCache invocation!");
  }
  return rc;
}

HRESULT NyxDicCacheWriter::buildMetadataCache() {
  HRESULT rc = S_OK;
  if (!NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    saveIndex();
    rc = NYX_ERROR("building metadata cache uning one unique stream is not supported anymore !");
  } else if (rc = saveIndex(); FAILED(rc) || FAILED(rc = writeAllPackages())) {
    // Later processes would take a part of the model for the whole or, without the index, find no type on demand.
    _dictionary.cleanupMetadataCache();
  } else {
    rc = _dictionary.buildMetadataStarterStream(/*iFromCurrentMemoryContent=*/false);
  }
  _dictionary.deleteObsoleteStreamCache(WEMDicCACHETYPE_METADATA, "");
  return rc;
}

HRESULT NyxDicCacheWriter::saveIndex() {
  NYX_TIMED_IF(NyxDicEnvVarMgr::getInstance().dumpPerfoBuildMetadataIndex(), "buildMetadataIndex");
  _dictionary.index().buildFromMemory(
      [&](const NyxDicPackage& package) { return !isLeftOutOfServerCache(_dictionary, package); });
  const QAVUnicodeString path = _dictionary.getIndexFilePath();
  const QAVUnicodeString draftPath = NyxDicCacheFile::draftPathOf(path);
  // A model without types has an empty index: a reader takes a missing one for a file that the cache has lost.
  const auto writeEmptyIndex = [&] {
    NyxDicFile file(draftPath, NyxDicFile::Create);
    return file.isOpen() ? file.close() : E_FAIL;
  };
  const HRESULT written = _dictionary.index().isLoaded() ? _dictionary.saveIndex(draftPath) : writeEmptyIndex();
  if (SUCCEEDED(written) && SUCCEEDED(QAVRenameFile(draftPath, path))) return S_OK;
  QAVDeleteFile(draftPath);
  QAVDeleteFile(path);
  return NYX_ERROR("Failed to create and save index '" << path << "'");
}

HRESULT NyxDicCacheWriter::writeAllPackages() {
  if (const HRESULT rc = openStreamCache(); FAILED(rc)) return rc;
  // From here on the complete stream takes what it is given if it is open, and its failures are its own.
  if (!NyxDicLoadSwitches::get().forgetBuildCacheCompleteStream) openCompleteStreamCache();
  _completeStream.write(kXMLDeclarationLine);
  _completeStream.write(kStreamStartLine);

  HRESULT rc = writeModelPackages();
  if (SUCCEEDED(rc)) rc = writeBehaviourPackages();
  if (FAILED(rc)) {
    _completeStream.discard();
    return rc;
  }
  _completeStream.write(kStreamEndLine);
  _completeStream.close();
  return S_OK;
}

HRESULT NyxDicCacheWriter::writeModelPackages() {
  QAVListValQAVUnicodeString names;
  _dictionary.GetLoadedPackageNames(names);
  std::sort(names.begin(), names.end());

  QAVUnicodeString text;
  for (const QAVUnicodeString& name : names) {
    const NyxDicPackage* package = _dictionary.findPackage(name);
    if (!package || isLeftOutOfServerCache(_dictionary, *package)) continue;
    text.clear();
    if (const HRESULT rc = buildPackageText(*package, text); FAILED(rc)) return rc;
    if (const HRESULT rc = writePackageFile(NyxDicFileName{name}.text(), text); FAILED(rc)) return rc;
  }
  return S_OK;
}

HRESULT NyxDicCacheWriter::writeBehaviourPackages() {
  for (const NyxDicEmofPackage* package : _dictionary.behaveDictionary().packages()) {
    QAVUnicodeString text;
    if (const HRESULT rc = buildPackageText(*package, text); FAILED(rc)) return rc;
    if (const HRESULT rc = writePackageFile(package->getFileName(), text); FAILED(rc)) return rc;
  }
  return S_OK;
}

HRESULT NyxDicCacheWriter::writePackageFile(const QAVUnicodeString& fileName, const QAVUnicodeString& text) {
  _completeStream.write(text);
  const QAVUnicodeString path = QAVMakePath(_identity.getMetadataCacheDirectory(), fileName);
  // The name of a package comes from the server, and must not lead out of the directory.
  if (!isSafeFileNamePart(fileName) || FAILED(_currentFile.open(path))) {
    return NYX_ERROR("QAVFOpen('" << path << "') failed!   Hint: filepath length too long?");
  }
  _currentFile.write(kXMLDeclarationLine);
  _currentFile.write(text);
  return _currentFile.close();
}

HRESULT NyxDicCacheWriter::makePackageDirectory() {
  const QAVUnicodeString directory = _identity.getMetadataCacheDirectory();
  if (directory.empty()) return NYX_ERROR("getMetadataCacheDirectory() returned an empty string");
  return FAILED(QAVCreateDirectory(directory)) ? NYX_ERROR("Could not create directory '" << directory << "'") : S_OK;
}

HRESULT NyxDicCacheWriter::openStreamCache() {
  if (NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    if (FAILED(makePackageDirectory())) return E_FAIL;
  } else if (const QAVUnicodeString path = _identity.cachePath(WEMDicCACHETYPE_METADATA);
             FAILED(_currentFile.open(path))) {
    return NYX_ERROR("Could not open file '" << NyxDicCacheFile::draftPathOf(path) << "'");
  }
  return _dictionary.index().isLoaded() ? S_OK : _dictionary.loadIndex();
}

HRESULT NyxDicCacheWriter::openCompleteStreamCache() {
  _completeStream.discard();
  makePackageDirectory();
  const QAVUnicodeString directory = _identity.getMetadataCacheDirectory();
  if (directory.empty()) return E_FAIL;
  const std::string_view base = directory.view().substr(0, directory.size() - NyxDicCacheSuffix::kMetadata.size());
  const QAVUnicodeString path = QAVUnicodeString(base) + NyxDicCacheSuffix::kCompleteStream;
  return FAILED(_completeStream.open(path)) ? NYX_ERROR("QAVFOpen ( '" << path << "' ) failed !") : S_OK;
}
