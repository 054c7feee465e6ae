#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRContextConstraint.h"

/// Passes the operations of WEMIDicSRContextConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicSRContextConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT IsExplicit(unsigned char& isExplicit) const override { return this->impl().IsExplicit(isExplicit); }
  unsigned char IsExplicit() const override { return this->impl().IsExplicit(); }
  unsigned char IsImplicit() const override { return this->impl().IsImplicit(); }
  unsigned char IsUserDefined() const override { return this->impl().IsUserDefined(); }
  HRESULT GetContextDefinition(QAVString& definition) const override {
    return this->impl().GetContextDefinition(definition);
  }
  HRESULT GetValidityCheck(QAVString& check) const override { return this->impl().GetValidityCheck(check); }
};
