#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubRelationship.h"

/// Passes the operations of WEMIDicSubRelationship on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubRelationshipForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  HRESULT GetMultiValuated(unsigned char* multiValuated) const override {
    return this->impl().GetMultiValuated(multiValuated);
  }
  HRESULT GetProtection(WEMDicPROTECTION* protection) override { return this->impl().GetProtection(protection); }
  HRESULT ProducePathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                     QAVUnicodeString& category) const override {
    return this->impl().ProducePathCharacteristics(pathTypeName, role, category);
  }
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) override {
    return this->impl().GetContextConstraint(name, constraint);
  }
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) override {
    return this->impl().GetPatternConstraint(name, constraint);
  }
  HRESULT GetContextConstraintList(QAVListPtrIUnknown* constraints) override {
    return this->impl().GetContextConstraintList(constraints);
  }
  HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) override {
    return this->impl().GetPatternConstraintList(constraints);
  }
  HRESULT SetMultiValuated(unsigned char multiValuated) override {
    return this->impl().SetMultiValuated(multiValuated);
  }
  HRESULT SetProtection(WEMDicPROTECTION protection) override { return this->impl().SetProtection(protection); }
  HRESULT SetTarget(const WEMIDicRelationship* target) override { return this->impl().SetTarget(target); }
  HRESULT SetRole(const QAVUnicodeString* role) override { return this->impl().SetRole(role); }
  HRESULT SetSemantics(const QAVUnicodeString* semantics) override { return this->impl().SetSemantics(semantics); }
  HRESULT SetUpper(int upper) override { return this->impl().SetUpper(upper); }
  HRESULT SetLower(int lower) override { return this->impl().SetLower(lower); }
  HRESULT GetTarget(WEMIDicRelationship** target) override { return this->impl().GetTarget(target); }
  HRESULT GetUpper(int* upper) const override { return this->impl().GetUpper(upper); }
  HRESULT GetLower(int* lower) const override { return this->impl().GetLower(lower); }
  HRESULT GetSemantics(QAVUnicodeString* semantics) override { return this->impl().GetSemantics(semantics); }
  HRESULT GetRole(QAVUnicodeString* role) override { return this->impl().GetRole(role); }
};
