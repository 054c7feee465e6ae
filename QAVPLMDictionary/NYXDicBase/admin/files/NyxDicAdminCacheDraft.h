#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminCacheText.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheLock.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"

/// An administration cache under construction: the lock, the temporary file, and the text that goes into it in one
/// piece. However it ends, it leaves neither the lock nor the temporary file behind.
class NyxDicAdminCacheDraft : public NyxDicNonCopyable {
 public:
  explicit NyxDicAdminCacheDraft(NyxDictionary& dictionary)
      : _dictionary(dictionary), _lock(dictionary, WEMDicCACHETYPE_ADMIN) {}
  ~NyxDicAdminCacheDraft() override;

  HRESULT open();
  NyxDicAdminCacheText& text() { return _text; }
  /// Makes it the cache of the dictionary's administration cache id, and deletes the older ones. After a failure the
  /// existing caches are as they were.
  HRESULT commit();

 private:
  NyxDictionary& _dictionary;
  NyxDicCacheLock _lock;
  bool _holdsLock = false;
  NyxDicCacheFile _file;
  NyxDicAdminCacheText _text;
};
