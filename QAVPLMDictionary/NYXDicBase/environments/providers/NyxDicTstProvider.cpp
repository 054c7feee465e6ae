/*
 * Fills a dictionary from files found along a search path. `load` picks one of two sequences: the
 * incremental one, which needs the index file, or the whole one, which can do without it. Both
 * take the requested packages first, then the modelers, the environment files and the package
 * lists, and a failed load or read in these steps ends the sequence. One `NyxDictionaryLoader`
 * serves both the environments and the lists. The sequences differ in the `NyxDictionary` methods
 * they pass to `loadRequestedPackages` and in how they treat files of the same name.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicTstProvider.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDictionaryLoader.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLFile.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr char kEnvironmentSuffix[] = ".environment";

HRESULT readIndex(NyxDictionary& dictionary, const QAVUnicodeString& path) {
  if (SUCCEEDED(dictionary.loadIndex(path))) return S_OK;
  return NYX_ERROR("NyxDictionary::loadIndex ( '" << path << "' ) failed !");
}

/// Loads the entries of `NYXDIC_LOAD_PACKAGES`, each a name or a directory and a name, up to the first failure.
HRESULT loadRequestedPackages(NyxDictionary& dictionary, HRESULT (NyxDictionary::*byName)(const QAVUnicodeString&),
                              HRESULT (NyxDictionary::*fromDirectory)(const QAVUnicodeString&,
                                                                      const QAVUnicodeString&)) {
  // An entry with directory `extra` and leaf `BikeShop` calls `fromDirectory("BikeShop",
  // "extra")`, name first. A bare `BikeShop` has an empty directory and calls `byName`. Packages
  // loaded before a failing entry stay loaded.
  for (const QAVUnicodeString& entry : NyxDicLoadSwitches::get().loadPackages) {
    const QAVUnicodeString directory = mq::string_algo::pathDir(entry);
    const QAVUnicodeString name = mq::string_algo::pathLeaf(entry);
    const HRESULT rc = directory.empty() ? (dictionary.*byName)(name) : (dictionary.*fromDirectory)(name, directory);
    if (FAILED(rc)) return rc;
  }
  return S_OK;
}

HRESULT loadStarterPackages(NyxDictionary& dictionary) {
  const QAVUnicodeString& chosen = NyxDicLoadSwitches::get().providerStarterPackages;
  // The setting replaces the dictionary's own starter list, it does not add to it. Since
  // `errorIfNotFound` is false, a starter package that is absent is not meant to stop the load.
  const QAVUnicodeString names = chosen.empty() ? dictionary.getStarterPackagesNames() : chosen;
  if (SUCCEEDED(dictionary.loadPackageFromRunTimeView(names, /*errorIfNotFound=*/false))) return S_OK;
  return NYX_ERROR("NyxDictionary::loadPackageFromRunTimeView( '" << names << "', errorIfNotFound='false' )... ");
}

}  // namespace

HRESULT NyxDicTstProvider::load(NyxDictionary& dictionary) {
  // Not reported as an error here, because a missing index matters to incremental loading alone.
  // That case logs its own error below and falls back to `loadWhole`.
  const QAVUnicodeString indexPath = _searchPath.completePath(kRunTimeViewIndexFile, /*reportAsError=*/false);
  if (dictionary.isIncrementalLoading()) {
    if (!indexPath.empty()) return loadIncrementally(dictionary, indexPath);
    NYX_ERROR("'" << kRunTimeViewIndexFile << "' file was not found: incremental loading is desactived...");
  }
  return loadWhole(dictionary, indexPath);
}

HRESULT NyxDicTstProvider::loadIncrementally(NyxDictionary& dictionary, const QAVUnicodeString& indexPath) const {
  // The index is indispensable in this sequence, so a failure ends it, whereas `loadWhole` ignores
  // the result of the same call.
  if (FAILED(readIndex(dictionary, indexPath))) return E_FAIL;
  const HRESULT rc = loadRequestedPackages(dictionary, &NyxDictionary::LoadPackageFromRunTimeView,
                                           &NyxDictionary::loadPackageFromDirectory);
  if (FAILED(rc)) return rc;
  if (FAILED(loadStarterPackages(dictionary))) return E_FAIL;
  dictionary.loadModelers();

  // Created once the packages and modelers are in place, since the environments read through it
  // refer to packages by name.
  NyxDictionaryLoader loader(dictionary);
  if (FAILED(readEnvironments(loader, /*firstOfEachName=*/true))) {
    return NYX_ERROR("readEnvironments('" << kEnvironmentSuffix << "') failed !");
  }
  // `providerNoReadKernel` skips the three lists and still reports success, so their packages are
  // not loaded at this point.
  if (!NyxDicLoadSwitches::get().providerNoReadKernel) return readPackageLists(loader);
  NYX_TRACE(0,
            "--- Info --- kernelPackages.xml, specializationPackages.xml and deploymentPackage.xml files are NOT "
            "processed...");
  return S_OK;
}

HRESULT NyxDicTstProvider::loadWhole(NyxDictionary& dictionary, const QAVUnicodeString& indexPath) const {
  // Here the index only answers questions: the load does without it.
  if (!indexPath.empty()) readIndex(dictionary, indexPath);
  if (FAILED(loadRequestedPackages(dictionary, &NyxDictionary::LoadPackage, &NyxDictionary::loadPackageFromDir))) {
    return E_FAIL;
  }
  dictionary.loadModelers();

  NyxDictionaryLoader loader(dictionary);
  // Passes false where `loadIncrementally` passes true, so environment files that share a name are
  // not reduced to the first one found.
  if (FAILED(readEnvironments(loader, /*firstOfEachName=*/false))) return E_FAIL;
  return readPackageLists(loader);
}

HRESULT NyxDicTstProvider::readEnvironments(NyxDictionaryLoader& loader, bool firstOfEachName) const {
  for (const QAVUnicodeString& path : _searchPath.getFiles(kEnvironmentSuffix, firstOfEachName)) {
    mqxml::NyxDicXMLFile xml(path);
    if (FAILED(loader.readEnvironnement(xml))) return E_FAIL;
  }
  return S_OK;
}

HRESULT NyxDicTstProvider::readPackageLists(NyxDictionaryLoader& loader) const {
  // The lists are read in this order, and a failure keeps the later ones from being read. A path
  // that cannot be completed is reported, unlike that of the index.
  for (const char* name : {"kernelPackages.xml", "specializationPackages.xml", "deploymentPackage.xml"}) {
    mqxml::NyxDicXMLFile xml(_searchPath.completePath(name, /*reportAsError=*/true));
    if (const HRESULT rc = loader.readKernel(xml); FAILED(rc)) return rc;
  }
  return S_OK;
}
