#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"

/// Passes the operations of WEMIDicSRPatternConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicSRPatternConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetIdCode(QAVString& code) const override { return this->impl().GetIdCode(code); }
  HRESULT GetValidityCheck(QAVString& check) const override { return this->impl().GetValidityCheck(check); }
  HRESULT GetLastAuthorizedTypeExpr(QAVString& expression) const override {
    return this->impl().GetLastAuthorizedTypeExpr(expression);
  }
  HRESULT GetPathOfInstances(WEMIDicPathOfInstances** path) const override {
    return this->impl().GetPathOfInstances(path);
  }
};
