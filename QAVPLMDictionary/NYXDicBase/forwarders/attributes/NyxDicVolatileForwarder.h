#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicVolatile.h"

/// Passes the operations of WEMIDicVolatile on to an implementation object.
template <class Interface, class Impl>
class NyxDicVolatileForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  using NyxDicElementForwarder<Interface, Impl>::GetNLSTag;
  using NyxDicElementForwarder<Interface, Impl>::GetNLSValue;

  HRESULT GetTypeName(QAVUnicodeString* name) override { return this->impl().GetTypeName(name); }
  HRESULT GetAccessMode(QAVUnicodeString* mode) override { return this->impl().GetAccessMode(mode); }
  HRESULT GetAccessor(QAVUnicodeString* accessor) override { return this->impl().GetAccessor(accessor); }
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() const override { return this->impl().GetCustoUserAccess(); }
  HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const override {
    return this->impl().GetNLSTag(tag, context);
  }
  HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) override {
    return this->impl().GetNLSValue(label, context);
  }
  HRESULT SetAccessor(const QAVUnicodeString* accessor) override { return this->impl().SetAccessor(accessor); }
  HRESULT SetAccessMode(const QAVUnicodeString* mode) override { return this->impl().SetAccessMode(mode); }
  HRESULT SetTypeName(const QAVUnicodeString* name) override { return this->impl().SetTypeName(name); }
};
