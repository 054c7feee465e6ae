#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicWithAttributes.h"

/// Passes the operations of WEMIDicWithAttributes on to an implementation object.
template <class Interface, class Impl>
class NyxDicWithAttributesForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetSuperElement(WEMIDicElement_var& superElement) const override {
    NYX_FORWARD(GetSuperElement(superElement));
  }
  HRESULT GetSuperName(QAVString* name) override { NYX_FORWARD(GetSuperName(name)); }
  HRESULT GetSuperName(QAVUnicodeString& name) const override { NYX_FORWARD(GetSuperName(name)); }
  unsigned char IsaSortOf(const WEMIDicElement_var& other) const override { NYX_FORWARD_VALUE(IsaSortOf(other)); }
  unsigned char IsaSortOfName(const QAVUnicodeString& name) const override { NYX_FORWARD_VALUE(IsaSortOfName(name)); }
  HRESULT GetSubElements(QAVListValWEMIDicElement_var& elements) override { NYX_FORWARD(GetSubElements(elements)); }
  unsigned char IsAbstract() const override { NYX_FORWARD_VALUE(IsAbstract()); }
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const override {
    NYX_FORWARD(IsExposedForPurpose(purpose, exposed));
  }
  HRESULT GetSimple(const QAVUnicodeString& name, WEMIDicSimple_var& simple) override {
    NYX_FORWARD(GetSimple(name, simple));
  }
  HRESULT GetSimples(QAVListValWEMIDicSimple_var& simples, unsigned char withInherited) override {
    NYX_FORWARD(GetSimples(simples, withInherited));
  }
};
