#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminCacheDraft.h"

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicAdminCacheDraft::~NyxDicAdminCacheDraft() {
  _file.discard();
  if (_holdsLock) _lock.release(NyxDicCacheLock::kAdminTries);
}

HRESULT NyxDicAdminCacheDraft::open() {
  _holdsLock = SUCCEEDED(_lock.take(NyxDicCacheLock::kAdminTries));
  if (!_holdsLock) {
    return _lock.couldNotBeCreated() ? E_FAIL : NYX_ERROR("Admin cache construction is already in progress");
  }
  const QAVUnicodeString draftPath = NyxDicCacheFile::draftPathOf(_dictionary.cacheIdentity().unnamedAdminCachePath());
  return SUCCEEDED(_file.openDraft(draftPath)) ? S_OK : NYX_ERROR("Could not open file '" << draftPath << "'");
}

HRESULT NyxDicAdminCacheDraft::commit() {
  const QAVUnicodeString path = _dictionary.getAdminStreamCachePath();
  _file.write(_text.finish());
  if (FAILED(_file.closeAs(path))) return E_FAIL;
  _dictionary.deleteObsoleteStreamCache(WEMDicCACHETYPE_ADMIN, path);
  return S_OK;
}
