#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstancesConstraint.h"

/// Passes the operations of WEMIDicPathOfInstancesConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicPathOfInstancesConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetAuthorizedTypeExpr(QAVString& expression) const override {
    return this->impl().GetAuthorizedTypeExpr(expression);
  }
};
