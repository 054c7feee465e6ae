#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheCleaner.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVError.h"
#include "platform/system/QAVFile.h"
#include "platform/system/QAVFileSystem.h"
#include "platform/system/QAVPath.h"
#include "platform/system/QAVProcess.h"
#include "platform/system/QAVTime.h"

namespace {

constexpr unsigned kMillisecondsBetweenTries = 500;
constexpr std::uint32_t kLockLifetimeInSeconds = 300;

std::uint32_t lockClock() { return static_cast<std::uint32_t>(QAVGetCurrentTime()); }

/// Takes the next token off the text. One that is no number counts as 0.
std::uint32_t takeLockNumber(std::string_view& text) {
  const std::string_view token = text.substr(0, text.find_first_of(";\n"));
  text.remove_prefix(std::min(token.size() + 1, text.size()));
  std::uint32_t number = 0;
  std::from_chars(token.data(), token.data() + token.size(), number);
  return number;
}

/// The lock files that this process holds, each with the time of taking that it wrote into it. It outlives the
/// dictionaries, whose destruction at exit may still release a lock.
std::map<std::string, std::uint32_t>& locksHeldHere() {
  static auto* const held = new std::map<std::string, std::uint32_t>;
  return *held;
}

/// The path and the system's reason for the failure that this thread met last.
QAVUnicodeString lastFailureOn(const QAVUnicodeString& path) {
  const QAVRef<QAVError> failure = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(E_FAIL));
  return failure ? failure->GetNLSDiagnostic() : path;
}

std::optional<std::uint32_t> heldSince(const QAVUnicodeString& path) {
  const auto held = locksHeldHere().find(path.str());
  if (held == locksHeldHere().end()) return std::nullopt;
  return held->second;
}

}  // namespace

/// The lock file, open for the time of one attempt.
class NyxDicCacheLock::File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(); }

  bool open(const QAVUnicodeString& path, const char* mode) {
    _path = path;
    _isWritable = std::string_view(mode) != "r";
    if (SUCCEEDED(QAVFOpen(path, mode, &_descriptor))) return true;
    // Taken here, so that no later failure of this thread is told with it.
    _failure = lastFailureOn(path);
    return false;
  }
  bool isOpen() const { return _descriptor != 0; }
  bool isWritable() const { return _isWritable; }
  /// The path and the system's reason, after a failed `open` or `rewrite`.
  const QAVUnicodeString& whyFailed() const { return _failure; }
  bool close() { return _descriptor != 0 && SUCCEEDED(QAVFClose(std::exchange(_descriptor, 0))); }

  /// Keeps every other process from reading until the file is closed. Nothing while another one does so.
  std::optional<std::string> readExclusively() {
    constexpr std::size_t kLongestContent = 47;
    std::array<char, kLongestContent> buffer{};
    std::size_t size = 0;
    if (FAILED(QAVFLock(_descriptor)) || FAILED(QAVFRead(_descriptor, buffer.data(), buffer.size(), &size)))
      return std::nullopt;
    return std::string(buffer.data(), size);
  }

  /// The file stays open when the content did not reach it.
  bool rewrite(std::string_view content) {
    if (FAILED(QAVFTruncate(_descriptor, 0)) || FAILED(QAVFWrite(_descriptor, content)) ||
        FAILED(QAVFFlush(_descriptor))) {
      _failure = lastFailureOn(_path);
      return false;
    }
    return close();
  }

 private:
  unsigned _descriptor = 0;
  bool _isWritable = false;
  QAVUnicodeString _path;
  QAVUnicodeString _failure;
};

struct NyxDicCacheLock::Owner {
  enum class State { Nobody, ThisProcess, Alive, Stale };

  /// `heldSince` is the time of taking that this process wrote, while it holds the lock.
  Owner(std::string_view content, std::optional<std::uint32_t> heldSince)
      : processId(takeLockNumber(content)), since(takeLockNumber(content)) {
    if (processId == 0) return;
    if (processId == QAVGetProcessId()) {
      // Ids repeat: a lock of this id that this process did not take was left by a dead process that had it.
      state = heldSince == since ? State::ThisProcess : State::Stale;
      return;
    }
    // The age is unsigned: a time in the future is very old.
    const bool isAlive = QAVSysIsProcessAlive(processId) && lockClock() - since < kLockLifetimeInSeconds;
    state = isAlive ? State::Alive : State::Stale;
  }

  std::uint32_t processId;
  std::uint32_t since;
  State state = State::Nobody;
};

NyxDicCacheLock::NyxDicCacheLock(NyxDictionary& dictionary, WEMDicCACHETYPE kind)
    : _dictionary(dictionary),
      _kind(kind),
      _fileName(dictionary.cacheIdentity().lockFileName(kind)),
      _path(QAVMakePath(dictionary.getCacheDirectory(), _fileName)) {}

HRESULT NyxDicCacheLock::take(unsigned tries) { return noteIfGivenUp(repeat(&NyxDicCacheLock::tryToTake, tries)); }

HRESULT NyxDicCacheLock::release(unsigned tries) { return repeat(&NyxDicCacheLock::tryToRelease, tries); }

HRESULT NyxDicCacheLock::waitUntilFree(unsigned tries) {
  return noteIfGivenUp(repeat(&NyxDicCacheLock::testIfFree, tries));
}

HRESULT NyxDicCacheLock::repeat(HRESULT (NyxDicCacheLock::*attempt)(), unsigned tries) {
  HRESULT rc = E_FAIL;
  _isHopeless = false;
  for (unsigned made = 0; made < tries && FAILED(rc) && !_isHopeless; ++made) {
    if (made > 0) QAVSleep(kMillisecondsBetweenTries);
    rc = (this->*attempt)();
  }
  return rc;
}

HRESULT NyxDicCacheLock::noteIfGivenUp(HRESULT result) {
  if (FAILED(result) && !_isHopeless) {
    _dictionary.AddAbendInfo(
        QAVUnicodeString(cacheKindName(_kind)) +
            " cache construction is unexpectedly already/still in progress: clean the entire cache ? ",
        /*persistent=*/true);
  }
  return result;
}

/// Reads the owner, and deletes the cache that a stale one has left.
std::optional<NyxDicCacheLock::Owner> NyxDicCacheLock::examine(File& file) {
  const std::optional<std::string> content = file.readExclusively();
  if (!content) {
    NYX_TRACE(3, _fileName << " can't be read... try again...");
    return std::nullopt;
  }
  const Owner owner(*content, heldSince(_path));
  if (owner.state != Owner::State::Stale) return owner;

  if (_kind == WEMDicCACHETYPE_METADATA) {
    NYX_TRACE(0, "calling cleanupMetadataCache() to delete presumably corrupted metadata cache...");
    _dictionary.cleanupMetadataCache();
  } else {
    NYX_TRACE(0, "calling cleanupAdminCache()to delete presumably corrupted admin cache...");
    _dictionary.cleanupAdminCache();
  }
  return owner;
}

bool NyxDicCacheLock::keepsCorruptCache(const Owner& owner) {
  if (owner.state != Owner::State::Stale) return false;
  const QAVListValQAVUnicodeString remains =
      NyxDicCacheCleaner(_dictionary.cacheIdentity()).remainsOfCurrentCache(_kind);
  if (remains.empty()) return false;
  _isHopeless = true;
  NYX_ERROR("Could not delete the presumably corrupted "
            << cacheKindName(_kind)
            << " cache, which is therefore neither read nor built again: " << concatNameList(remains));
  return true;
}

HRESULT NyxDicCacheLock::tryToTake() {
  File file;
  if (!file.open(_path, "r+") && !file.open(_path, "w+x")) {
    // Only a file that is there can be another process's: nothing else gets better by waiting.
    QAVFileInfo info;
    const bool exists = SUCCEEDED(QAVGetFileInfo(_path, &info));
    if (!exists || info.isDirectory) {
      _isHopeless = true;
      return NYX_ERROR("Could not create the " << cacheKindName(_kind) << " cache lock file: "
                                               << (exists ? _path + ": Is a directory" : file.whyFailed()));
    }
    // Another user's file, which this one may still read.
    if (!file.open(_path, "r")) {
      NYX_TRACE(3, _fileName << " opened by another process... try later...");
      return E_FAIL;
    }
  }
  const std::optional<Owner> owner = examine(file);
  if (!owner || keepsCorruptCache(*owner)) return E_FAIL;
  if (owner->state == Owner::State::Alive) {
    NYX_TRACE(3, _fileName << " owned by the process " << owner->processId << " since " << owner->since);
    return E_FAIL;
  }
  return file.isWritable() ? writeOwner(file, *owner) : takeOver(file);
}

HRESULT NyxDicCacheLock::takeOver(File& file) {
  // The file is still locked, so that nobody believes what it says meanwhile.
  if (FAILED(QAVDeleteFile(_path))) {
    _isHopeless = true;
    return NYX_ERROR("Could not take over the "
                     << cacheKindName(_kind)
                     << " cache lock file, which this user can neither write nor delete: " << lastFailureOn(_path));
  }
  file.close();
  File ownFile;
  if (!ownFile.open(_path, "w+x")) {
    NYX_TRACE(3, _fileName << " opened by another process... try later...");
    return E_FAIL;
  }
  const std::optional<Owner> owner = examine(ownFile);
  return owner ? writeOwner(ownFile, *owner) : E_FAIL;
}

HRESULT NyxDicCacheLock::writeOwner(File& file, const Owner& owner) {
  const unsigned self = QAVGetProcessId();
  const std::uint32_t now = lockClock();
  if (!file.rewrite(std::to_string(self) + ";" + std::to_string(now) + "\n")) {
    if (file.isOpen()) {
      // A full disk, or a file size limit: nothing gets better by waiting. What was begun would name an owner that is
      // not there, and goes while the file is still locked.
      _isHopeless = true;
      NYX_ERROR("Could not write the " << cacheKindName(_kind) << " cache lock file: " << file.whyFailed());
      QAVDeleteFile(_path);
      return E_FAIL;
    }
    NYX_TRACE(3, _fileName << " still locked by the process " << owner.processId << " since " << owner.since
                           << "... It can't be locked by our process " << self << " at " << now << "... retry");
    return E_FAIL;
  }
  NYX_TRACE(3, _fileName << " now locked by our process " << self << " at " << now << ", taken away from "
                         << owner.processId << " owner since " << owner.since);
  locksHeldHere()[_path.str()] = now;
  return S_OK;
}

HRESULT NyxDicCacheLock::tryToRelease() {
  File file;
  if (!file.open(_path, "r")) {
    NYX_TRACE(3, _fileName << " should exist.");
    locksHeldHere().erase(_path.str());
    return S_FALSE;
  }
  const std::optional<Owner> owner = examine(file);
  if (!owner) return E_FAIL;
  if (owner->state != Owner::State::ThisProcess) {
    NYX_TRACE(3, _fileName << " stolen by another process " << owner->processId << " at " << owner->since
                           << " and not our process " << QAVGetProcessId());
    locksHeldHere().erase(_path.str());
    return S_FALSE;
  }
  NYX_TRACE(3, _fileName << " released by our process " << owner->processId);
  const HRESULT rc = QAVDeleteFile(_path);
  if (SUCCEEDED(rc)) locksHeldHere().erase(_path.str());
  return rc;
}

HRESULT NyxDicCacheLock::testIfFree() {
  File file;
  if (!file.open(_path, "r")) {
    NYX_TRACE(3, _fileName << " do not exist.");
    return S_OK;
  }
  const std::optional<Owner> owner = examine(file);
  if (!owner || keepsCorruptCache(*owner)) return E_FAIL;
  if (owner->state == Owner::State::ThisProcess || owner->state == Owner::State::Alive) {
    NYX_TRACE(3, _fileName << " locked by the process " << owner->processId << " at " << owner->since
                           << " - our process is " << QAVGetProcessId() << "... Wait again...");
    return E_FAIL;
  }
  NYX_TRACE(3, _fileName << " released by process " << owner->processId << " owner since " << owner->since);
  return S_OK;
}
