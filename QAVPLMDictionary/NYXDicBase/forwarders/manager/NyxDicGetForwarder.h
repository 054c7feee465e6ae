#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicGet.h"

/// Passes the operations of WEMIDicGet on to an implementation object.
template <class Interface, class Impl>
class NyxDicGetForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT Get(WEMIDicMgr_var& manager, WEMIDicStream& stream) override { return this->impl().Get(manager, stream); }
  HRESULT Get(WEMIDicMgr_var& manager) override { return this->impl().Get(manager); }
  HRESULT Get(WEMIDicMgr** manager) override { return this->impl().Get(manager); }
};
