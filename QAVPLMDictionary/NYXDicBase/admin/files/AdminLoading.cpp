// The ways in for an administration: a file, a caller's stream, and the cache of either.

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDataRdb.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminTransaction.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminXMLSAX2Handler.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/WemDicAdminFromXMLSAXReader.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/StreamReader.h"
#include "platform/system/QAVPath.h"
#include "platform/system/QAVStackTrace.h"

namespace {

/// The names come from a file or a server, and must not lead out of the search directories.
HRESULT getPackageNamesOfStores(const NyxDicAdminRegistry& admin, QAVListValQAVUnicodeString& names) {
  names = adminNamesOf(admin.all<NyxDicAdminDataRdb>());
  for (const QAVUnicodeString& name : names) {
    if (!isSafeFileNamePart(name)) return NYX_ERROR("DataRdb '" << name << "' cannot be the name of a Package");
  }
  return S_OK;
}

HRESULT loadPackagesOfFile(NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names;
  if (FAILED(getPackageNamesOfStores(dictionary.admin(), names))) return E_FAIL;
  return dictionary.loadPackageFromRunTimeView(concatNameList(names, " "), /*errorIfNotFound=*/true);
}

/// For an administration that was read earlier.
HRESULT loadPackagesOfStores(NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names;
  if (FAILED(getPackageNamesOfStores(dictionary.admin(), names))) return E_FAIL;
  QAVUnicodeString list;
  for (const QAVUnicodeString& name : names) list += name + ";";
  return dictionary.isAdminLoadedFromCache() ? dictionary.loadPackageFromCache(list)
                                             : dictionary.loadPackageFromRunTimeView(list, /*errorIfNotFound=*/true);
}

HRESULT declineSecondFile(const QAVString& loaded, const QAVString& wanted) {
  if (wanted != loaded) {
    return NYX_ERROR("The PLMDictionary is already initialized with Admin file "
                     << loaded << ", and therefore cannot be re-initialized with " << wanted);
  }
  NYX_TRACE(1, "*** WARNING*** The PLMDictionary is already initialized with Admin file " << wanted);
  return S_FALSE;
}

}  // namespace

HRESULT NyxDictionary::LoadAdmin(const QAVString& name, unsigned char loadPackages, bool buildTime) {
  if (buildTime) setBuildTimeMode();
  return LoadAdminFromDir(name, QAVString(_paths->dictionaryPath().view()), loadPackages, /*failOnError=*/true);
}

HRESULT NyxDictionary::LoadAdminFromDir(const QAVString& name, const QAVString& directory, unsigned char loadPackages,
                                        unsigned char failOnError) {
  HRESULT rc = E_FAIL;
  if (name.empty()) {
    if (loadPackages) rc = loadPackagesOfStores(*this);
  } else if (!_admin->fileName().empty()) {
    rc = declineSecondFile(_admin->fileName(), name);
  } else {
    // Packages that fail to load fail the whole call: the file, read again once they are repaired, must find no
    // administration of its own in the way.
    NyxDicAdminTransaction transaction(*this);
    rc = WemDicAdminFromXMLSAXReader(this, QAVUnicodeString(name.view()), QAVUnicodeString(directory.view()));
    if (NYX_IS_TRACED(1)) dumpAdminAsXMLFile();
    if (SUCCEEDED(rc) && loadPackages) rc = loadPackagesOfFile(*this);
    if (SUCCEEDED(rc) || !failOnError) transaction.commit();
    if (SUCCEEDED(rc)) {
      _admin->setFileName(name);
    } else {
      rc = NYX_ERROR("Failed to initialize the PLMDictionary with Admin file " << name);
      NYX_CALL_STACK();
    }
  }
  if (SUCCEEDED(rc) || failOnError) return rc;
  NYX_TRACE(0, "*** INFO*** rc=E_FAIL is ignored !");
  return S_OK;
}

HRESULT NyxDictionary::LoadAdminFromStream(const QAVUnicodeString&, unsigned char) {
  NYX_ERROR("This interface was identified as useless... but maybe this was wrong.");
  QAVStackTrace().Print();
  return E_FAIL;
}

HRESULT NyxDictionary::LoadAdminStreamFromCache(const QAVUnicodeString& cacheId) {
  if (cacheId.empty()) return NYX_ERROR(_INVALID_INPUT << ": admin 'CacheId' is NULL");
  if (!NyxDicEnvVarMgr::getInstance().isAdminCacheEnabled()) {
    NYX_TRACE(0, "--- INFO --- the admin cache capability is disabled");
    return E_FAIL;
  }
  if (IsAdminLoaded())
    return NYX_ERROR("Illegal call, because Admin '" << _admin->fileName() << "' is already loaded !");
  return loadStreamCache(WEMDicCACHETYPE_ADMIN, cacheId);
}

HRESULT NyxDictionary::GetAdminStreamParser(QAVISAXXMLReader_var& reader) {
  return getAdminStreamParser(reader, cacheIdentity().hasServerId());
}

HRESULT NyxDictionary::getAdminStreamParser(QAVISAXXMLReader_var& reader, bool buildCache) {
  const auto handler = QAVMakeRef<NyxDicAdminXMLSAX2Handler>(*this);
  handler->setBuildCache(buildCache);
  return createStreamReader(*handler, reader);
}

HRESULT NyxDictionary::getAdminFilePath(const QAVUnicodeString& name, const QAVUnicodeString& extension,
                                        const QAVUnicodeString& directories, QAVUnicodeString& path) {
  path.clear();
  if (name.empty() || directories.empty())
    return NYX_ERROR("Invalid input argument: either iName or iDirectory is NULL");
  const QAVUnicodeString fileName = name + "." + (extension.empty() ? kAdminExtension : extension.view());
  path = QAVFindPath(fileName, directories);
  if (!path.empty()) return S_OK;
  NYX_TRACE(1, " Could not find " << fileName << " file in " << directories);
  return S_FALSE;
}
