// The dictionary's operations on its index.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicUsableExtensions.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "platform/system/QAVPath.h"

namespace {

using IndexNames = NyxDicIndex::Names;

}  // namespace

// An index that is loaded and knows its file answers with that path. One that isn't loaded, or is
// loaded with an empty path, falls back to the name derived from the cache identity and the index
// suffix, so the result may name a file that doesn't exist yet.
QAVUnicodeString NyxDictionary::getIndexFilePath() const {
  if (_index->isLoaded() && !_index->getFilePath().empty()) return _index->getFilePath();
  return _cacheIdentity->companionPath(NyxDicCacheSuffix::kIndex);
}

// The loader's result goes back unchanged. The trace in between is written for a failed load as
// well, because it reports the loaded state rather than the return code.
HRESULT NyxDictionary::loadIndex(const QAVUnicodeString& path) {
  const HRESULT rc = _index->loadFromFile(path);
  if (NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage() || fromFactory_) {
    NYX_TRACE(0, "_index.isLoaded()='" << mq::string_algo::toString(_index->isLoaded()) << "', indexFilePath='" << path
                                       << "'");
  }
  return rc;
}

// An empty path from the search means that the file wasn't found. In that case the index isn't
// touched, so whatever it held before stays in place.
HRESULT NyxDictionary::loadIndexFromRTV() {
  const QAVUnicodeString path = QAVFindPath(kRunTimeViewIndexFile, paths().dictionaryPath());
  if (!path.empty()) return loadIndex(path);
  NYX_TRACE(0, "Could not find '" << kRunTimeViewIndexFile << "' file in '" << paths().dictionaryPath() << "'");
  return E_FAIL;
}

// The build step reports no result here, so S_OK says that it ran and not that the index has any
// entries.
HRESULT NyxDictionary::buildIndex() {
  _index->buildFromMemory();
  return S_OK;
}

HRESULT NyxDictionary::saveIndex(const QAVUnicodeString& path) const { return _index->saveAsFile(path); }

const NyxDicIndexRecord* NyxDictionary::getIndexRecord(const QAVUnicodeString& typeName) const {
  return _index->getIndexRecord(typeName);
}

QAVUnicodeString NyxDictionary::getPackageNameFromIndex(const QAVUnicodeString& typeName) const {
  return _index->getPackageName(typeName);
}

IndexNames NyxDictionary::getPackageNamesFromIndex() const { return _index->getPackageNames(); }

// The empty string sits where GetNewableTypeNamesFromIndex passes its package name, so the
// question isn't tied to a named package.
IndexNames NyxDictionary::getNewableTypeNamesFromIndex() const { return _index->getNewableTypeNames(""); }

IndexNames NyxDictionary::getSearchableTypeNamesFromIndex() const { return _index->getSearchableTypeNames(""); }

IndexNames NyxDictionary::getNewableOrSearchableTypeNamesFromIndex() const {
  return _index->getNewableOrSearchableTypeNames("");
}

// The caller's list is replaced, even when the index has nothing to give. E_FAIL then comes with
// an emptied list.
HRESULT NyxDictionary::GetPackageNamesFromIndex(IndexNames& names) const {
  NYX_TRACER();
  names = _index->getPackageNames();
  return NYX_RETURNS(names.empty() ? E_FAIL : S_OK);
}

HRESULT NyxDictionary::GetModelerNamesFromIndex(IndexNames& names) const {
  NYX_TRACER();
  names = _index->getModelerNames();
  return NYX_RETURNS(names.empty() ? E_FAIL : S_OK);
}

// The special name is refused before the index is asked, so packageName keeps the caller's value
// there. An ordinary miss overwrites it with an empty string and then fails.
HRESULT NyxDictionary::GetPackageNameFromIndex(const QAVUnicodeString& typeName, QAVUnicodeString& packageName) const {
  NYX_TRACER(typeName);
  // The root of the knowledge library's types, which no package declares.
  if (typeName == "DatabaseObjectType") return NYX_RETURNS(E_FAIL);
  packageName = _index->getPackageName(typeName);
  return NYX_RETURNS(packageName.empty() ? E_FAIL : S_OK);
}

// This one adds to the caller's list instead of replacing it, and the result is judged on the
// merged list. With {B} passed in and {A, B} from the index, the list becomes {B, A, B}, sorts to
// {A, B, B} and ends as {A, B}.
HRESULT NyxDictionary::GetNewablePackageNamesFromIndex(IndexNames& names) const {
  NYX_TRACER();
  names.Append(_index->getNewablePackageNames());
  std::sort(names.begin(), names.end());
  // std::unique drops equal neighbours and nothing else, so the sort has to come first. It returns
  // the new logical end, and the erase cuts off what remains behind it.
  names.items().erase(std::unique(names.begin(), names.end()), names.end());
  return NYX_RETURNS(names.empty() ? E_FAIL : S_OK);
}

// An empty answer is S_FALSE, which SUCCEEDED accepts, whereas the package lists above answer
// E_FAIL. Callers that need to tell the two apart must compare with S_OK. Labels and icons don't
// influence the code.
HRESULT NyxDictionary::GetNewableTypeNamesFromIndex(const QAVUnicodeString& packageName, IndexNames& names,
                                                    IndexNames& labels, IndexNames& icons) const {
  NYX_TRACER(packageName);
  _index->getNewableTypeNames(packageName, names, labels, icons);
  return NYX_RETURNS(names.empty() ? S_FALSE : S_OK);
}

HRESULT NyxDictionary::GetSearchableTypeNamesFromIndex(const QAVUnicodeString& packageName, IndexNames& names,
                                                       IndexNames& labels, IndexNames& icons) const {
  NYX_TRACER(packageName);
  _index->getSearchableTypeNames(packageName, names, labels, icons);
  return NYX_RETURNS(names.empty() ? S_FALSE : S_OK);
}

HRESULT NyxDictionary::GetSubTypeNamesFromIndex(const QAVUnicodeString& typeName, IndexNames& names) const {
  NYX_TRACER(typeName);
  return NYX_RETURNS(_index->getSubTypeNames(typeName, names));
}

HRESULT NyxDictionary::GetNewableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, IndexNames& names,
                                                       IndexNames& labels, IndexNames& icons) const {
  NYX_TRACER(typeName);
  return NYX_RETURNS(_index->getNewableSubTypeNames(typeName, names, labels, icons));
}

// The filter type is the second parameter here but the last argument of the index call. Both are
// strings, so a swap with typeName would still compile.
HRESULT NyxDictionary::GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName,
                                                          const QAVUnicodeString& filterTypeName, IndexNames& names,
                                                          IndexNames& labels, IndexNames& icons) const {
  NYX_TRACER(typeName, filterTypeName);
  return NYX_RETURNS(_index->getInsertableSubTypeNames(typeName, names, labels, icons, filterTypeName));
}

// An empty filter type selects the unfiltered form. No tracer is opened here because the overload
// it calls opens one.
HRESULT NyxDictionary::GetInsertableSubTypeNamesFromIndex(const QAVUnicodeString& typeName, IndexNames& names,
                                                          IndexNames& labels, IndexNames& icons) const {
  return GetInsertableSubTypeNamesFromIndex(typeName, "", names, labels, icons);
}

HRESULT NyxDictionary::GetSpecializationSubTypeNamesFromIndex(const QAVUnicodeString& typeName, IndexNames& names,
                                                              IndexNames& labels, IndexNames& icons) const {
  NYX_TRACER(typeName);
  return NYX_RETURNS(_index->getSpecializationSubTypeNames(typeName, names, labels, icons));
}

// Labels and icons are gathered into local lists and dropped on return, so this costs as much as
// the full question.
HRESULT NyxDictionary::GetSpecializationTypeNamesFromIndex(const QAVUnicodeString& typeName, IndexNames& names) const {
  IndexNames labels;
  IndexNames icons;
  return GetSpecializationSubTypeNamesFromIndex(typeName, names, labels, icons);
}

HRESULT NyxDictionary::GetJyrAbstractStatusFromIndex(const QAVUnicodeString& typeName,
                                                     unsigned char& isAbstract) const {
  NYX_TRACER(typeName);
  return NYX_RETURNS(_index->getJyrAbstract(typeName, isAbstract));
}

// Six flags of the same type are passed on in the same order. The compiler can't notice two that
// trade places, so any change has to be made in step with the index method.
HRESULT NyxDictionary::GetUIDataFromIndex(const QAVUnicodeString& typeName, unsigned char& oIsAvailableNew,
                                          unsigned char& oIsAvailableInsert, unsigned char& oIsAvailableOBR,
                                          unsigned char& oIsAvailableOffLine, unsigned char& oIsSearchable,
                                          unsigned char& oIsJyrAbstract) const {
  NYX_TRACER(typeName);
  return NYX_RETURNS(_index->getUIData(typeName, oIsAvailableNew, oIsAvailableInsert, oIsAvailableOBR,
                                       oIsAvailableOffLine, oIsSearchable, oIsJyrAbstract));
}

HRESULT NyxDictionary::GetUsableExtensionNamesForType(const QAVUnicodeString& typeName, IndexNames& names) {
  NYX_TRACER(typeName);
  // All three conditions must hold before the index answers. With incremental loading on and
  // metadata taken from the cache, but no index loaded, the question still goes to the extensions
  // kept in memory.
  const bool isModelPartlyLoaded = _isIncrementalLoading && isMetadataLoadedFromCache() && _index->isLoaded();
  return NYX_RETURNS(isModelPartlyLoaded ? _index->getUsableExtensionNamesForType(typeName, names)
                                         : _usableExtensions->appendNamesFor(typeName, names));
}
