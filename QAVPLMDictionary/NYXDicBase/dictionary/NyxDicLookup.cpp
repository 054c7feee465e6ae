#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicTypeLocator.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

/// What differs from one lookup to the next.
struct NyxDicLookup::Rule {
  std::uint64_t kinds;      ///< One bit for each kind that answers.
  const char* noun;         ///< In "No ... was found" and "More than one ...".
  const char* nounInIndex;  ///< In the line for a name that the index lacks.
  int indexMissLevel;
  bool lastWins;  ///< Of several elements of the name, the last is taken with an error line, or the first silently.
  bool isFailedLoadAnError;
  /// Under the test tool, a process without a user loads from the package files whatever the dictionary's mode.
  bool avoidsCacheUnderTestTool = false;
};

namespace {

template <class... Kinds>
constexpr std::uint64_t kindBits(Kinds... kinds) {
  return ((std::uint64_t{1} << kinds) | ...);
}

HRESULT refuseNamelessLookup(NyxDicSought sought) {
  if (sought == NyxDicSought::GlobalSimple) return NYX_ERROR(_INVALID_INPUT << " iName is NULL");
  static int timesReported[static_cast<int>(NyxDicSought::GlobalSimple)] = {};
  return refuseMissingName(timesReported[static_cast<int>(sought)]);
}

}  // namespace

HRESULT refuseMissingName(int& timesReported) {
  constexpr int callStacksShown = 10;
  const HRESULT rc = NYX_ERROR(_INVALID_INPUT << ", iName is NULL");
  if (timesReported < callStacksShown) {
    ++timesReported;
    NYX_CALL_STACK();
  }
  return rc;
}

NyxDicLookup::NyxDicLookup(NyxDictionary& dictionary)
    : _dictionary(dictionary), _objectsByName(dictionary.registry().byName()) {}

const NyxDicLookup::Rule& NyxDicLookup::ruleOf(Sought sought) {
  // In the order of `Sought`.
  static constexpr Rule rules[] = {
      {kindBits(WEMDicCLASS, WEMDicEXTENSION), "Class", "Class", 1, true, false},
      {kindBits(WEMDicEXTENSION), "Extension", "Extension", 3, true, false},
      {kindBits(WEMDicCLASS, WEMDicEXTENSION, WEMDicRELATIONCLASS), "Class", "GenericClass", 3, true, true, true},
      {kindBits(WEMDicRELATIONCLASS), "RelationClass", "RelationClass name", 1, false, false},
      {kindBits(WEMDicPATHTYPE), "PathType", "PathType", 3, false, true},
      {kindBits(WEMDicSIMPLE), "GlobalSimple", "GlobalSimple name", 3, false, true},
  };
  return rules[static_cast<int>(sought)];
}

NyxDicObj* NyxDicLookup::findMissing(Sought sought, const QAVUnicodeString& name, bool loadIfNeeded,
                                     bool forConvergenceOnly) {
  if (name.empty()) {
    refuseNamelessLookup(sought);
    return nullptr;
  }
  const Rule& rule = ruleOf(sought);
  const bool isLoadWanted =
      loadIfNeeded || (forConvergenceOnly && !NyxDicLoadSwitches::get().activateLoadPackageIfNeeded);
  if (!isLoadWanted || !canLoad()) return nullptr;

  // The caller's text may belong to something that the load changes.
  const QAVUnicodeString missing = name;  // NOLINT(performance-unnecessary-copy-initialization)
  NyxDicObj* found = loadPackageOf(rule, missing) ? findRegistered(sought, missing) : nullptr;
  if (!found) NYX_WARNING("No " << rule.noun << " was found for name '" << missing << "'");
  return found;
}

bool NyxDicLookup::isIndexed(const QAVUnicodeString& name) const {
  return _locator && !_locator->getPackageName(name).empty();
}

NyxDicObj* NyxDicLookup::findDiscipline(const QAVUnicodeString& name) const {
  if (name.empty()) {
    static int timesReported = 0;
    refuseMissingName(timesReported);
    return nullptr;
  }

  NyxDicObj* found = nullptr;
  for (NyxDicObj* discipline : _objectsByName.find(name, WEMDicDISCIPLINE)) {
    if (found) NYX_ERROR("More than one Discipline were found for name " << name);
    found = discipline;
  }
  if (!found) NYX_WARNING("No Discipline was found for name " << name);
  return found;
}

std::optional<HRESULT> NyxDicLookup::loadOnDemand(const QAVUnicodeString& packageName, bool fromRunTimeView,
                                                  bool tellsMisses) {
  // The name comes from a package file or an index, and must not lead out of the search directories.
  if (!isSafeFileNamePart(packageName)) return E_FAIL;
  if (_dictionary.resolver().isBoundToFail() || !_packagesBeingLoaded.insert(packageName)) return std::nullopt;
  // A lookup answers a package found nowhere with a miss; what it says of the miss is its own affair.
  std::optional<NyxDicPackageFinder::QuietMisses> quiet;
  if (!tellsMisses) quiet.emplace(_dictionary.packageFinder());
  const HRESULT rc = fromRunTimeView ? _dictionary.loadPackageFromRunTimeView(packageName, true)
                                     : _dictionary.loadPackageFromCache(packageName);
  _packagesBeingLoaded.erase(packageName);
  return rc;
}

NyxDicObj* NyxDicLookup::findRegistered(Sought sought, const QAVUnicodeString& name) const {
  const Rule& rule = ruleOf(sought);
  NyxDicObj* found = nullptr;
  _objectsByName.forEach(name, [&](NyxDicObj& element) {
    if (!(rule.kinds & kindBits(element.kind())) || (found && !rule.lastWins)) return;
    if (found) NYX_ERROR("More than one " << rule.noun << " were found for name '" << name << "'");
    found = &element;
  });
  return found;
}

bool NyxDicLookup::canLoad() const {
  return !_dictionary.isBuildTime() && _locator && _locator->isLoaded() &&
         (NyxDicEnvVarMgr::getInstance().buildStreamCacheByPackage() || _dictionary.isFromFactory());
}

bool NyxDicLookup::loadPackageOf(const Rule& rule, const QAVUnicodeString& name) {
  const QAVUnicodeString package = _locator->getPackageName(name);
  if (package.empty()) {
    NYX_TRACE(rule.indexMissLevel, "--- Warning --- Could not find Package to load from index for "
                                       << rule.nounInIndex << " '" << name << "'");
    return false;
  }

  const auto& settings = NyxDicEnvVarMgr::getInstance();
  const bool avoidsCache = rule.avoidsCacheUnderTestTool && settings.isTestToolMode() && !settings.isInteractive();
  const bool fromRunTimeView = _dictionary.isFromFactory() || avoidsCache;
  // The index of the cache that the process started from was written with its files: what it names is there.
  const bool isOwedByCache = !fromRunTimeView && _dictionary.isMetadataCacheAnswerable();
  const std::optional<HRESULT> rc = loadOnDemand(package, fromRunTimeView, /*tellsMisses=*/isOwedByCache);
  if (!rc) return false;
  if (SUCCEEDED(*rc)) return true;
  if (isOwedByCache) _dictionary.abandonMetadataCache(package);

  const char* load = _dictionary.isFromFactory() ? "loadPackageFromRunTimeView" : "loadPackageFromCache";
  if (rule.isFailedLoadAnError) {
    NYX_ERROR(load << "('" << package << "') failed !");
  } else {
    NYX_TRACE(0, "*** ERROR *** " << load << "('" << package << "') failed !");
  }
  return false;
}
