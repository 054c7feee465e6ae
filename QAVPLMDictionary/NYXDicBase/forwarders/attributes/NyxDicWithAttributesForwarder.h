#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicWithAttributes.h"

/// Passes the operations of WEMIDicWithAttributes on to an implementation object.
template <class Interface, class Impl>
class NyxDicWithAttributesForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetSuperElement(WEMIDicElement_var& superElement) const override {
    return this->impl().GetSuperElement(superElement);
  }
  HRESULT GetSuperName(QAVString* name) override { return this->impl().GetSuperName(name); }
  HRESULT GetSuperName(QAVUnicodeString& name) const override { return this->impl().GetSuperName(name); }
  unsigned char IsaSortOf(const WEMIDicElement_var& other) const override { return this->impl().IsaSortOf(other); }
  unsigned char IsaSortOfName(const QAVUnicodeString& name) const override { return this->impl().IsaSortOfName(name); }
  HRESULT GetSubElements(QAVListValWEMIDicElement_var& elements) override {
    return this->impl().GetSubElements(elements);
  }
  unsigned char IsAbstract() const override { return this->impl().IsAbstract(); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    return this->impl().IsExposedForPurpose(purpose, exposed);
  }
  HRESULT GetSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple) override {
    return this->impl().GetSimple(name, simple);
  }
  HRESULT GetSimples(QAVListValWEMIDicSimple_var& simples, unsigned char withInherited) override {
    return this->impl().GetSimples(simples, withInherited);
  }
};
