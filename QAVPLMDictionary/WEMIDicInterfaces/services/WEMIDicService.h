#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// An operation that an interface offers, with its parameters and the access it needs.
class WEMIDicService : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicService, WEMIDicElement, "{B474A076-1813-0000-0280-0310F6000000}");

  /// Makes the group of input parameters.
  virtual HRESULT CreateInputParameters(WEMIDicInputParameters** created) = 0;
  /// Makes the group of output parameters.
  virtual HRESULT CreateOutputParameters(WEMIDicOutputParameters** created) = 0;
  /// Makes the holder of the return parameter.
  virtual HRESULT CreateReturnParameter(WEMIDicReturnParameter** created) = 0;
  /// The group of input parameters.
  virtual HRESULT GetInputParameters(WEMIDicInputParameters** parameters) = 0;
  /// The group of output parameters.
  virtual HRESULT GetOutputParameters(WEMIDicOutputParameters** parameters) = 0;
  /// The holder of the return parameter.
  virtual HRESULT GetReturnParameter(WEMIDicReturnParameter** parameter) = 0;
  /// The kind of access that the service needs.
  virtual HRESULT GetSecurityPattern(WEMDicSECURITYPATTERN* pattern) = 0;
  /// Sets the kind of access that the service needs.
  virtual HRESULT SetSecurityPattern(WEMDicSECURITYPATTERN pattern) = 0;
  /// Whether the service changes data.
  virtual HRESULT GetWriteAccess(unsigned char* writes) = 0;
  /// Says whether the service changes data.
  virtual HRESULT SetWriteAccess(unsigned char writes) = 0;
};

inline constexpr const IID& IID_WEMIDicService = WEMIDicService::interfaceId;
