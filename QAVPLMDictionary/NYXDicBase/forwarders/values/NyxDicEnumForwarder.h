#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnum.h"

/// Passes the operations of WEMIDicEnum on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateEnumValue(const QAVString* name, int value) override { NYX_FORWARD(CreateEnumValue(name, value)); }
  HRESULT GetEnumValue(const QAVString* name, int* value) override { NYX_FORWARD(GetEnumValue(name, value)); }
  HRESULT RemoveEnumValue(const QAVString* name) override { NYX_FORWARD(RemoveEnumValue(name)); }
  HRESULT GetEnumValues(QAVListValQAVString* names) override { NYX_FORWARD(GetEnumValues(names)); }
  HRESULT CreateEnumerator(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnumerator** created) override {
    NYX_FORWARD(CreateEnumerator(name, uuid, created));
  }
  HRESULT GetEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator) override {
    NYX_FORWARD(GetEnumerator(name, enumerator));
  }
  HRESULT RemoveEnumerator(const QAVString* name) override { NYX_FORWARD(RemoveEnumerator(name)); }
  HRESULT GetEnumerators(QAVListPtrIUnknown* enumerators) override { NYX_FORWARD(GetEnumerators(enumerators)); }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { NYX_FORWARD(SetPrimitive(primitive)); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { NYX_FORWARD(GetPrimitive(primitive)); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    NYX_FORWARD(SetCustomerExposition(exposition));
  }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    NYX_FORWARD(IsExposedForPurpose(purpose, exposed));
  }
};
