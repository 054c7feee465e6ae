#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSRContextConstraint.h"

/// Passes the operations of WEMIDicSRContextConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicSRContextConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT IsExplicit(unsigned char& isExplicit) const override { NYX_FORWARD(IsExplicit(isExplicit)); }
  unsigned char IsExplicit() const override { NYX_FORWARD_VALUE(IsExplicit()); }
  unsigned char IsImplicit() const override { NYX_FORWARD_VALUE(IsImplicit()); }
  unsigned char IsUserDefined() const override { NYX_FORWARD_VALUE(IsUserDefined()); }
  HRESULT GetContextDefinition(QAVString& definition) const override { NYX_FORWARD(GetContextDefinition(definition)); }
  HRESULT GetValidityCheck(QAVString& check) const override { NYX_FORWARD(GetValidityCheck(check)); }
};
