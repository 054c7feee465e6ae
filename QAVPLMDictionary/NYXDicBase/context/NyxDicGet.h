#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// The component behind `NYXDictionaryFactory`: it chooses the provider. It can be created by name, and answers
/// `WEMIDicGet`.
class NyxDicGet final : public QAVBaseUnknown {
  QAV_DECLARE_CLASS(NyxDicGet, QAVBaseUnknown);

  /// A failure leaves the handle as it is.
  HRESULT Get(WEMIDicMgr_var& oMgr, WEMIDicStream& iStream);
  HRESULT Get(WEMIDicMgr_var& oMgr);
  /// Uses no provider: the same as `GetWEMIDicMgr`.
  HRESULT Get(WEMIDicMgr** oMgr);
};
