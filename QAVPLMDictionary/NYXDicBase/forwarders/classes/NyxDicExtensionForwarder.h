#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/classes/NyxDicClassForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicExtension.h"

/// Passes the operations of WEMIDicExtension on to an implementation object.
template <class Interface, class Impl>
class NyxDicExtensionForwarder : public NyxDicClassForwarder<Interface, Impl> {
 public:
  HRESULT GetScopes(QAVListPtrIUnknown* classes) override { NYX_FORWARD(GetScopes(classes)); }
  HRESULT GetScopes(QAVListValWEMIDicElement_var& classes) override { NYX_FORWARD(GetScopes(classes)); }
  unsigned char IsCustomerExtension() const override { NYX_FORWARD_VALUE(IsCustomerExtension()); }
  unsigned char IsDeployment() const override { NYX_FORWARD_VALUE(IsDeployment()); }
  unsigned char isIRPC() const override { NYX_FORWARD_VALUE(isIRPC()); }
  HRESULT GetProcedure(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure) override {
    NYX_FORWARD(GetProcedure(methodType, usage, procedure));
  }
  HRESULT EnrichExtensionModelingAChapter(const QAVListValQAVAttributeInfos& attributes) override {
    NYX_FORWARD(EnrichExtensionModelingAChapter(attributes));
  }
  HRESULT AddScope(const WEMIDicClass* scope) override { NYX_FORWARD(AddScope(scope)); }
  HRESULT RemoveScope(const WEMIDicClass* scope) override { NYX_FORWARD(RemoveScope(scope)); }
};
