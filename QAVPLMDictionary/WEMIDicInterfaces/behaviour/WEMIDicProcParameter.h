#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicParameterB.h"

/// Reserved for parameters of procedures. No object answers it.
class WEMIDicProcParameter : public WEMIDicParameterB {
  QAV_DECLARE_INTERFACE(WEMIDicProcParameter, WEMIDicParameterB, "{42A00070-B792-4487-8359-82FAF69B4F83}");

  /// The procedure that takes the parameter.
  virtual HRESULT getProcedure(WEMIDicProcedure** procedure) = 0;
};

inline constexpr const IID& IID_WEMIDicProcParameter = WEMIDicProcParameter::interfaceId;
