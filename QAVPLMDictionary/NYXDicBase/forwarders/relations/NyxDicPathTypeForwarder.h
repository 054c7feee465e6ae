#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathType.h"

/// Passes the operations of WEMIDicPathType on to an implementation object.
template <class Interface, class Impl>
class NyxDicPathTypeForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  HRESULT GetPathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                 QAVUnicodeString& category) const override {
    NYX_FORWARD(GetPathCharacteristics(pathTypeName, role, category));
  }
  unsigned char IsMultivaluated() const override { NYX_FORWARD_VALUE(IsMultivaluated()); }
  unsigned char IsAdaptativeToMinor() const override { NYX_FORWARD_VALUE(IsAdaptativeToMinor()); }
  unsigned char IsRerouteOnEffectivity() const override { NYX_FORWARD_VALUE(IsRerouteOnEffectivity()); }
  HRESULT GetSynchroSensitivity(WEMDicSYNCHROSENSITIVITY& sensitivity) const override {
    NYX_FORWARD(GetSynchroSensitivity(sensitivity));
  }
  HRESULT GetOrientation(WEMDicORIENTATION& orientation) const override { NYX_FORWARD(GetOrientation(orientation)); }
  HRESULT GetProtection(WEMDicPROTECTION& protection) const override { NYX_FORWARD(GetProtection(protection)); }
};
