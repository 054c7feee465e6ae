#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminCacheDraft.h"

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVFileSystem.h"

NyxDicAdminCacheDraft::~NyxDicAdminCacheDraft() {
  if (_file) {
    _file.reset();
    QAVDeleteFile(_temporaryPath);
  }
  if (_holdsLock) _lock.release(NyxDicCacheLock::kAdminTries);
}

HRESULT NyxDicAdminCacheDraft::open() {
  _holdsLock = SUCCEEDED(_lock.take(NyxDicCacheLock::kAdminTries));
  if (!_holdsLock) return NYX_ERROR("Admin cache construction is already in progress");
  _temporaryPath = _dictionary.cacheIdentity().newTemporaryPath();
  if (_file.emplace(_temporaryPath, NyxDicFile::Create).isOpen()) return S_OK;
  _file.reset();
  return NYX_ERROR("Could not open file '" << _temporaryPath << "'");
}

HRESULT NyxDicAdminCacheDraft::commit() {
  const HRESULT written = _file->write(_text.finish());
  if (FAILED(_file->close()) || FAILED(written))
    return NYX_ERROR("Failed to write into file '" << _temporaryPath << "'");

  const QAVUnicodeString path = _dictionary.getAdminStreamCachePath();
  if (FAILED(QAVRenameFile(_temporaryPath, path))) {
    return NYX_ERROR("Failed to rename cache file '" << _temporaryPath << "' into '" << path << "'");
  }
  _file.reset();
  _dictionary.deleteObsoleteStreamCache(WEMDicCACHETYPE_ADMIN, path);
  return S_OK;
}
