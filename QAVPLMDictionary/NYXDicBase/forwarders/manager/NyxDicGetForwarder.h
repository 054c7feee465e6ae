#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicGet.h"

/// Passes the operations of WEMIDicGet on to an implementation object.
template <class Interface, class Impl>
class NyxDicGetForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT Get(WEMIDicMgr_var& manager, WEMIDicStream& stream) override { NYX_FORWARD(Get(manager, stream)); }
  HRESULT Get(WEMIDicMgr_var& manager) override { NYX_FORWARD(Get(manager)); }
  HRESULT Get(WEMIDicMgr** manager) override { NYX_FORWARD(Get(manager)); }
};
