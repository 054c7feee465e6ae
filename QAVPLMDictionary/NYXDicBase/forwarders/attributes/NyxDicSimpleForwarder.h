#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicAttributeForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"

/// Passes the operations of WEMIDicSimple on to an implementation object.
template <class Interface, class Impl>
class NyxDicSimpleForwarder : public NyxDicAttributeForwarder<Interface, Impl> {
 public:
  using NyxDicAttributeForwarder<Interface, Impl>::GetNLSTag;
  using NyxDicAttributeForwarder<Interface, Impl>::GetNLSValue;

  WEMDicPRIMITIVEType GetPrimitiveType() override { NYX_FORWARD_VALUE(GetPrimitiveType()); }
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) override {
    NYX_FORWARD(GetAuthorizedValues(values, translated));
  }
  HRESULT GetMagnitude(QAVUnicodeString* magnitude) override { NYX_FORWARD(GetMagnitude(magnitude)); }
  HRESULT GetPLMImpacting(unsigned char* impacting) override { NYX_FORWARD(GetPLMImpacting(impacting)); }
  HRESULT IsEnumeration(unsigned char* isEnumeration) override { NYX_FORWARD(IsEnumeration(isEnumeration)); }
  HRESULT GetDefaultValue(QAVUnicodeString& value, int* index) override { NYX_FORWARD(GetDefaultValue(value, index)); }
  unsigned char HasDefaultValue() override { NYX_FORWARD_VALUE(HasDefaultValue()); }
  unsigned char IsExtendedEnterprise() override { NYX_FORWARD_VALUE(IsExtendedEnterprise()); }
  unsigned char IsCollaborativeDesign() override { NYX_FORWARD_VALUE(IsCollaborativeDesign()); }
  HRESULT IsResetOnNewVersion() override { NYX_FORWARD(IsResetOnNewVersion()); }
  HRESULT IsResetOnCloning() override { NYX_FORWARD(IsResetOnCloning()); }
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const override {
    NYX_FORWARD(GetNLSTag(tag, context));
  }
  HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) override {
    NYX_FORWARD(GetNLSValue(label, context));
  }
  HRESULT GetRange(WEMIDicRange** range) override { NYX_FORWARD(GetRange(range)); }
  unsigned char IsFaceted() const override { NYX_FORWARD_VALUE(IsFaceted()); }
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() override { NYX_FORWARD_VALUE(GetCustoUserAccess()); }
  WEMDicSETONLYONCE GetSetOnlyOnceStatus() override { NYX_FORWARD_VALUE(GetSetOnlyOnceStatus()); }
  unsigned char IsGlobal() const override { NYX_FORWARD_VALUE(IsGlobal()); }
  QAVUnicodeString AttributeNameForDML() override { NYX_FORWARD_VALUE(AttributeNameForDML()); }
  QAVUnicodeString AttributeNameForDML_PLMQL() override { NYX_FORWARD_VALUE(AttributeNameForDML_PLMQL()); }
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) override {
    NYX_FORWARD(SetAuthorizedValues(values));
  }
  HRESULT SetExtendedEnterprise(unsigned char extended) override { NYX_FORWARD(SetExtendedEnterprise(extended)); }
  HRESULT SetPLMImpacting(unsigned char impacting) override { NYX_FORWARD(SetPLMImpacting(impacting)); }
  HRESULT SetDefaultValue(const QAVUnicodeString& value) override { NYX_FORWARD(SetDefaultValue(value)); }
  HRESULT SetDefaultValueEnumerator(const WEMIDicEnumerator* enumerator) override {
    NYX_FORWARD(SetDefaultValueEnumerator(enumerator));
  }
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) override { NYX_FORWARD(SetPrimitive(primitive)); }
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) override { NYX_FORWARD(GetPrimitive(primitive)); }
  HRESULT GetResetValue(QAVUnicodeString& value) override { NYX_FORWARD(GetResetValue(value)); }
  unsigned char HasResetValue() override { NYX_FORWARD_VALUE(HasResetValue()); }
  unsigned char IsMultiLine() const override { NYX_FORWARD_VALUE(IsMultiLine()); }
  unsigned char IsKeepFormat() const override { NYX_FORWARD_VALUE(IsKeepFormat()); }
  unsigned char HasDefaultDefault() const override { NYX_FORWARD_VALUE(HasDefaultDefault()); }
};
