#pragma once

#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicProvider_ABC.h"

/// A provider that fills the dictionary it is given, and creates none.
class NyxDicProvider : public NyxDicProvider_ABC {
 public:
  /// An error line, and `E_FAIL`.
  HRESULT create() final;
};
