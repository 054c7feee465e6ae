#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathType.h"

/// Passes the operations of WEMIDicPathType on to an implementation object.
template <class Interface, class Impl>
class NyxDicPathTypeForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  HRESULT GetPathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                 QAVUnicodeString& category) const override {
    return this->impl().GetPathCharacteristics(pathTypeName, role, category);
  }
  unsigned char IsMultivaluated() const override { return this->impl().IsMultivaluated(); }
  unsigned char IsAdaptativeToMinor() const override { return this->impl().IsAdaptativeToMinor(); }
  unsigned char IsRerouteOnEffectivity() const override { return this->impl().IsRerouteOnEffectivity(); }
  HRESULT GetSynchroSensitivity(WEMDicSYNCHROSENSITIVITY& sensitivity) const override {
    return this->impl().GetSynchroSensitivity(sensitivity);
  }
  HRESULT GetOrientation(WEMDicORIENTATION& orientation) const override {
    return this->impl().GetOrientation(orientation);
  }
  HRESULT GetProtection(WEMDicPROTECTION& protection) const override { return this->impl().GetProtection(protection); }
};
