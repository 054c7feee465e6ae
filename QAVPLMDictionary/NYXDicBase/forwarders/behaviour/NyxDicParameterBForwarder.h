#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/Forwarding.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicParameterB.h"

/// Passes the operations of WEMIDicParameterB on to an implementation object.
template <class Interface, class Impl>
class NyxDicParameterBForwarder : public QAVForwarder<Interface, Impl> {
 public:
  HRESULT isMultivaluated(unsigned char& multiValuated) override { NYX_FORWARD(isMultivaluated(multiValuated)); }
  HRESULT isInput(unsigned char& input) override { NYX_FORWARD(isInput(input)); }
  HRESULT isOutput(unsigned char& output) override { NYX_FORWARD(isOutput(output)); }
  HRESULT getLowerBound(int& bound) override { NYX_FORWARD(getLowerBound(bound)); }
  HRESULT getUpperBound(int& bound) override { NYX_FORWARD(getUpperBound(bound)); }
  HRESULT getDataType(QAVString& type) override { NYX_FORWARD(getDataType(type)); }
  HRESULT getName(QAVString& name) override { NYX_FORWARD(getName(name)); }
};
