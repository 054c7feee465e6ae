#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicParameterGroup.h"

/// The parameters that a service fills. It answers `WEMIDicOutputParameters`.
class NyxDicOutputParameters : public NyxDicParameterGroup {
  QAV_DECLARE_CLASS(NyxDicOutputParameters, NyxDicParameterGroup);

 public:
  static constexpr char kTag[] = "OutputParameters";

  NyxDicOutputParameters() : NyxDicParameterGroup(WEMDicOUTPUTPARAMETERS) {}
};
