#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRPatternConstraint.h"

/// Passes the operations of WEMIDicSRPatternConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicSRPatternConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetIdCode(QAVString& code) const override { NYX_FORWARD(GetIdCode(code)); }
  HRESULT GetValidityCheck(QAVString& check) const override { NYX_FORWARD(GetValidityCheck(check)); }
  HRESULT GetLastAuthorizedTypeExpr(QAVString& expression) const override {
    NYX_FORWARD(GetLastAuthorizedTypeExpr(expression));
  }
  HRESULT GetPathOfInstances(WEMIDicPathOfInstances** path) const override { NYX_FORWARD(GetPathOfInstances(path)); }
};
