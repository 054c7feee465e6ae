#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElementH.h"

/// Passes the operations of WEMIDicElementH on to an implementation object.
template <class Interface, class Impl>
class NyxDicElementHForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT GetType(WEMDicTYPE* kind) override { return this->impl().GetType(kind); }
  QAVUuid getUuid() override { return this->impl().getUuid(); }
  NyxDicIdentificator getName() override { return this->impl().getName(); }
};
