#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicFunction.h"

/// Passes the operations of WEMIDicFunction on to an implementation object.
template <class Interface, class Impl>
class NyxDicFunctionForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetImplementation(WEMIDicImplementation_var& implementation) const override {
    return this->impl().GetImplementation(implementation);
  }
  HRESULT getName(QAVString& name) override { return this->impl().getName(name); }
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) override {
    return this->impl().getImplementations(implementations);
  }
  HRESULT getParameters(QAVListPtrIUnknown& parameters) override { return this->impl().getParameters(parameters); }
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) override {
    return this->impl().getInputParameters(parameters);
  }
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) override {
    return this->impl().getOutputParameters(parameters);
  }
};
