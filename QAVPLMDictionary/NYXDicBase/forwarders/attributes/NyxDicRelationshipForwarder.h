#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicAttributeForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicRelationship.h"

/// Passes the operations of WEMIDicRelationship on to an implementation object.
template <class Interface, class Impl>
class NyxDicRelationshipForwarder : public NyxDicAttributeForwarder<Interface, Impl> {
 public:
  HRESULT SetTarget(const WEMIDicClass* target) override { return this->impl().SetTarget(target); }
  HRESULT GetTarget(WEMIDicClass** target) override { return this->impl().GetTarget(target); }
  HRESULT GetRole(QAVUnicodeString* role) override { return this->impl().GetRole(role); }
};
