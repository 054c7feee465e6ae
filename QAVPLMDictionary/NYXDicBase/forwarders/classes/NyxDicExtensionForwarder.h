#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicExtension.h"

/// Passes the operations of WEMIDicExtension on to an implementation object.
template <class Interface, class Impl>
class NyxDicExtensionForwarder : public NyxDicClassForwarder<Interface, Impl> {
 public:
  HRESULT GetScopes(QAVListPtrIUnknown* classes) override { return this->impl().GetScopes(classes); }
  HRESULT GetScopes(QAVListValWEMIDicElement_var& classes) override { return this->impl().GetScopes(classes); }
  unsigned char IsCustomerExtension() const override { return this->impl().IsCustomerExtension(); }
  unsigned char IsDeployment() const override { return this->impl().IsDeployment(); }
  unsigned char isIRPC() const override { return this->impl().isIRPC(); }
  HRESULT GetProcedure(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure) override {
    return this->impl().GetProcedure(methodType, usage, procedure);
  }
  HRESULT EnrichExtensionModelingAChapter(const QAVListValQAVAttributeInfos& attributes) override {
    return this->impl().EnrichExtensionModelingAChapter(attributes);
  }
  HRESULT AddScope(const WEMIDicClass* scope) override { return this->impl().AddScope(scope); }
  HRESULT RemoveScope(const WEMIDicClass* scope) override { return this->impl().RemoveScope(scope); }
};
