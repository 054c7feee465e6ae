#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClassPatternConstraint.h"

/// Passes the operations of WEMIDicClassPatternConstraint on to an implementation object.
template <class Interface, class Impl>
class NyxDicClassPatternConstraintForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetValidityCheck(QAVString& check) const override { return this->impl().GetValidityCheck(check); }
  HRESULT GetRelationsPattern(QAVString& pattern) const override { return this->impl().GetRelationsPattern(pattern); }
  HRESULT GetIdCode(QAVString& code) const override { return this->impl().GetIdCode(code); }
};
