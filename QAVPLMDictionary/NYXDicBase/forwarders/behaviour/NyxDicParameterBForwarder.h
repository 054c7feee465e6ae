#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicParameterB.h"

/// Passes the operations of WEMIDicParameterB on to an implementation object.
template <class Interface, class Impl>
class NyxDicParameterBForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT isMultivaluated(unsigned char& multiValuated) override { return this->impl().isMultivaluated(multiValuated); }
  HRESULT isInput(unsigned char& input) override { return this->impl().isInput(input); }
  HRESULT isOutput(unsigned char& output) override { return this->impl().isOutput(output); }
  HRESULT getLowerBound(int& bound) override { return this->impl().getLowerBound(bound); }
  HRESULT getUpperBound(int& bound) override { return this->impl().getUpperBound(bound); }
  HRESULT getDataType(QAVString& type) override { return this->impl().getDataType(type); }
  HRESULT getName(QAVString& name) override { return this->impl().getName(name); }
};
