#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSemanticRelation.h"

/// Passes the operations of WEMIDicSemanticRelation on to an implementation object.
template <class Interface, class Impl>
class NyxDicSemanticRelationForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetAllowedTargetPath(QAVString& path) override { NYX_FORWARD(GetAllowedTargetPath(path)); }
  HRESULT GetContextConstraint(const QAVString& name, WEMIDicSRContextConstraint** constraint) override {
    NYX_FORWARD(GetContextConstraint(name, constraint));
  }
  HRESULT GetContextConstraint(WEMIDicSRContextConstraint** constraint) override {
    NYX_FORWARD(GetContextConstraint(constraint));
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
  unsigned char IsMinorSensitive() const override { NYX_FORWARD_VALUE(IsMinorSensitive()); }
};
