#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicFunction.h"

/// Passes the operations of WEMIDicFunction on to an implementation object.
template <class Interface, class Impl>
class NyxDicFunctionForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetImplementation(WEMIDicImplementation_var& implementation) const override {
    NYX_FORWARD(GetImplementation(implementation));
  }
  HRESULT getName(QAVString& name) override { NYX_FORWARD(getName(name)); }
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) override {
    NYX_FORWARD(getImplementations(implementations));
  }
  HRESULT getParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getParameters(parameters)); }
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getInputParameters(parameters)); }
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getOutputParameters(parameters)); }
};
