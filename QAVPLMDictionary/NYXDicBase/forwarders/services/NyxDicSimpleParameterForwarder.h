#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicSimpleParameter.h"

/// Passes the operations of WEMIDicSimpleParameter on to an implementation object.
template <class Interface, class Impl>
class NyxDicSimpleParameterForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMaxLength(int* length) override { return this->impl().GetMaxLength(length); }
  HRESULT SetMaxLength(int length) override { return this->impl().SetMaxLength(length); }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { return this->impl().SetPrimitive(primitive); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { return this->impl().GetPrimitive(primitive); }
};
