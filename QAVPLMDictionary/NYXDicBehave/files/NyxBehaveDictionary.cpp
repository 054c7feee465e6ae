#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBehave/files/BehaviourFileSearch.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicBehaveFactory.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

/// The directory of the package-by-package cache when that is in use; else none.
QAVListValQAVUnicodeString cacheDirectories() {
  QAVListValQAVUnicodeString directories;
  NyxDictionary* parent = NyxEmofDictionary::getParentDictionary();
  if (parent && parent->packageFinder().hasPackageCache()) directories.Append(parent->packageFinder().cacheDirectory());
  return directories;
}

QAVListValQAVUnicodeString runTimeViewSubdirectories(std::string_view name) {
  const NyxDictionary* parent = NyxEmofDictionary::getParentDictionary();
  return behaviourDirectories(parent ? parent->paths().runTimeViewDirectories().view() : "", name);
}

bool isLoadedFromPackageCache() {
  return !cacheDirectories().empty() && NyxEmofDictionary::getParentDictionary()->isMetadataLoadedFromCache();
}

}  // namespace

NyxBehaveDictionary::NyxBehaveDictionary() { becomeInstance(std::make_unique<NyxDicBehaveFactory>()); }

NyxBehaveDictionary::~NyxBehaveDictionary() = default;

std::unique_ptr<NyxDicEmofFactory> NyxBehaveDictionary::newFactory() const {
  return std::make_unique<NyxDicBehaveFactory>();
}

HRESULT NyxBehaveDictionary::FlushAll() {
  _ProceduresByName.clear();
  _ProcedurePackageToBeLoaded.clear();
  _ProcedurePackageAlreadyLoaded.clear();
  _brokenProcedureFiles.clear();
  _methodFilesTried.clear();
  _brokenCachedMethodFiles.clear();
  _isLoaded = false;
  return NyxEmofDictionary::FlushAll();
}

void NyxBehaveDictionary::withdrawPackage(QAVRef<NyxDicEmofPackage> package) {
  const QAVUnicodeString fileName = package->getFileName();
  NyxEmofDictionary::withdrawPackage(std::move(package));
  if (!findPackage(fileName)) _ProcedurePackageAlreadyLoaded.erase(fileName);
}

void NyxBehaveDictionary::releasePackage(QAVRef<NyxDicEmofPackage> package) {
  // The names hold no reference: a procedure that may be freed gives its name up first.
  for (const NyxDicEmofElement* element : package->containedElements()) {
    if (const auto* procedure = nyx_element_cast<NyxDicProcedure>(element)) withdrawProcedure(*procedure);
  }
  const QAVUnicodeString fileName = package->getFileName();
  NyxEmofDictionary::releasePackage(std::move(package));

  // The reading in its place takes the names that it gave up.
  NyxDicEmofPackage* successor = findPackage(fileName);
  if (!successor) return;
  for (NyxDicEmofElement* element : successor->containedElements()) {
    if (auto* procedure = nyx_element_cast<NyxDicProcedure>(element)) {
      _ProceduresByName.insert({procedure->getName(), procedure});
    }
  }
}

// ---- Whole directories ----------------------------------------------------------------------------------------------

HRESULT NyxBehaveDictionary::loadProcAndMethFiles() {
  if (_isLoaded) {
    NYX_ERROR("NyxBehaveDictionary is already loaded !");
    NYX_CALL_STACK();
    return S_FALSE;
  }
  if (FAILED(loadProcedureFiles())) return NYX_ERROR("NyxBehaveDictionary::loadProcedureFiles failed");
  if (FAILED(loadMethodFiles())) return NYX_ERROR("NyxBehaveDictionary::loadMethodFiles failed");
  if (FAILED(solvePendingReferences())) return NYX_ERROR("NyxBehaveDictionary::solvePendingReferences failed");
  _isLoaded = true;
  return S_OK;
}

HRESULT NyxBehaveDictionary::loadProcedureFiles() {
  if (NyxDicLoadSwitches::get().dontLoadAllProcedures) return loadQueuedProcedureFiles();
  if (_isLoaded) return S_OK;
  for (const auto& [name, path] : listBehaviourFiles(runTimeViewSubdirectories("procedures"), kProcedureFileEnding)) {
    if (FAILED(readListedFile(path))) return E_FAIL;
    _ProcedurePackageAlreadyLoaded.insert(name);
  }
  return S_OK;
}

HRESULT NyxBehaveDictionary::readMethodFiles(bool onlyNewOnes) {
  QAVListValQAVUnicodeString directories = cacheDirectories();
  for (const QAVUnicodeString& directory : runTimeViewSubdirectories("methods")) directories.Append(directory);
  for (const auto& [name, path] : listBehaviourFiles(directories, kMethodFileEnding)) {
    const bool isNew = _methodFilesTried.insert(path);
    if ((isNew || !onlyNewOnes) && FAILED(readMethodFile(name, path))) return E_FAIL;
  }
  return S_OK;
}

HRESULT NyxBehaveDictionary::readMethodFile(const QAVUnicodeString& fileName, const QAVUnicodeString& path) {
  const bool isKnownBroken = _brokenCachedMethodFiles.contains(path);
  if (!isKnownBroken && SUCCEEDED(parseXMIDocument(path))) return S_OK;
  const QAVUnicodeString installed = findBehaviourFile(runTimeViewSubdirectories("methods"), fileName);
  if (installed == path) return NYX_ERROR("NyxEmofDictionary::parseXMIDocument failed for " << path);

  // A broken cached copy would fail every later load, from any source: it fails this one when nothing can stand in for
  // it, and gives way to the installed file from then on.
  if (!isKnownBroken) {
    _brokenCachedMethodFiles.insert(path);
    if (installed.empty()) return NYX_ERROR("NyxEmofDictionary::parseXMIDocument failed for " << path);
    NYX_TRACE(0, "NyxEmofDictionary::parseXMIDocument() failed to parse file '" << path << "'");
  }
  return installed.empty() ? S_OK : readListedFile(installed);
}

HRESULT NyxBehaveDictionary::readListedFile(const QAVUnicodeString& path) {
  return FAILED(parseXMIDocument(path)) ? NYX_ERROR("NyxEmofDictionary::parseXMIDocument failed for " << path) : S_OK;
}

// ---- Single files ---------------------------------------------------------------------------------------------------

HRESULT NyxBehaveDictionary::loadMissingPackage(const QAVUnicodeString& name, bool isMethodFile) {
  // Reading a file again could not bring the package, and its references would come back here without end.
  if (!isMethodFile) {
    if (SUCCEEDED(loadProcedureFile(name))) return S_OK;
    return NYX_ERROR("NyxBehaveDictionary::loadProcedureFile('" << name << "') failed");
  }
  if (SUCCEEDED(readMethodFiles(/*onlyNewOnes=*/true))) return S_OK;
  NYX_ERROR("NyxDictionary::loadPrereqMethodPackages() failed !'");
  NYX_CALL_STACK();
  return E_FAIL;
}

HRESULT NyxBehaveDictionary::loadProcedureFile(const QAVUnicodeString& fileName) {
  if (_ProcedurePackageAlreadyLoaded.empty() && isLoadedFromPackageCache()) {
    // The starter stream brings packages without their files.
    for (const QAVUnicodeString& name : getLoadedPackageNames()) _ProcedurePackageAlreadyLoaded.insert(name);
  }
  if (_ProcedurePackageAlreadyLoaded.contains(fileName)) return S_FALSE;
  // Its error has been told; reading it again would tell it at every load. Once it has changed, it may well read.
  if (isKnownBroken(fileName)) return E_FAIL;
  // It has changed, or gone, since it broke: what stopped it then is no longer the reason.
  if (_brokenProcedureFiles.erase(fileName)) forgetBrokenFile(fileName);
  if (!readCachedProcedureFile(fileName) && FAILED(readInstalledProcedureFile(fileName))) return E_FAIL;
  _ProcedurePackageAlreadyLoaded.insert(fileName);
  return S_OK;
}

bool NyxBehaveDictionary::readCachedProcedureFile(const QAVUnicodeString& fileName) {
  const QAVUnicodeString path = findBehaviourFile(cacheDirectories(), fileName);
  if (path.empty()) return false;
  if (SUCCEEDED(parseXMIDocument(path))) return true;

  NYX_TRACE(0, "NyxEmofDictionary::parseXMIDocument() failed to parse file '" << path << "'");
  return false;
}

NyxBehaveDictionary::FileState NyxBehaveDictionary::installedProcedureFile(const QAVUnicodeString& fileName) {
  // Unlike every other search, this one follows a dictionary path that the process has changed since it started.
  const auto directories = behaviourDirectories(variableValue("QAVDictionaryPath"), "metadata/procedures");
  FileState file{findBehaviourFile(directories, fileName), {}};
  if (!file.path.empty()) QAVGetFileInfo(file.path, &file.info);
  return file;
}

bool NyxBehaveDictionary::isKnownBroken(const QAVUnicodeString& fileName) const {
  const auto* broken = _brokenProcedureFiles.find(fileName);
  return broken && broken->value == installedProcedureFile(fileName);
}

HRESULT NyxBehaveDictionary::readInstalledProcedureFile(const QAVUnicodeString& fileName) {
  // Taken before the reading: a change made while it reads shows at the next load.
  FileState file = installedProcedureFile(fileName);
  if (file.path.empty()) {
    NYX_ERROR("Could not find the file '" << fileName << "'");
    logMissingFile(fileName);
    return E_FAIL;
  }
  if (SUCCEEDED(parseXMIDocument(file.path))) return S_OK;
  NYX_ERROR("NyxEmofDictionary::parseXMIDocument() failed to parse file '" << file.path << "'");
  _brokenProcedureFiles.insert({fileName, std::move(file)});
  return E_FAIL;
}

// ---- The queue ------------------------------------------------------------------------------------------------------

HRESULT NyxBehaveDictionary::addProcedurePackageToBeLoaded(const QAVUnicodeString& fileName) {
  return _ProcedurePackageToBeLoaded.insert(fileName) ? S_OK : S_FALSE;
}

HRESULT NyxBehaveDictionary::loadQueuedProcedureFiles() {
  for (const QAVUnicodeString& name : std::exchange(_ProcedurePackageToBeLoaded, {})) {
    if (FAILED(loadProcedureFile(name))) return NYX_ERROR("could not loadProcedureFile for " << name);
  }
  return S_OK;
}

HRESULT NyxBehaveDictionary::loadPrereqProcedurePackages() {
  HRESULT rc = S_OK;
  const std::vector<QAVUnicodeString> queued = _ProcedurePackageToBeLoaded.snapshot();
  for (auto name = queued.rbegin(); name != queued.rend(); ++name) {
    // A file that does not read is reported by the load that first read it; a missing one waits to be written.
    if (isKnownBroken(*name)) {
      _ProcedurePackageToBeLoaded.erase(*name);
      continue;
    }
    rc = loadProcedureFile(*name);
    if (SUCCEEDED(rc)) _ProcedurePackageToBeLoaded.erase(*name);
  }
  for (const QAVUnicodeString& name : _ProcedurePackageToBeLoaded) {
    NYX_ERROR("NyxBehaveDictionary::loadProcedureFile('" << name << "') failed");
    rc = S_FALSE;
  }
  return rc;
}

// ---- Procedures by name ---------------------------------------------------------------------------------------------

HRESULT NyxBehaveDictionary::registerProcedureByName(NyxDicProcedure* procedure) {
  if (!procedure) return NYX_ERROR("Input argument is null");
  if (_ProceduresByName.insert({procedure->getName(), procedure})) return S_OK;
  NYX_WARNING("The name of the procedure is not unique " << procedure->getName());
  return E_FAIL;
}

void NyxBehaveDictionary::withdrawProcedure(const NyxDicProcedure& procedure) {
  const NyxDicIdentificator name = procedure.getName();
  const auto* entry = _ProceduresByName.find(name);
  if (entry && entry->value == &procedure) _ProceduresByName.erase(name);
}

HRESULT NyxBehaveDictionary::getProcedure(const QAVString& name, NyxDicProcedure** procedure) const {
  if (!procedure) return NYX_ERROR("Invalid Input argument oProcedure==NULL");
  if (*procedure) return NYX_ERROR("Invalid Input argument *oProcedure!=NULL");
  const auto* entry = _ProceduresByName.find(name.view());
  if (!entry) return S_FALSE;
  *procedure = entry->value;
  return S_OK;
}

HRESULT NyxBehaveDictionary::getProcedures(QAVListPtrNyxDicEmofElement& procedures) const {
  for (const auto& [name, procedure] : _ProceduresByName) procedures.Append(procedure);
  return procedures.empty() ? E_FAIL : S_OK;
}
