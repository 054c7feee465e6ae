#pragma once

#include <optional>

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDictionary;

/// The lock file that tells other processes that a cache of the current server is under construction.
///
/// The file holds "<process id>;<seconds>\n". An owner that has died, or has held the lock for five minutes, is stale:
/// whoever meets it deletes the cache. So is a lock that names this process but that this process does not hold: ids
/// repeat, and a dead process that had this one's left it. Reading the file and acting on it happen under the file's
/// advisory lock, so two processes never both take it, and none deletes what another has begun to build.
///
/// Each operation tries up to `tries` times, half a second apart. A lock file that cannot be created, for any reason
/// but another process's file, fails at once with an error line; so does a directory in its place, a lock file whose
/// content cannot be written, and another user's free lock file that this user can neither write nor delete. So does a
/// stale lock whose cache could not be deleted, as one of another user's, in a directory that several users share: that
/// cache is neither read nor built over.
class NyxDicCacheLock {
 public:
  static constexpr unsigned kMetadataTries = 60;
  static constexpr unsigned kAdminTries = 30;

  /// The state is in the file, and in what the process holds: any object of the same kind can release what another
  /// has taken.
  NyxDicCacheLock(NyxDictionary& dictionary, WEMDicCACHETYPE kind);

  /// The process that holds the lock may take it again.
  HRESULT take(unsigned tries);
  /// `S_FALSE` when the file is missing or this process does not hold it.
  HRESULT release(unsigned tries);
  /// Succeeds as soon as no construction is under way. The file of a stale owner stays.
  HRESULT waitUntilFree(unsigned tries);

  /// After a failed `take`: no attempt could have succeeded, as an error line has told, and no other process is
  /// building. The lock file could not be created, or taken over, or written.
  bool couldNotBeCreated() const { return _isHopeless; }

 private:
  class File;
  struct Owner;

  HRESULT repeat(HRESULT (NyxDicCacheLock::*attempt)(), unsigned tries);
  HRESULT noteIfGivenUp(HRESULT result);
  HRESULT tryToTake();
  /// For a lock file that is free, but that this user cannot write.
  HRESULT takeOver(File& file);
  HRESULT writeOwner(File& file, const Owner& owner);
  /// After a stale owner's cache was deleted: what could not be, fails the attempt with an error line.
  bool keepsCorruptCache(const Owner& owner);
  HRESULT tryToRelease();
  HRESULT testIfFree();
  std::optional<Owner> examine(File& file);

  NyxDictionary& _dictionary;
  const WEMDicCACHETYPE _kind;
  const QAVUnicodeString _fileName;
  const QAVUnicodeString _path;
  /// No further attempt can succeed.
  bool _isHopeless = false;
};
