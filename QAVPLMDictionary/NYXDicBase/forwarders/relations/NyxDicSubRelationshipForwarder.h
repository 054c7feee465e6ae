#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicWithAttributesForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubRelationship.h"

/// Passes the operations of WEMIDicSubRelationship on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubRelationshipForwarder : public NyxDicWithAttributesForwarder<Interface, Impl> {
 public:
  HRESULT GetMultiValuated(unsigned char* multiValuated) const override {
    NYX_FORWARD(GetMultiValuated(multiValuated));
  }
  HRESULT GetProtection(WEMDicPROTECTION* protection) override { NYX_FORWARD(GetProtection(protection)); }
  HRESULT ProducePathCharacteristics(QAVUnicodeString& pathTypeName, QAVUnicodeString& role,
                                     QAVUnicodeString& category) const override {
    NYX_FORWARD(ProducePathCharacteristics(pathTypeName, role, category));
  }
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) override {
    NYX_FORWARD(GetContextConstraint(name, constraint));
  }
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) override {
    NYX_FORWARD(GetPatternConstraint(name, constraint));
  }
  HRESULT GetContextConstraintList(QAVListPtrIUnknown* constraints) override {
    NYX_FORWARD(GetContextConstraintList(constraints));
  }
  HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) override {
    NYX_FORWARD(GetPatternConstraintList(constraints));
  }
  HRESULT SetMultiValuated(unsigned char multiValuated) override { NYX_FORWARD(SetMultiValuated(multiValuated)); }
  HRESULT SetProtection(WEMDicPROTECTION protection) override { NYX_FORWARD(SetProtection(protection)); }
  HRESULT SetTarget(const WEMIDicRelationship* target) override { NYX_FORWARD(SetTarget(target)); }
  HRESULT SetRole(const QAVUnicodeString* role) override { NYX_FORWARD(SetRole(role)); }
  HRESULT SetSemantics(const QAVUnicodeString* semantics) override { NYX_FORWARD(SetSemantics(semantics)); }
  HRESULT SetUpper(int upper) override { NYX_FORWARD(SetUpper(upper)); }
  HRESULT SetLower(int lower) override { NYX_FORWARD(SetLower(lower)); }
  HRESULT GetTarget(WEMIDicRelationship** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT GetUpper(int* upper) const override { NYX_FORWARD(GetUpper(upper)); }
  HRESULT GetLower(int* lower) const override { NYX_FORWARD(GetLower(lower)); }
  HRESULT GetSemantics(QAVUnicodeString* semantics) override { NYX_FORWARD(GetSemantics(semantics)); }
  HRESULT GetRole(QAVUnicodeString* role) override { NYX_FORWARD(GetRole(role)); }
};
