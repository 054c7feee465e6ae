#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSemanticRelation.h"

/// Passes the operations of WEMIDicSemanticRelation on to an implementation object.
template <class Interface, class Impl>
class NyxDicSemanticRelationForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetAllowedTargetPath(QAVString& path) override { return this->impl().GetAllowedTargetPath(path); }
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) override {
    return this->impl().GetContextConstraint(name, constraint);
  }
  HRESULT GetContextConstraint(WEMIDicSRContextConstraint** constraint) override {
    return this->impl().GetContextConstraint(constraint);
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
  unsigned char IsMinorSensitive() const override { return this->impl().IsMinorSensitive(); }
};
