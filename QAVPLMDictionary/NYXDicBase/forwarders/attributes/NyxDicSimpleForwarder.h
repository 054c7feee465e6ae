#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicAttributeForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"

/// Passes the operations of WEMIDicSimple on to an implementation object.
template <class Interface, class Impl>
class NyxDicSimpleForwarder : public NyxDicAttributeForwarder<Interface, Impl> {
 public:
  using NyxDicAttributeForwarder<Interface, Impl>::GetNLSTag;
  using NyxDicAttributeForwarder<Interface, Impl>::GetNLSValue;

  WEMDicPRIMITIVEType GetPrimitiveType() override { return this->impl().GetPrimitiveType(); }
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) override {
    return this->impl().GetAuthorizedValues(values, translated);
  }
  HRESULT GetMagnitude(QAVUnicodeString* magnitude) override { return this->impl().GetMagnitude(magnitude); }
  HRESULT GetPLMImpacting(unsigned char* impacting) override { return this->impl().GetPLMImpacting(impacting); }
  HRESULT IsEnumeration(unsigned char* isEnumeration) override { return this->impl().IsEnumeration(isEnumeration); }
  HRESULT GetDefaultValue(QAVUnicodeString& value, int* index) override {
    return this->impl().GetDefaultValue(value, index);
  }
  unsigned char HasDefaultValue() override { return this->impl().HasDefaultValue(); }
  unsigned char IsExtendedEnterprise() override { return this->impl().IsExtendedEnterprise(); }
  unsigned char IsCollaborativeDesign() override { return this->impl().IsCollaborativeDesign(); }
  HRESULT IsResetOnNewVersion() override { return this->impl().IsResetOnNewVersion(); }
  HRESULT IsResetOnCloning() override { return this->impl().IsResetOnCloning(); }
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const override {
    return this->impl().GetNLSTag(tag, context);
  }
  HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) override {
    return this->impl().GetNLSValue(label, context);
  }
  HRESULT GetRange(WEMIDicRange** range) override { return this->impl().GetRange(range); }
  unsigned char IsFaceted() const override { return this->impl().IsFaceted(); }
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() override { return this->impl().GetCustoUserAccess(); }
  WEMDicSETONLYONCE GetSetOnlyOnceStatus() override { return this->impl().GetSetOnlyOnceStatus(); }
  unsigned char IsGlobal() const override { return this->impl().IsGlobal(); }
  QAVUnicodeString AttributeNameForDML() override { return this->impl().AttributeNameForDML(); }
  QAVUnicodeString AttributeNameForDML_PLMQL() override { return this->impl().AttributeNameForDML_PLMQL(); }
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) override {
    return this->impl().SetAuthorizedValues(values);
  }
  HRESULT SetExtendedEnterprise(unsigned char extended) override {
    return this->impl().SetExtendedEnterprise(extended);
  }
  HRESULT SetPLMImpacting(unsigned char impacting) override { return this->impl().SetPLMImpacting(impacting); }
  HRESULT SetDefaultValue(const QAVUnicodeString& value) override { return this->impl().SetDefaultValue(value); }
  HRESULT SetDefaultValueEnumerator(const WEMIDicEnumerator* enumerator) override {
    return this->impl().SetDefaultValueEnumerator(enumerator);
  }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { return this->impl().SetPrimitive(primitive); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { return this->impl().GetPrimitive(primitive); }
  HRESULT GetResetValue(QAVUnicodeString& value) override { return this->impl().GetResetValue(value); }
  unsigned char HasResetValue() override { return this->impl().HasResetValue(); }
  unsigned char IsMultiLine() const override { return this->impl().IsMultiLine(); }
  unsigned char IsKeepFormat() const override { return this->impl().IsKeepFormat(); }
  unsigned char HasDefaultDefault() const override { return this->impl().HasDefaultDefault(); }
};
