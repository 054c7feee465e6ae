#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/attributes/NyxDicAttributeForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicRelationship.h"

/// Passes the operations of WEMIDicRelationship on to an implementation object.
template <class Interface, class Impl>
class NyxDicRelationshipForwarder : public NyxDicAttributeForwarder<Interface, Impl> {
 public:
  HRESULT SetTarget(const WEMIDicClass* target) override { NYX_FORWARD(SetTarget(target)); }
  HRESULT GetTarget(WEMIDicClass** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT GetRole(QAVUnicodeString* role) override { NYX_FORWARD(GetRole(role)); }
};
