#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/component/HRESULT.h"

class NyxDictionary;

/// What fills a dictionary in factory mode. The process context lets one provider do so, once.
class NyxDicProvider_ABC : public NyxDicNonCopyable {
 public:
  virtual HRESULT create() = 0;
  /// What was loaded before a failure stays.
  virtual HRESULT load(NyxDictionary& dictionary) = 0;
};
