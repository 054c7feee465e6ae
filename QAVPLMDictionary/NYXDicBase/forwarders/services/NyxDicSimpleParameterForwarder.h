#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicSimpleParameter.h"

/// Passes the operations of WEMIDicSimpleParameter on to an implementation object.
template <class Interface, class Impl>
class NyxDicSimpleParameterForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMaxLength(int* length) override { NYX_FORWARD(GetMaxLength(length)); }
  HRESULT SetMaxLength(int length) override { NYX_FORWARD(SetMaxLength(length)); }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { NYX_FORWARD(SetPrimitive(primitive)); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { NYX_FORWARD(GetPrimitive(primitive)); }
};
