#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicIdentifierSet.h"

/// Passes the operations of WEMIDicIdentifierSet on to an implementation object.
template <class Interface, class Impl>
class NyxDicIdentifierSetForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT AddElement(const WEMIDicAttribute* attribute) override { return this->impl().AddElement(attribute); }
  HRESULT RemoveElement(const WEMIDicAttribute* attribute) override { return this->impl().RemoveElement(attribute); }
  HRESULT GetElements(QAVListPtrIUnknown* attributes) override { return this->impl().GetElements(attributes); }
  HRESULT GetOrigin(WEMIDicClass** origin) override { return this->impl().GetOrigin(origin); }
};
