// The dictionary's load operations. Each chooses a source and leaves the reading to `WemDicFromXMLSAXReader`.

#include <algorithm>
#include <optional>
#include <set>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/NYXDicXMLParser/WemDicFromXMLSAXReader.h"

namespace {

using PackageNames = QAVListValQAVUnicodeString;

constexpr int kSkipComments = 0;

QAVUnicodeString textOrEmpty(const QAVString* text) { return text ? QAVUnicodeString(text->view()) : ""; }

// Works on its own copy of the list and keeps the order of the names that remain; an empty result
// tells the caller that nothing is left to load.
PackageNames notLoadedAmong(const NyxDictionary& dictionary, PackageNames names) {
  std::erase_if(names.items(), [&](const QAVUnicodeString& name) { return dictionary.isPackageLoaded(name); });
  return names;
}

bool asksForEverything(const NyxDictionary& dictionary, const PackageNames& names) {
  const NyxDicStartupLists& lists = dictionary.startupLists();
  return std::any_of(names.begin(), names.end(), [&](const auto& name) { return lists.loadsEverything(name); });
}

/// Every package that the index knows, then those of `requested` that it does not: a package without types has no
/// record.
PackageNames withIndexedPackages(const NyxDicIndex& index, const PackageNames& requested) {
  const PackageNames indexed = index.getPackageNames();
  PackageNames all = indexed;
  for (const QAVUnicodeString& name : requested) {
    // The binary search needs the index to give its names in ascending order; otherwise a name it
    // holds could be appended a second time. With A and C indexed and C and B requested, the
    // result is A, C, B.
    if (!std::binary_search(indexed.begin(), indexed.end(), name)) all.Append(name);
  }
  return all;
}

/// The source of a load that names none. Outside any load, that is the cache as soon as there is one.
NyxDicLoadSource chosenSource(const NyxDicPackageFinder& finder, const NyxDicCacheIdentity& cache) {
  if (finder.source() != NyxDicLoadSource::Automatic) return finder.source();
  // The cache needs a server id, a metadata cache id, the package-by-package setting and a
  // directory; if one of them is lacking, the run-time view serves.
  const bool isIdentified = cache.hasServerId() && !cache.cacheId(WEMDicCACHETYPE_METADATA).empty();
  return isIdentified && finder.hasPackageCache() ? NyxDicLoadSource::Cache : NyxDicLoadSource::RunTimeView;
}

std::set<QAVUnicodeString> loadedPackageNames(const NyxDictionary& dictionary) {
  QAVListValQAVUnicodeString names;
  dictionary.GetLoadedPackageNames(names);
  return {names.begin(), names.end()};
}

/// A load that fails takes back the resource packages that it brought first: the dictionary is then as a fresh
/// process has it, and they cannot stand in the place of the packages of that name that a server's stream brings.
HRESULT takeBackIfFailed(NyxDictionary& dictionary, const std::set<QAVUnicodeString>& loadedBefore, HRESULT result) {
  if (SUCCEEDED(result)) return result;
  // The loop runs over a copied set of names, so removing packages does not disturb it. If P was
  // loaded before and P, Q and R are there now, Q and R go and P stays.
  for (const QAVUnicodeString& name : loadedPackageNames(dictionary)) {
    if (loadedBefore.contains(name)) continue;
    const QAVString packageName(name.view());
    dictionary.RemovePackage(&packageName);
  }
  return result;
}

/// Loads from the source that is in force; into an empty dictionary, the resource packages first.
HRESULT loadAfterResources(NyxDictionary& dictionary, const PackageNames& names, bool errorIfNotFound, bool buildTime) {
  // With a package already present the resource step is skipped, since loadResourcesPackages
  // refuses a dictionary that is not empty; nothing is taken back here on failure.
  if (!dictionary.packages().empty()) {
    return WemDicFromXMLSAXReader(&dictionary, concatNameList(names), "", errorIfNotFound, buildTime, kSkipComments);
  }
  if (const HRESULT rc = dictionary.loadResourcesPackages(); FAILED(rc)) return rc;
  // The empty set fits because the dictionary held nothing on entry: after a failure, whatever is
  // loaded came with this call, resources included, and is removed.
  return takeBackIfFailed(
      dictionary, {},
      WemDicFromXMLSAXReader(&dictionary, concatNameList(names), "", errorIfNotFound, buildTime, kSkipComments));
}

HRESULT loadAllBehaviour(NyxBehaveDictionary& behaviour) {
  // The first load may have brought a single package, and the files with it.
  if (behaviour.isLoaded()) return S_OK;
  if (!NyxDicLoadSwitches::get().forgetBehaveDictionary) return behaviour.loadProcAndMethFiles();
  // Leaving the files out on request gives S_FALSE, a success code, so the load that called goes
  // on without them.
  NYX_WARNING("Behave Dictionary will not be loaded on user request !");
  return S_FALSE;
}

/// In factory mode, the package that a load asked for enters the modeler registry; its prerequisites do not.
HRESULT thenEnterModeler(NyxDictionary& dictionary, std::string_view name, HRESULT loadResult) {
  // The load has already run, as the argument loadResult, so the lookup sees the package it
  // brought. Its result is passed on whether or not the registry was filled.
  const NyxDicPackage* package = dictionary.findPackage(name);
  if (package && SUCCEEDED(loadResult) && dictionary.isFromFactory()) dictionary.valuateModelersDM(*package);
  return loadResult;
}

}  // namespace

HRESULT NyxDictionary::LoadPackage(const QAVUnicodeString& names) {
  NYX_TRACER(names);
  return NYX_RETURNS(thenEnterModeler(*this, names, loadFromChosenSource(names, /*fallsBack=*/true)));
}

HRESULT NyxDictionary::LoadPackage(const QAVUnicodeString& name, WEMIDicPackage*& package) {
  // The lookup alone decides the result, so a package that was loaded earlier is still returned
  // when the load itself fails.
  LoadPackage(name);
  return GetPackage(name, package);
}

HRESULT NyxDictionary::LoadPackage(const QAVString* name, WEMDicPERSISTENT, WEMDicCONTENT, int) {
  if (!name) return NYX_ERROR("Input argument 'iPackName' is NULL");
  if (findPackage(*name)) return S_OK;
  // Without a fallback, a failed cache load is the caller's answer; the form that takes a
  // QAVUnicodeString tries the run-time view next.
  return thenEnterModeler(*this, *name, loadFromChosenSource(textOrEmpty(name), /*fallsBack=*/false));
}

HRESULT NyxDictionary::LoadPackage(const QAVString* name, WEMDicPERSISTENT persistence, int processComments) {
  return LoadPackage(name, persistence, WEMDicCONTENT_ALL, processComments);
}

HRESULT NyxDictionary::LoadPackage(const QAVString* name, int processComments) {
  return LoadPackage(name, WEMDicPERSISTENT_XML, processComments);
}

HRESULT NyxDictionary::loadFromChosenSource(const QAVUnicodeString& names, bool fallsBack) {
  const NyxDicLoadSource source = chosenSource(*_packageFinder, *_cacheIdentity);
  if (source == NyxDicLoadSource::UserDirectory) {
    NYX_TRACE(0, "... *** TO BE COMPLETED *** calling loadPackageFromUserDirectory('" << names << "')...");
    return E_FAIL;
  }
  if (source == NyxDicLoadSource::Cache) {
    // Cache misses are quiet only when the run-time view follows. The guard puts the previous
    // setting back at the end of this block, so the second attempt does not inherit the silence.
    std::optional<NyxDicPackageFinder::QuietMisses> quiet;
    if (fallsBack) quiet.emplace(*_packageFinder);
    const HRESULT rc = loadPackageFromCache(names);
    if (SUCCEEDED(rc) || !fallsBack) return rc;
    NYX_TRACE(0, "rc[loadPackageFromCache]=" << getHResultLabel(rc) << ". Failed to load '" << names << "'.");
    NYX_TRACE(0, "Trying to load '" << names << "' from RunTimeView... ");
  }
  return loadPackageFromRunTimeView(names, /*errorIfNotFound=*/true);
}

HRESULT NyxDictionary::LoadPackageFromRunTimeView(const QAVUnicodeString& names) {
  return loadPackageFromRunTimeView(names, /*errorIfNotFound=*/true);
}

HRESULT NyxDictionary::loadPackageFromRunTimeView(const QAVUnicodeString& names, bool errorIfNotFound) {
  if (names.empty()) return NYX_ERROR("Input argument 'iPackageNames' is NULL");
  // Set before the listing below, because the finder adds the user directories while that source
  // is in force. The scope puts the earlier source back on every return.
  const NyxDicPackageFinder::SourceScope source(*_packageFinder, NyxDicLoadSource::RunTimeView);

  PackageNames wanted = parseNameList(names);
  if (asksForEverything(*this, wanted)) {
    NYX_TRACE(0, "--- INFO --- All metadata available from the runtime view will eventually be loaded...");
    // The listing replaces the request, including the name that stood for everything. Its status
    // is not looked at: a directory that cannot be opened only makes the list shorter.
    GetAvailablePackageNames("", wanted);
  }
  wanted = notLoadedAmong(*this, std::move(wanted));
  if (wanted.empty()) return S_OK;

  const HRESULT rc = loadAfterResources(*this, wanted, errorIfNotFound, /*buildTime=*/false);
  // The index is read after the packages even if they failed, with the run-time view still in
  // force, and its result does not change rc. A request with nothing left to load returns earlier
  // and leaves the index alone.
  if (!_index->isLoaded()) loadIndexFromRTV();
  return rc;
}

HRESULT NyxDictionary::LoadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory) {
  return loadPackageFromDirectory(names, directory);
}

HRESULT NyxDictionary::loadPackageFromDirectory(const QAVUnicodeString& names, const QAVUnicodeString& directory) {
  if (names.empty()) return NYX_ERROR("Input argument 'iPackageNames' is NULL");
  // Filtered before the finder is touched: when all the names are loaded already, the user
  // directory and what is known of it stay as they were.
  const PackageNames wanted = notLoadedAmong(*this, parseNameList(names));
  if (wanted.empty()) return S_OK;

  const NyxDicPackageFinder::SourceScope source(*_packageFinder, NyxDicLoadSource::UserDirectory);
  _packageFinder->setUserDirectory(directory);
  return loadAfterResources(*this, wanted, /*errorIfNotFound=*/true, _isBuildTime);
}

HRESULT NyxDictionary::LoadPackageFromCache(const QAVUnicodeString& names) {
  if (NYX_IS_TRACED(NyxDicTrace::kCallLevel)) NYX_CALL_STACK_ONCE();
  return loadPackageFromCache(names);
}

HRESULT NyxDictionary::loadPackageFromCache(const QAVUnicodeString& names) {
  if (names.empty()) return NYX_ERROR("Invalid input argument, iPackageNames is NULL");
  // Checked ahead of factory mode: without this setting the call fails even where the run-time
  // view would serve.
  if (!NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage()) {
    NYX_ERROR("Illegal call because metadata cache is not defined Package by Package");
    NYX_CALL_STACK_ONCE();
    return E_FAIL;
  }
  if (fromFactory_) return loadPackageFromRunTimeView(names, /*errorIfNotFound=*/true);

  PackageNames wanted = parseNameList(names);
  if (_packageFinder->hasPackageCache() && asksForEverything(*this, wanted)) {
    NYX_TRACE(2, "... yes ! now loading the entire cache...");
    wanted = withIndexedPackages(*_index, wanted);
  }
  wanted = notLoadedAmong(*this, std::move(wanted));
  if (wanted.empty()) {
    NYX_TRACE(2, "No new Package to load !");
    return S_OK;
  }
  // Comes after the filter, so a request whose names are all loaded succeeds even while the cache
  // has no directory; otherwise each remaining name is traced and the load fails.
  if (!_packageFinder->hasPackageCache()) {
    for (const QAVUnicodeString& name : wanted) NYX_TRACE(0, "--- WARNING --- cannot process Package '" << name << "'");
    NYX_CALL_STACK_ONCE();
    return E_FAIL;
  }

  const NyxDicPackageFinder::SourceScope source(*_packageFinder, NyxDicLoadSource::Cache);
  // Locate gives a position from 1, and 0 for a name that is not listed. Only a resource package
  // that is left alone in the request may be missing without an error; two names are both expected
  // to exist, even if both are resources.
  const bool isResource = wanted.Size() == 1 && startupLists().resourcePackageNames().Locate(wanted[1]) != 0;
  const HRESULT rc = loadAfterResources(*this, wanted, /*errorIfNotFound=*/!isResource, /*buildTime=*/false);
  if (FAILED(rc)) NYX_TRACE(2, "Failed to process iPackageNames='" << names << "'");
  return rc;
}

HRESULT NyxDictionary::loadResourcesPackages() {
  if (!_packages.empty()) return E_FAIL;
  if (FAILED(loadPrereqMethodPackages())) return NYX_ERROR("NyxDictionary::loadPrereqMethodPackages() failed !");
  const QAVUnicodeString names = concatNameList(startupLists().resourcePackageNames());
  // An installation need not list any.
  if (names.empty()) return S_OK;
  // Calls the reader directly: the load operations above could find the dictionary still empty and
  // come back here.
  if (FAILED(WemDicFromXMLSAXReader(this, names, "", /*iErrorIfNotFound=*/false, /*buildTimeMode=*/false,
                                    kSkipComments))) {
    // The load that asked for the resources goes on without them.
    NYX_ERROR("WemDicFromXMLSAXReader('" << names << "', '') failed !");
  }
  return S_OK;
}

HRESULT NyxDictionary::LoadPackageFromDir(const QAVString* directories, const QAVString* name,
                                          WEMDicPERSISTENT persistence, int processComments) {
  return LoadPackageFromDir(directories, name, persistence, WEMDicCONTENT_ALL, processComments);
}

HRESULT NyxDictionary::LoadPackageFromDir(const QAVString* directories, const QAVString* name, WEMDicPERSISTENT,
                                          WEMDicCONTENT content, int processComments) {
  if (name && *name == SiteData::kAdminSchemaPackage) {
    NYX_ERROR("WEMAdminSchema Package is about to be loaded... and that is not what we want!");
  }
  // Only a first load brings more than the packages that it reads, which a failure takes back by itself.
  std::optional<std::set<QAVUnicodeString>> loadedBefore;
  // Zero or one package counts as a first load. The snapshot is taken before anything is read, so
  // a package that was already there survives a failure of the requested load, while the resources
  // brought below are removed.
  if (_packages.Size() <= 1) {
    loadedBefore = loadedPackageNames(*this);
    // Behaviour files that do not read fail the load before it reads a package, as they fail every first load.
    if (const HRESULT rc = loadAllBehaviour(*_behaveDictionary); FAILED(rc)) return rc;
    const QAVString resources(concatNameList(startupLists().resourcePackageNames(), " ").view());
    if (!resources.empty()) {
      // The resources are read from the caller's directories, and a failure here ends the whole
      // load, unlike in loadResourcesPackages, which logs it and goes on.
      if (const HRESULT rc = LoadXml(directories, &resources, content, processComments, 0); FAILED(rc)) return rc;
    }
  }
  // Looked up after the resources, because the package asked for may be one of them; the answer is
  // then S_FALSE, which still counts as success.
  if (name && findPackage(*name)) {
    NYX_WARNING("Package '" << *name << "' is already loaded");
    return S_FALSE;
  }

  // A null name gets this far and fails in LoadXml; on a first load the resources just read are
  // then taken back.
  const HRESULT rc = LoadXml(directories, name, content, processComments, 0);
  if (FAILED(rc)) {
    NYX_ERROR("this->LoadXml('" << textOrEmpty(name) << "', '" << textOrEmpty(directories) << "' ) failed");
    NYX_CALL_STACK();
  }
  return loadedBefore ? takeBackIfFailed(*this, *loadedBefore, rc) : rc;
}

HRESULT NyxDictionary::loadPackageFromDir(const QAVUnicodeString& name, const QAVUnicodeString& directory) {
  NYX_TRACER(name, directory);
  const QAVString narrowName(name.view());
  const QAVString narrowDirectory(directory.view());
  return NYX_RETURNS(LoadPackageFromDir(&narrowDirectory, &narrowName, WEMDicPERSISTENT_XML, kSkipComments));
}

// Hands the given directories to the reader without setting a load source; null directories become
// an empty text. The content argument and the last one are not used.
HRESULT NyxDictionary::LoadXml(const QAVString* directories, const QAVString* names, WEMDicCONTENT, int processComments,
                               int) {
  if (!names) return NYX_ERROR("iPackName input argument is NULL");
  NYX_TIMED_IF(NyxDicEnvVarMgr::getInstance().dumpPerfoTimers(), "NyxDictionary::LoadXml [" + *names + "]");
  return WemDicFromXMLSAXReader(this, textOrEmpty(names), textOrEmpty(directories), /*iErrorIfNotFound=*/true,
                                _isBuildTime, processComments);
}

HRESULT NyxDictionary::GetAvailablePackageNames(const QAVUnicodeString& extensions, PackageNames& names) const {
  return _packageFinder->GetAvailablePackageNames(extensions, names);
}

HRESULT NyxDictionary::GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                                           const QAVUnicodeString& level, const QAVUnicodeString& directories,
                                           QAVUnicodeString& path) const {
  return _packageFinder->GetMetadataFilePath(packageName, extension, level, directories, path);
}

HRESULT NyxDictionary::GetMetadataFilePath(const QAVUnicodeString& packageName, const QAVUnicodeString& extension,
                                           const QAVUnicodeString& level, QAVUnicodeString& path) const {
  // With no directories given, the search begins with the package cache, if there is one, and goes
  // on to the level's directories.
  return GetMetadataFilePath(packageName, extension, level, "", path);
}

// Unlike the forms above, this one depends on the load source, and fails while none is in force.
HRESULT NyxDictionary::GetMetadataFilePath(const QAVUnicodeString& fileName, QAVUnicodeString& path) const {
  return _packageFinder->GetMetadataFilePath(fileName, path);
}
