#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"

/// Passes the operations of WEMIDicAttribute on to an implementation object.
template <class Interface, class Impl>
class NyxDicAttributeForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMultiValuated(unsigned char* multiValuated) override { NYX_FORWARD(GetMultiValuated(multiValuated)); }
  HRESULT GetCollectionType(WEMDicCOLLECTION* collection) override { NYX_FORWARD(GetCollectionType(collection)); }
  HRESULT GetDefault(QAVUnicodeString* text) override { NYX_FORWARD(GetDefault(text)); }
  HRESULT GetMaxLength(int* length) override { NYX_FORWARD(GetMaxLength(length)); }
  HRESULT IsSystemAttribute(unsigned char* isSystem) override { NYX_FORWARD(IsSystemAttribute(isSystem)); }
  HRESULT GetProtection(WEMDicPROTECTION* protection) override { NYX_FORWARD(GetProtection(protection)); }
  HRESULT GetPLMVisibility(WEMDicPLMVISIBILITY* visibility) override { NYX_FORWARD(GetPLMVisibility(visibility)); }
  HRESULT GetPLMExposition(WEMDicPLMEXPOSITION* exposition) override { NYX_FORWARD(GetPLMExposition(exposition)); }
  HRESULT GetPLMClientEditability(WEMDicPLMCLIENTEDITABILITY* editability) override {
    NYX_FORWARD(GetPLMClientEditability(editability));
  }
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) override { NYX_FORWARD(GetOBRExposition(exposition)); }
  HRESULT GetBelongsToIdentifierSet(unsigned char* belongs) override {
    NYX_FORWARD(GetBelongsToIdentifierSet(belongs));
  }
  HRESULT SetProtection(WEMDicPROTECTION protection) override { NYX_FORWARD(SetProtection(protection)); }
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) override { NYX_FORWARD(SetOBRExposition(exposition)); }
  HRESULT SetMaxLength(int length) override { NYX_FORWARD(SetMaxLength(length)); }
  HRESULT SetDefault(const QAVUnicodeString* text) override { NYX_FORWARD(SetDefault(text)); }
  HRESULT SetMultiValuated(unsigned char multiValuated) override { NYX_FORWARD(SetMultiValuated(multiValuated)); }
  HRESULT SetMandatory(unsigned char mandatory) override { NYX_FORWARD(SetMandatory(mandatory)); }
  HRESULT SetCollectionType(WEMDicCOLLECTION collection) override { NYX_FORWARD(SetCollectionType(collection)); }
  HRESULT SetScope(WEMDicSCOPE scope) override { NYX_FORWARD(SetScope(scope)); }
  HRESULT AddScope(const WEMIDicElement* element) override { NYX_FORWARD(AddScope(element)); }
  HRESULT RemoveScope(const WEMIDicElement* element) override { NYX_FORWARD(RemoveScope(element)); }
  HRESULT GetScopes(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetScopes(classes)); }
  HRESULT GetScope(WEMDicSCOPE* scope) override { NYX_FORWARD(GetScope(scope)); }
  HRESULT SetAccessMode(WEMDicACCESSMODE mode) override { NYX_FORWARD(SetAccessMode(mode)); }
  HRESULT GetAccessMode(WEMDicACCESSMODE* mode) override { NYX_FORWARD(GetAccessMode(mode)); }
  HRESULT SetSemantics(const QAVUnicodeString* semantics) override { NYX_FORWARD(SetSemantics(semantics)); }
  HRESULT SetSemantics(WEMDicSEMANTICS semantics) override { NYX_FORWARD(SetSemantics(semantics)); }
  HRESULT GetSemantics(QAVUnicodeString* semantics) override { NYX_FORWARD(GetSemantics(semantics)); }
  HRESULT GetSemantics(QAVRawCollint& codes) override { NYX_FORWARD(GetSemantics(codes)); }
  HRESULT SetLower(int lower) override { NYX_FORWARD(SetLower(lower)); }
  HRESULT GetLower(int* lower) override { NYX_FORWARD(GetLower(lower)); }
  HRESULT SetUpper(int upper) override { NYX_FORWARD(SetUpper(upper)); }
  HRESULT GetUpper(int* upper) override { NYX_FORWARD(GetUpper(upper)); }
  HRESULT GetOrigin(WEMIDicClass** origin) override { NYX_FORWARD(GetOrigin(origin)); }
  HRESULT SetType(const WEMIDicElement* type) override { NYX_FORWARD(SetType(type)); }
  HRESULT GetType(WEMIDicElement** type) override { NYX_FORWARD(GetType(type)); }
  HRESULT GetMandatory(unsigned char* mandatory) override { NYX_FORWARD(GetMandatory(mandatory)); }
};
