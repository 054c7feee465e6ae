#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicRelationshipParameter.h"

/// Passes the operations of WEMIDicRelationshipParameter on to an implementation object.
template <class Interface, class Impl>
class NyxDicRelationshipParameterForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTarget(WEMIDicClass** target) override { return this->impl().GetTarget(target); }
  HRESULT SetTarget(const WEMIDicClass* target) override { return this->impl().SetTarget(target); }
};
