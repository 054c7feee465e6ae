/*
 * Loads a list of package files into a dictionary, round by round, and keeps the result only if
 * every required step succeeds. The entry function checks its input and calls loadOrUndo, which
 * opens one transaction, runs LoadingRounds over the names and then finishLoad. The queues of the
 * XML handler drive the rounds: a file that is being read can add names that the same loop still
 * reaches. The transaction's package list links the phases, since process skips what is in it, and
 * the checks, the disciplines and the publishing walk through it. References are solved before
 * those walks, and commit follows the last step that can fail.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/WemDicFromXMLSAXReader.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/DeclaredDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicLoadTransaction.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicPackageFileReader.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVPath.h"

namespace {

// Rounds count from 1, so the loop in run stops after the third without asking the queues for
// another.
constexpr int kLastRound = 3;

/// Finds and reads the files of one load, round by round.
class LoadingRounds {
 public:
  struct Options {
    // When empty, the finder chooses the places itself. The record of missing names is read and
    // written only in that case.
    QAVUnicodeString directories;
    bool errorIfNotFound;
    bool buildTimeMode;
    int processComments;
  };

  // The reader gets `search` as its callback, not `searchPackage`, so looking up a schema passes
  // by the record of missing packages and the availability test. The callback holds `this`, so the
  // object must stay where it was built.
  LoadingRounds(NyxDictionary& dictionary, NyxDicLoadTransaction& transaction, const Options& options)
      : _dictionary(dictionary),
        _finder(dictionary.packageFinder()),
        _transaction(transaction),
        _options(options),
        _handler(QAVMakeRef<NyxDicXMLSAX2Handler>(dictionary)),
        _queues(_handler->queues()),
        _reader(*_handler, options.buildTimeMode, [this](const NyxDicFileName& schema) { return search(schema); }) {
    _handler->SetProcessComment(options.processComments);
  }

  HRESULT run(const QAVListValQAVUnicodeString& requestedNames) {
    if (FAILED(_reader.open())) return E_FAIL;
    for (const QAVUnicodeString& name : requestedNames) _queues.AddPackageToBeProcessed(name);
    // Taken before any file is read, so it separates the caller's names from those that files add.
    // With two names queued here, positions 1 and 2 count as requested and a prerequisite at
    // position 3 does not.
    const int requestedCount = _queues.GetSizeOfPackageToBeProcessed();
    do {
      // The queue grows as the files name their prerequisites.
      QAVUnicodeString entry;
      // Positions are 1-based. The loop asks for the next entry until the queue refuses, instead
      // of stopping at a size taken beforehand, which would miss entries added meanwhile.
      for (int position = 1; SUCCEEDED(_queues.GetPackageToBeProcessed(position, entry)); ++position) {
        const bool isRequested = _round == 1 && position <= requestedCount;
        if (FAILED(process(NyxDicFileName::parse(entry), isRequested))) return E_FAIL;
      }
    } while (++_round <= kLastRound && _queues.startNextRound());
    // A round that cannot start is the normal end of the load, not a failure.
    return S_OK;
  }

 private:
  // Takes one queue entry from its name to a read file, or to the handling of a miss. The
  // extension is tested first, so a wrong one fails the load even for a package that is already
  // loaded.
  HRESULT process(const NyxDicFileName& file, bool isRequested) {
    const QAVUnicodeString& name = file.name;
    if (file.extension != kMetadataExtension) {
      return NYX_ERROR("Invalid file extension: " << file.extension << " for Package " << name);
    }
    if (_transaction.packages().contains(name)) {
      NYX_TRACE(1, "*** INFO *** Package '" << name << "' has just been loaded");
      return S_OK;
    }
    if (_dictionary.isPackageLoaded(name)) {
      NYX_TRACE(1, "*** INFO *** Package '" << name << "' was already loaded");
      return S_OK;
    }

    // A name that comes from a file must not lead out of the search directories.
    const bool maySearch = isRequested || isSafeFileNamePart(name);
    // A refused name gets an empty path and so goes on as a miss. Names that the caller gave are
    // exempt, but only in the first round.
    const QAVUnicodeString path = maySearch ? searchPackage(file) : "";
    if (_dictionary.startupLists().isTracked(name)) {
      NYX_TRACE(0, "Package name '" << name << "' ==> Start Call Stack:");
      NYX_CALL_STACK();
      NYX_TRACE(0, "Package name '" << name << "' <== End Call Stack.");
    }
    if (path.empty()) return handleMissing(file, maySearch);
    // The transaction hears of the package before the reading starts, so a file that fails halfway
    // is already known to it.
    _transaction.beginPackage(name, file.text());
    return _reader.read(file, path);
  }

  // Puts two short cuts before the default search; directories given by the caller bypass both. An
  // empty result means a miss to process, whether the file was searched for or not.
  QAVUnicodeString searchPackage(const NyxDicFileName& file) {
    if (!_options.directories.empty()) return search(file);
    if (_finder.isKnownToBeMissing(file.name)) {
      NYX_TRACE(3, "--- WARNING --- No need to search again '" << file.name << "', it already failed once! ...");
      return {};
    }
    // The condition groups as "not build time, or available", so the finder is asked about
    // availability only in build-time mode.
    return !_options.buildTimeMode || _finder.isAvailable(file.text()) ? search(file) : "";
  }

  QAVUnicodeString search(const NyxDicFileName& file) const {
    QAVUnicodeString path;
    if (_options.directories.empty()) {
      _finder.GetMetadataFilePath(file.text(), path);
    } else {
      _finder.GetMetadataFilePath(file.name, file.extension, _dictionary.getReleaseLevel(), _options.directories, path);
    }
    return path;
  }

  // Decides what a miss means, and the order matters. A name that has a current replacement is
  // queued under that name, and a missing product package is only noted. Both return before the
  // name is remembered as missing and before the load can fail.
  HRESULT handleMissing(const NyxDicFileName& file, bool wasSearched) {
    if (const std::string_view currentName = SiteData::currentNameOf(file.name); !currentName.empty()) {
      NYX_TRACE(0, "*** WARNING *** Could not find " << file.text() << " to load for code level "
                                                     << _dictionary.getReleaseLevel());
      NYX_TRACE(0, "*** WARNING *** Will try to load " << currentName << "." << file.extension << " instead...");
      // The requester of the old name is passed on, so that a miss of the replacement can still
      // tell which package asked.
      _queues.AddPackageToBeProcessed(currentName, _queues.requesterOf(file.name).view());
      return S_OK;
    }
    if (file.name == kProductPackage) {
      NYX_TRACE(1, "--- INFO --- " << describeMiss(file));
      return S_OK;
    }

    // A miss in directories that the caller chose says nothing about the default search, so it is
    // not recorded.
    if (_options.directories.empty()) _finder.rememberMissing(file.name);
    // The finding names the first entry of the queue as the package concerned, not the direct
    // requester. It is logged even when the load then goes on with a warning.
    if (_options.buildTimeMode && _round == 1) {
      QAVUnicodeString firstEntry;
      _queues.GetPackageToBeProcessed(1, firstEntry);
      _dictionary.logCheckError("PackageNotFound", "Package " + NyxDicFileName::parse(firstEntry).name, file.name);
    }
    // After the first round a miss never fails the load, whatever the option says.
    if (!_options.errorIfNotFound || _round > 1) {
      NYX_TRACE(0, "--- WARNING --- " << describeMiss(file));
      return S_OK;
    }
    NYX_TRACE(2, describeMiss(file));
    // Quiet misses lose only the error line; the load fails all the same.
    if (!_finder.missesAreQuiet()) reportMiss(file, wasSearched);
    // Static, so the three call stacks are shared by all loads and not granted to each.
    static int callStacksLeft = 3;
    if (callStacksLeft > 0) {
      --callStacksLeft;
      NYX_CALL_STACK();
    }
    return E_FAIL;
  }

  /// The one line, whatever the trace level, that tells why the load fails.
  void reportMiss(const NyxDicFileName& file, bool wasSearched) const {
    const QAVUnicodeString requester = _queues.requesterOf(file.name);
    const QAVUnicodeString asker =
        requester.empty() ? "asked for by the caller" : "used by Package '" + requester + "'";
    NYX_ERROR("Could not load Package '" << file.name << "', " << asker << ": " << whereMissing(file, wasSearched));
  }

  QAVUnicodeString whereMissing(const NyxDicFileName& file, bool wasSearched) const {
    // A directory that the caller names may also be one that the search falls back on.
    QAVListValQAVUnicodeString directories;
    for (QAVUnicodeString& directory : QAVSplitPathList(
             _options.directories.empty() ? _finder.searchList()
                                          : _finder.searchList(_dictionary.getReleaseLevel(), _options.directories))) {
      // Locate gives 0 for a directory that is not in the list yet. The places a, b, a are thus
      // reported as a and b, in search order.
      if (directories.Locate(directory) == 0) directories.Append(std::move(directory));
    }
    const QAVUnicodeString places = concatNameList(directories);
    // Answered before the test for an empty list, because no directory was looked into for such a
    // name.
    if (!wasSearched) return "its name would lead out of '" + places + "'";
    if (places.empty()) {
      const QAVUnicodeString reason = "there is no directory to look in";
      return _dictionary.paths().dictionaryPath().empty() ? reason + ": " + kNoDictionaryPath : reason;
    }
    return "no file " + file.text() + " in '" + places + "'";
  }

  QAVUnicodeString describeMiss(const NyxDicFileName& file) const {
    const QAVUnicodeString from = _options.directories.empty() ? "" : "from '" + _options.directories + "' ";
    return "Could not find '" + file.text() + "' to load " + from + "for code level '" + _dictionary.getReleaseLevel() +
           "'";
  }

  NyxDictionary& _dictionary;
  NyxDicPackageFinder& _finder;
  NyxDicLoadTransaction& _transaction;
  // Only a reference: the options must outlive this object. They do, as the entry function's
  // temporary lasts until loadOrUndo has returned.
  const Options& _options;
  // Must stay declared before `_queues` and `_reader`: members are initialised in the order of
  // declaration, and both are built from the handler.
  const QAVRef<NyxDicXMLSAX2Handler> _handler;
  NyxDicPackageQueues& _queues;
  NyxDicPackageFileReader _reader;
  // The caller's names, the check error for a miss and the option to fail on a miss all depend on
  // this still being 1.
  int _round = 1;
};

/// The findings are check errors: none fails the load.
void checkDeclarations(const NyxDictionary& dictionary, const NyxDicLoadTransaction::Packages& packages) {
  if (NyxDicEnvVarMgr::getInstance().rememberCheckBuildTime()) {
    NYX_TRACE(0, "Now proceeding to PLM declarations checks:...");
    for (const auto& [name, source] : packages) {
      // A package that is not to be checked and one that the dictionary does not find both give
      // null here and are passed over.
      NyxDicPackage* package = dictionary.isPackageToBeChecked(name) ? dictionary.findPackage(name) : nullptr;
      if (package && FAILED(package->checkBuildTime()))
        NYX_ERROR("checkBuildTime() failed for Package '" << name << "'");
    }
    return;
  }
  static bool wasSaid = false;
  // The exchange sets the flag and returns its old value, so the notice appears once, however many
  // loads follow.
  if (!std::exchange(wasSaid, true)) {
    NYX_TRACE(0, "--- INFO --- The PLM declarations checks are left to a separate checker, which runs later");
  }
}

// Runs over resolved packages. The first discipline that cannot be created fails the load, which
// then ends without a commit.
HRESULT createDisciplines(const NyxDictionary& dictionary, const NyxDicLoadTransaction::Packages& packages) {
  // Otherwise the walk would read every class of the load, long after its check, only to find none declared so.
  if (!NyxDicGenericClass::isAnyDisciplineDeclared()) return S_OK;
  for (const auto& [name, source] : packages) {
    const NyxDicPackage* package = dictionary.findPackage(name);
    // Passed over without a word here; publishPackages traces the same gap.
    if (!package) continue;
    for (NyxDicObj* type : package->children().genericClasses()) {
      if (FAILED(createDeclaredDiscipline(*nyx_element_cast<NyxDicGenericClass>(type)))) return E_FAIL;
    }
  }
  return S_OK;
}

void publishPackages(const NyxDictionary& dictionary, const NyxDicLoadTransaction::Packages& packages) {
  int position = 0;
  for (const auto& [name, source] : packages) {
    // Counted before the lookup, so a package that is not found keeps its place: the second of
    // five shows as [2/5] either way.
    ++position;
    NyxDicPackage* package = dictionary.findPackage(name);
    if (!package) {
      NYX_TRACE(0, "... [" << position << "/" << packages.size() << "] Oops! I would think that Package '" << name
                           << "' should have been loaded by now !?!");
      continue;
    }
    package->PublishInJyr(false);
    if (dictionary.isIncrementalLoading() && dictionary.isFromFactory()) package->registerInEnvironments();
  }
}

/// What follows once every file has been read.
HRESULT finishLoad(NyxDictionary& dictionary, NyxDicLoadTransaction& transaction, bool buildTimeMode) {
  // Has to come before the references are solved, which would otherwise happen without these
  // packages in the dictionary.
  if (FAILED(dictionary.loadPrereqProcedurePackages())) return NYX_ERROR("Could not load prereq Procedure Packages");
  if (FAILED(dictionary.SolvePendingReferences())) {
    return NYX_ERROR("Could not solve all pending references after XML parsing");
  }
  transaction.resolved();
  const NyxDicLoadTransaction::Packages& packages = transaction.packages();
  if (buildTimeMode) checkDeclarations(dictionary, packages);
  if (FAILED(createDisciplines(dictionary, packages))) return E_FAIL;
  publishPackages(dictionary, packages);
  // A load that read nothing, for instance because the packages were there already, leaves the
  // timestamp alone.
  if (!packages.empty()) dictionary.SetLastModTimestamp();
  return S_OK;
}

// There is no explicit undo. Leaving the function without commit() ends the transaction
// uncommitted, and the promise that a failed load leaves nothing behind rests on that.
HRESULT loadOrUndo(NyxDictionary& dictionary, const QAVUnicodeString& names, const LoadingRounds::Options& options) {
  NyxDicLoadTransaction transaction(dictionary);
  // The rounds are a temporary that ends with this statement, so their hold on the handler and the
  // reader is gone before finishLoad. Only the transaction carries the result on.
  HRESULT rc = LoadingRounds(dictionary, transaction, options).run(parseNameList(names));
  if (SUCCEEDED(rc)) rc = finishLoad(dictionary, transaction, options.buildTimeMode);
  if (FAILED(rc)) {
    NYX_TRACE(0, "*** An error was encountered while loading the Dictionary");
    return E_FAIL;
  }
  transaction.commit();
  // Packages read from directories that the caller named are not marked, even when the
  // dictionary's own source is the cache.
  if (options.directories.empty() && dictionary.packageFinder().source() == NyxDicLoadSource::Cache) {
    for (const auto& [name, file] : transaction.packages()) {
      if (NyxDicPackage* package = dictionary.findPackage(name)) package->setFromServer();
    }
  }
  return S_OK;
}

// Also runs after a failed load. With 120 packages before and 123 now, the trace ends in ", 3
// Packages have just been added".
void tracePackageCount(const NyxDictionary& dictionary, int countBefore) {
  const int count = dictionary.packages().Size();
  if (dictionary.isFromFactory()) {
    NYX_TRACE(1, "fromFactory_=true, total nb of loaded Packages="
                     << count
                     << (count == countBefore
                             ? ""
                             : ", " + std::to_string(count - countBefore) + " Packages have just been added"));
  }

  constexpr int kMostPackagesWhenIncremental = 500;
  static bool wasWarned = false;
  // The exchange stands last, so the flag is used up only when the other conditions hold. A count
  // of 500 stays silent; 501 warns.
  if (dictionary.isIncrementalLoading() && dictionary.isMetadataLoadedFromCache() &&
      count > kMostPackagesWhenIncremental && !std::exchange(wasWarned, true)) {
    NYX_TRACE(
        0, "--- WARNING --- Incremental Loading from cache is active, but " << count << " Packages are now loaded ?!?");
    NYX_CALL_STACK();
  }
}

}  // namespace

HRESULT WemDicFromXMLSAXReader(NyxDictionary* iDictionary, const QAVUnicodeString& iPackFileName,
                               const QAVUnicodeString& iDirNames, unsigned char iErrorIfNotFound,
                               unsigned char buildTimeMode, int processComments) {
  static unsigned callCount = 0;
  // A local copy, so the closing trace shows this call's own number even if other calls have begun
  // meanwhile.
  const unsigned call = ++callCount;
  // Returns before the START entry is written, so no START stays without its closing entry.
  if (!iDictionary || iPackFileName.empty()) {
    QAVError::QAVCleanLastError();
    return NYX_ERROR("Invalid input parameters.");
  }

  const QAVUnicodeString event = "WemDicFromXMLSAXReader(" + iPackFileName + ")";
  iDictionary->AddAbendInfo("START: " + event, /*persistent=*/false);
  const int countBefore = iDictionary->packages().Size();

  const HRESULT rc =
      loadOrUndo(*iDictionary, iPackFileName, {iDirNames, iErrorIfNotFound != 0, buildTimeMode != 0, processComments});

  tracePackageCount(*iDictionary, countBefore);
  // The closing entry persists only after a failure, unlike the START entry, which never does.
  iDictionary->AddAbendInfo((FAILED(rc) ? "FAILED: " : "SUCCEEDED: ") + event, /*persistent=*/FAILED(rc));
  // Done whatever the result, so a caller has to go by the return code.
  QAVError::QAVCleanLastError();
  NYX_TRACE(2, _EXIT << "call " << call << (FAILED(rc) ? ", rc=KO" : ", rc=OK"));
  return rc;
}
