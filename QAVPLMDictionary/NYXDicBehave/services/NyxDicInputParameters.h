#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicParameterGroup.h"

/// The parameters that a service takes. It answers `WEMIDicInputParameters`.
class NyxDicInputParameters : public NyxDicParameterGroup {
  QAV_DECLARE_CLASS(NyxDicInputParameters, NyxDicParameterGroup);

 public:
  static constexpr char kTag[] = "InputParameters";

  NyxDicInputParameters() : NyxDicParameterGroup(WEMDicINPUTPARAMETERS) {}
};
