#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// The component through which the factory obtains a loaded manager.
class WEMIDicGet : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicGet, QAVBaseUnknown, "{8BA70B98-4DB2-0000-0280-030C2E000000}");

  /// The manager, loaded from the caller's stream.
  virtual HRESULT Get(WEMIDicMgr_var& manager, WEMIDicStream& stream) = 0;
  /// The manager, loaded from files.
  virtual HRESULT Get(WEMIDicMgr_var& manager) = 0;
  /// The manager as GetWEMIDicMgr gives it: nothing is loaded.
  virtual HRESULT Get(WEMIDicMgr** manager) = 0;
};

inline constexpr const IID& IID_WEMIDicGet = WEMIDicGet::interfaceId;
