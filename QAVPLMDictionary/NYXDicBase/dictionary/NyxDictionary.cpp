/*
 * Covers the life of the dictionary: building its collaborators, flushing it at process exit, and
 * tearing it down. `Flush` may leave the elements in memory, while the destructor empties the
 * packages, the administration and the registry in any case. Both go through `removeAllPackages`,
 * which needs the removed mark to be set around it. The registry is emptied after the packages,
 * because its references keep the elements alive while their links are undone.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheReader.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheWriter.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicPrimitiveTable.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicXMLEscapes.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironments.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicQualifyingPackages.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicUsableExtensions.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicAbendInfo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVMsgCatalog.h"

namespace {

constexpr unsigned char kPersistentEvent = 1;

/// Freeing a large model takes time that an exiting process need not spend, unless it is being checked for leaks.
bool flushReleasesElements() {
  // The two switches are read once per process, at the first call. An explicit request wins over
  // the one that declines, which only counts under the test tool.
  static const bool isRequested = isVariableSet("NYXDIC_RemoveNyxDicObjOnFlush");
  static const bool isDeclined = isVariableSet("NYXDIC_LeakNyxDicObjOnFlush");
  return isRequested || (isVariableSet("PWX_RQT_IN") && NyxDicData::env().isDictionaryValid() && !isDeclined);
}

QAVUnicodeString crashLogDirectory() {
  return isVariableSet("QAVTemp") ? variableValue("QAVTemp") : QAVGetTempDirectory();
}

}  // namespace

// Members are built in the order of their declaration, so a collaborator may use only those
// declared before it while it is being constructed. `_paths` must precede the escapes, the
// start-up lists, the package finder and the cache identity, and `_packages` must precede the
// collaborator that receives it. Those that are given `*this` see a dictionary that is still
// incomplete.
NyxDictionary::NyxDictionary(bool fromFactory)
    : NyxDicNamed(WEMDicUNDEF),
      fromFactory_(fromFactory),
      _isBuildTime(NyxDicEnvVarMgr::getInstance().isBuildTime()),
      _isIncrementalLoading(NyxDicEnvVarMgr::getInstance().isIncrementalLoading()),
      _SolveRefByName(NyxDicEnvVarMgr::getInstance().solveRefByName()),
      _AddSystemAttribute(!isVariableSet("DO_NOT_ADD_SYSTEM_ATTRIBUTE")),
      _abendInfo(std::make_unique<NyxDicAbendInfo>()),
      _checkErrors(std::make_unique<NyxDicCheckErrorLog>()),
      _primitives(std::make_unique<NyxDicPrimitiveTable>(*this)),
      _paths(std::make_unique<NyxDicSearchPaths>()),
      _escapes(std::make_unique<NyxDicXMLEscapes>(_paths->dictionaryPath())),
      _startupLists(std::make_unique<NyxDicStartupLists>(_paths->dictionaryPath())),
      _behaveDictionary(std::make_unique<NyxBehaveDictionary>()),
      _admin(std::make_unique<NyxDicAdminRegistry>(*this)),
      _registry(std::make_unique<NyxDicRegistry>()),
      _qualifyingPackages(std::make_unique<NyxDicQualifyingPackages>(_packages)),
      _modelers(std::make_unique<NyxDicModelers>(*this)),
      _environments(std::make_unique<NyxDicEnvironments>(*this)),
      _pending(std::make_unique<NyxDicPendingReferences>()),
      _resolver(std::make_unique<NyxDicResolver>(*this)),
      _lookup(std::make_unique<NyxDicLookup>(*this)),
      _packageFinder(std::make_unique<NyxDicPackageFinder>(*_paths)),
      _index(std::make_unique<NyxDicIndex>(*this)),
      _usableExtensions(std::make_unique<NyxDicUsableExtensions>(*this)),
      _cacheIdentity(std::make_unique<NyxDicCacheIdentity>(_paths->streamCacheDirectory(), *_packageFinder)),
      _cacheWriter(std::make_unique<NyxDicCacheWriter>(*this, *_cacheIdentity)),
      _cacheReader(std::make_unique<NyxDicCacheReader>(*this, *_cacheIdentity)) {
  Init(NyxDicIdentity(NyxDicIdentificator::null()));
  NyxBehaveDictionary::setParentDictionary(this);
  AddAbendInfo(describeProcess(), kPersistentEvent);
  QAVMsgCatalog::AddSearchPath(_paths->dictionaryPath());
  // The lookup is built before the index, so the two can only be joined here, once both exist.
  _lookup->setLocator(_index.get());
  adoptTestCacheIdentity();
}

// A dictionary that was never flushed is flushed first. The steps after it run even when a flush
// has already released the elements, and then find little or nothing left. The removed mark is not
// taken back here, since the object is going away.
NyxDictionary::~NyxDictionary() {
  if (_flushCount == 0) NyxDictionary::Flush();
  setRemoved(true);
  _admin->clear();
  removeAllPackages();
  _registry->FlushAll();
}

HRESULT NyxDictionary::Flush() {
  ++_flushCount;
  NYX_TRACE(2, _START << "_callcount_NyxDictionary_Flush=" << _flushCount);
  printCheckErrors();

  HRESULT rc = S_OK;
  if (flushReleasesElements()) {
    // The mark lasts only as long as the release, because the dictionary itself lives on after a
    // flush.
    setRemoved(true);
    rc = releaseElements();
    setRemoved(false);
  } else {
    constexpr char skipped[] = "NyxDic objects memory release process is skipped !";
    NYX_TRACE(1, skipped);
    const QAVUnicodeString isInvalid = mq::string_algo::toString(!NyxDicData::env().isDictionaryValid());
    AddAbendInfo(describeProcess() + ", _isDicoInvalid=" + isInvalid + ", " + skipped, kPersistentEvent);
  }
  // The count moves on even when the release was skipped, so callers treat their caches as stale
  // after any flush.
  SetLastModTimestamp();

  if (QAVDevelopmentStage() && isNyxdicTraceEnabled()) _abendInfo->DumpLogFile(crashLogDirectory());
  return rc;
}

int NyxDictionary::AddAbendInfo(const QAVUnicodeString& text, unsigned char persistent) {
  return _abendInfo->AddAbendInfo(text, persistent);
}

QAVUnicodeString NyxDictionary::describeProcess() const {
  using mq::string_algo::toString;
  const auto& settings = NyxDicEnvVarMgr::getInstance();
  return "_applicationName='" + settings.applicationName() + "', _isInteractive=" + toString(settings.isInteractive()) +
         ", _isIncrementalLoading=" + toString(_isIncrementalLoading) + ", fromFactory_=" + toString(fromFactory_) +
         ", _isPresumablyRQT=" + toString(settings.isTestToolMode());
}

// A failure does not stop the release. It only keeps the behaviour dictionary from being flushed
// when the administration has failed; the packages and the index are dealt with regardless, and
// the first failure is what the caller gets.
HRESULT NyxDictionary::releaseElements() {
  NYX_TRACE(1, "Proceeding to NyxDic objects memory release ...");
  HRESULT rc = _admin->FlushAll();
  if (SUCCEEDED(rc)) rc = _behaveDictionary->FlushAll();
  if (_packages.empty()) {
    NYX_TRACE(1, "Well, it seems that all Packages have already been removed...");
  } else {
    const QAVUnicodeString count = mq::string_algo::toString(_packages.Size());
    AddAbendInfo(describeProcess() + ", now removing " + count + " Packages...", kPersistentEvent);
  }
  _environments->clear();
  _modelers->flush();
  removeAllPackages();
  _index->flush();

  if (QAVDevelopmentStage() && NYX_IS_TRACED(1)) NYX_CALL_STACK();
  // In an interactive process the administration and the registry keep their contents after the
  // flush, until the destructor empties them.
  if (!NyxDicEnvVarMgr::getInstance().isInteractive()) {
    _admin->clear();
    _registry->FlushAll();
  }
  // Success codes other than `S_OK`, such as `S_FALSE`, are turned into `S_OK`.
  return FAILED(rc) ? rc : S_OK;
}

/// Runs under the dictionary's removed mark: the registry then keeps every element alive, whatever still points to it.
void NyxDictionary::removeAllPackages() {
  _usableExtensions->forget();
  // The member is emptied before the work starts, so a lookup made during the removal finds no
  // package, and the loops walk a local list that nothing called from them can change. The bare
  // pointers stay valid through the registry's references.
  const NyxHashList packages = std::exchange(_packages, {});
  // Every package gives up its contents before any package is itself removed by the last loop, so
  // links between packages are undone while both ends are still in the dictionary.
  for (NyxDicObj* package : packages) package->FlushAll();
  // An element that no owner lists must drop its links and its owner too, while it can still reach the dictionary.
  for (const QAVRef<NyxDicObj>& element : _registry->elements()) {
    // Packages are passed over here because they have their own turn below, after the elements
    // that may still refer to them.
    if (!element->isNull() && element->kind() != WEMDicPACKAGE) element->RemoveFromDictionary();
  }
  for (NyxDicObj* package : packages) package->RemoveFromDictionary();
  // The queues are cleared last, so that nothing the removals leave in them outlives the elements.
  _pending->clear();
}
