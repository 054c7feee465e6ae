#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicSubRoutine.h"

/// Passes the operations of WEMIDicSubRoutine on to an implementation object.
template <class Interface, class Impl>
class NyxDicSubRoutineForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) override {
    NYX_FORWARD(getImplementations(implementations));
  }
  HRESULT getParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getParameters(parameters)); }
  HRESULT getName(QAVString& name) override { NYX_FORWARD(getName(name)); }
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getInputParameters(parameters)); }
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) override { NYX_FORWARD(getOutputParameters(parameters)); }
};
