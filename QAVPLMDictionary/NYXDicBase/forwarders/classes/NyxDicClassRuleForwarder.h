#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClassRule.h"

/// Passes the operations of WEMIDicClassRule on to an implementation object.
template <class Interface, class Impl>
class NyxDicClassRuleForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint_var& constraint) override {
    return this->impl().GetClassPatternConstraint(name, constraint);
  }
  HRESULT GetClassPatternConstraint(const QAVString& name, WEMIDicClassPatternConstraint** constraint) override {
    return this->impl().GetClassPatternConstraint(name, constraint);
  }
  HRESULT GetClassPatternConstraintList(QAVListValWEMIDicClassPatternConstraint_var& constraints) override {
    return this->impl().GetClassPatternConstraintList(constraints);
  }
  HRESULT GetClassPatternConstraintList(QAVListPtrIUnknown* constraints) override {
    return this->impl().GetClassPatternConstraintList(constraints);
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation_var& relation) override {
    return this->impl().GetSemanticRelation(name, relation);
  }
  HRESULT GetSemanticRelation(const QAVString& name, WEMIDicSemanticRelation** relation) override {
    return this->impl().GetSemanticRelation(name, relation);
  }
  HRESULT GetSemanticRelationList(QAVListValWEMIDicSemanticRelation_var& relations) override {
    return this->impl().GetSemanticRelationList(relations);
  }
  HRESULT GetSemanticRelationList(QAVListPtrIUnknown* relations) override {
    return this->impl().GetSemanticRelationList(relations);
  }
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint_var& constraint) override {
    return this->impl().GetPatternConstraint(name, constraint);
  }
  HRESULT GetPatternConstraint(const QAVString& name, WEMIDicSRPatternConstraint** constraint) override {
    return this->impl().GetPatternConstraint(name, constraint);
  }
  HRESULT GetPatternConstraintList(QAVListValWEMIDicSRPatternConstraint_var& constraints) override {
    return this->impl().GetPatternConstraintList(constraints);
  }
  HRESULT GetPatternConstraintList(QAVListPtrIUnknown* constraints) override {
    return this->impl().GetPatternConstraintList(constraints);
  }
};
