#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/LoadingEnumerations.h"
#include "platform/collections/QAVLists.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicCacheIdentity;

/// Deletes caches of the current server that are out of date or cannot be trusted. It touches no lock file, and nothing
/// outside the cache directory. What cannot be deleted is reported and stays for the next time.
class NyxDicCacheCleaner {
 public:
  explicit NyxDicCacheCleaner(const NyxDicCacheIdentity& identity) : _identity(identity) {}

  /// Deletes the caches of that kind, except the current one and that at `pathToKeep`, which may be empty. Only the
  /// files of this server are looked at (`NyxDicCacheIdentity::isFileOfServer`).
  HRESULT deleteObsoleteStreamCache(WEMDicCACHETYPE kind, const QAVUnicodeString& pathToKeep) const;

  /// These delete the current cache. `S_FALSE` when a part of it could not be deleted, or did not exist.
  HRESULT cleanupMetadataCache() const;
  HRESULT cleanupAdminCache() const;

  /// What of the current cache is there, of what these cleanups delete: after one, what it could not delete.
  QAVListValQAVUnicodeString remainsOfCurrentCache(WEMDicCACHETYPE kind) const;

 private:
  const NyxDicCacheIdentity& _identity;
};
