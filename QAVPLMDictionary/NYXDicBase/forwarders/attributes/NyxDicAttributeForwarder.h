#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"

/// Passes the operations of WEMIDicAttribute on to an implementation object.
template <class Interface, class Impl>
class NyxDicAttributeForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetMultiValuated(unsigned char* multiValuated) override {
    return this->impl().GetMultiValuated(multiValuated);
  }
  HRESULT GetCollectionType(WEMDicCOLLECTION* collection) override {
    return this->impl().GetCollectionType(collection);
  }
  HRESULT GetDefault(QAVUnicodeString* text) override { return this->impl().GetDefault(text); }
  HRESULT GetMaxLength(int* length) override { return this->impl().GetMaxLength(length); }
  HRESULT IsSystemAttribute(unsigned char* isSystem) override { return this->impl().IsSystemAttribute(isSystem); }
  HRESULT GetProtection(WEMDicPROTECTION* protection) override { return this->impl().GetProtection(protection); }
  HRESULT GetPLMVisibility(WEMDicPLMVISIBILITY* visibility) override {
    return this->impl().GetPLMVisibility(visibility);
  }
  HRESULT GetPLMExposition(WEMDicPLMEXPOSITION* exposition) override {
    return this->impl().GetPLMExposition(exposition);
  }
  HRESULT GetPLMClientEditability(WEMDicPLMCLIENTEDITABILITY* editability) override {
    return this->impl().GetPLMClientEditability(editability);
  }
  HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) override {
    return this->impl().GetOBRExposition(exposition);
  }
  HRESULT GetBelongsToIdentifierSet(unsigned char* belongs) override {
    return this->impl().GetBelongsToIdentifierSet(belongs);
  }
  HRESULT SetProtection(WEMDicPROTECTION protection) override { return this->impl().SetProtection(protection); }
  HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) override {
    return this->impl().SetOBRExposition(exposition);
  }
  HRESULT SetMaxLength(int length) override { return this->impl().SetMaxLength(length); }
  HRESULT SetDefault(const QAVUnicodeString* text) override { return this->impl().SetDefault(text); }
  HRESULT SetMultiValuated(unsigned char multiValuated) override {
    return this->impl().SetMultiValuated(multiValuated);
  }
  HRESULT SetMandatory(unsigned char mandatory) override { return this->impl().SetMandatory(mandatory); }
  HRESULT SetCollectionType(WEMDicCOLLECTION collection) override { return this->impl().SetCollectionType(collection); }
  HRESULT SetScope(WEMDicSCOPE scope) override { return this->impl().SetScope(scope); }
  HRESULT AddScope(const WEMIDicElement* element) override { return this->impl().AddScope(element); }
  HRESULT RemoveScope(const WEMIDicElement* element) override { return this->impl().RemoveScope(element); }
  HRESULT GetScopes(QAVListPtrIUnknown* classes) override { return this->impl().GetScopes(classes); }
  HRESULT GetScope(WEMDicSCOPE* scope) override { return this->impl().GetScope(scope); }
  HRESULT SetAccessMode(WEMDicACCESSMODE mode) override { return this->impl().SetAccessMode(mode); }
  HRESULT GetAccessMode(WEMDicACCESSMODE* mode) override { return this->impl().GetAccessMode(mode); }
  HRESULT SetSemantics(const QAVUnicodeString* semantics) override { return this->impl().SetSemantics(semantics); }
  HRESULT SetSemantics(WEMDicSEMANTICS semantics) override { return this->impl().SetSemantics(semantics); }
  HRESULT GetSemantics(QAVUnicodeString* semantics) override { return this->impl().GetSemantics(semantics); }
  HRESULT GetSemantics(QAVRawCollint& codes) override { return this->impl().GetSemantics(codes); }
  HRESULT SetLower(int lower) override { return this->impl().SetLower(lower); }
  HRESULT GetLower(int* lower) override { return this->impl().GetLower(lower); }
  HRESULT SetUpper(int upper) override { return this->impl().SetUpper(upper); }
  HRESULT GetUpper(int* upper) override { return this->impl().GetUpper(upper); }
  HRESULT GetOrigin(WEMIDicClass** origin) override { return this->impl().GetOrigin(origin); }
  HRESULT SetType(const WEMIDicElement* type) override { return this->impl().SetType(type); }
  HRESULT GetType(WEMIDicElement** type) override { return this->impl().GetType(type); }
  HRESULT GetMandatory(unsigned char* mandatory) override { return this->impl().GetMandatory(mandatory); }
};
