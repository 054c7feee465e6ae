#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnum.h"

/// Passes the operations of WEMIDicEnum on to an implementation object.
template <class Interface, class Impl>
class NyxDicEnumForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateEnumValue(const QAVString* name, int value) override {
    return this->impl().CreateEnumValue(name, value);
  }
  HRESULT GetEnumValue(const QAVString* name, int* value) override { return this->impl().GetEnumValue(name, value); }
  HRESULT RemoveEnumValue(const QAVString* name) override { return this->impl().RemoveEnumValue(name); }
  HRESULT GetEnumValues(QAVListValQAVString* names) override { return this->impl().GetEnumValues(names); }
  HRESULT CreateEnumerator(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnumerator** created) override {
    return this->impl().CreateEnumerator(name, uuid, created);
  }
  HRESULT GetEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator) override {
    return this->impl().GetEnumerator(name, enumerator);
  }
  HRESULT RemoveEnumerator(const QAVString* name) override { return this->impl().RemoveEnumerator(name); }
  HRESULT GetEnumerators(QAVListPtrIUnknown* enumerators) override { return this->impl().GetEnumerators(enumerators); }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { return this->impl().SetPrimitive(primitive); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { return this->impl().GetPrimitive(primitive); }
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) override {
    return this->impl().SetCustomerExposition(exposition);
  }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    return this->impl().IsExposedForPurpose(purpose, exposed);
  }
};
