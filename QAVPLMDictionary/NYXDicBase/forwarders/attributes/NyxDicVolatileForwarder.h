#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicVolatile.h"

/// Passes the operations of WEMIDicVolatile on to an implementation object.
template <class Interface, class Impl>
class NyxDicVolatileForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  using NyxDicElementForwarder<Interface, Impl>::GetNLSTag;
  using NyxDicElementForwarder<Interface, Impl>::GetNLSValue;

  HRESULT GetTypeName(QAVUnicodeString* name) override { NYX_FORWARD(GetTypeName(name)); }
  HRESULT GetAccessMode(QAVUnicodeString* mode) override { NYX_FORWARD(GetAccessMode(mode)); }
  HRESULT GetAccessor(QAVUnicodeString* accessor) override { NYX_FORWARD(GetAccessor(accessor)); }
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() const override { NYX_FORWARD_VALUE(GetCustoUserAccess()); }
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const override {
    NYX_FORWARD(GetNLSTag(tag, context));
  }
  HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) override {
    NYX_FORWARD(GetNLSValue(label, context));
  }
  HRESULT SetAccessor(const QAVUnicodeString* accessor) override { NYX_FORWARD(SetAccessor(accessor)); }
  HRESULT SetAccessMode(const QAVUnicodeString* mode) override { NYX_FORWARD(SetAccessMode(mode)); }
  HRESULT SetTypeName(const QAVUnicodeString* name) override { NYX_FORWARD(SetTypeName(name)); }
};
