#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicSubRoutine.h"

/// Passes the operations of WEMIDicSubRoutine on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubRoutineForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) override {
    return this->impl().getImplementations(implementations);
  }
  HRESULT getParameters(QAVListPtrIUnknown& parameters) override { return this->impl().getParameters(parameters); }
  HRESULT getName(QAVString& name) override { return this->impl().getName(name); }
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) override {
    return this->impl().getInputParameters(parameters);
  }
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) override {
    return this->impl().getOutputParameters(parameters);
  }
};
