#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicService.h"

/// Passes the operations of WEMIDicService on to an implementation object.
template <class Interface, class Impl>
class NyxDicServiceForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT CreateInputParameters(WEMIDicInputParameters** created) override {
    NYX_FORWARD(CreateInputParameters(created));
  }
  HRESULT CreateOutputParameters(WEMIDicOutputParameters** created) override {
    NYX_FORWARD(CreateOutputParameters(created));
  }
  HRESULT CreateReturnParameter(WEMIDicReturnParameter** created) override {
    NYX_FORWARD(CreateReturnParameter(created));
  }
  HRESULT GetInputParameters(WEMIDicInputParameters** parameters) override {
    NYX_FORWARD(GetInputParameters(parameters));
  }
  HRESULT GetOutputParameters(WEMIDicOutputParameters** parameters) override {
    NYX_FORWARD(GetOutputParameters(parameters));
  }
  HRESULT GetReturnParameter(WEMIDicReturnParameter** parameter) override {
    NYX_FORWARD(GetReturnParameter(parameter));
  }
  HRESULT GetSecurityPattern(WEMDicSECURITYPATTERN* pattern) override { NYX_FORWARD(GetSecurityPattern(pattern)); }
  HRESULT SetSecurityPattern(WEMDicSECURITYPATTERN pattern) override { NYX_FORWARD(SetSecurityPattern(pattern)); }
  HRESULT GetWriteAccess(unsigned char* writes) override { NYX_FORWARD(GetWriteAccess(writes)); }
  HRESULT SetWriteAccess(unsigned char writes) override { NYX_FORWARD(SetWriteAccess(writes)); }
};
