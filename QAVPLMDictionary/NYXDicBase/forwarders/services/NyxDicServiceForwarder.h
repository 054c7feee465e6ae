#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicService.h"

/// Passes the operations of WEMIDicService on to an implementation object.
template <class Interface, class Impl>
class NyxDicServiceForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateInputParameters(WEMIDicInputParameters** created) override {
    return this->impl().CreateInputParameters(created);
  }
  HRESULT CreateOutputParameters(WEMIDicOutputParameters** created) override {
    return this->impl().CreateOutputParameters(created);
  }
  HRESULT CreateReturnParameter(WEMIDicReturnParameter** created) override {
    return this->impl().CreateReturnParameter(created);
  }
  HRESULT GetInputParameters(WEMIDicInputParameters** parameters) override {
    return this->impl().GetInputParameters(parameters);
  }
  HRESULT GetOutputParameters(WEMIDicOutputParameters** parameters) override {
    return this->impl().GetOutputParameters(parameters);
  }
  HRESULT GetReturnParameter(WEMIDicReturnParameter** parameter) override {
    return this->impl().GetReturnParameter(parameter);
  }
  HRESULT GetSecurityPattern(WEMDicSECURITYPATTERN* pattern) override {
    return this->impl().GetSecurityPattern(pattern);
  }
  HRESULT SetSecurityPattern(WEMDicSECURITYPATTERN pattern) override {
    return this->impl().SetSecurityPattern(pattern);
  }
  HRESULT GetWriteAccess(unsigned char* writes) override { return this->impl().GetWriteAccess(writes); }
  HRESULT SetWriteAccess(unsigned char writes) override { return this->impl().SetWriteAccess(writes); }
};
