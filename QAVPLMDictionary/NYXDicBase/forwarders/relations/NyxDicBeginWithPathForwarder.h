#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/relations/NyxDicPathOfInstancesConstraintForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicBeginWithPath.h"

/// Passes the operations of WEMIDicBeginWithPath on to an implementation object.
template <class Interface, class Impl>
class NyxDicBeginWithPathForwarder : public NyxDicPathOfInstancesConstraintForwarder<Interface, Impl> {
 public:
  HRESULT GetRelationDefinition(QAVString& definition) const override {
    return this->impl().GetRelationDefinition(definition);
  }
  HRESULT GetRemainingAuthorizedTypeExpr(QAVString& expression) const override {
    return this->impl().GetRemainingAuthorizedTypeExpr(expression);
  }
};
