#pragma once

#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicParameterGroup.h"

/// Holds the one parameter that a service returns. It answers `WEMIDicReturnParameter`.
class NyxDicReturnParameter : public NyxDicParameterGroup {
  QAV_DECLARE_CLASS(NyxDicReturnParameter, NyxDicParameterGroup);

 public:
  static constexpr char kTag[] = "ReturnParameter";

  NyxDicReturnParameter() : NyxDicParameterGroup(WEMDicRETURNPARAMETER) {}

  /// These refuse a second parameter, whatever its name.
  HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                WEMIDicSimpleParameter** created) override;
  HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                      WEMIDicRelationshipParameter** created) override;

  /// An error until the parameter has been created.
  HRESULT GetParameter(WEMIDicElement** parameter) const;

 private:
  HRESULT refuseSecondParameter() const;
  /// Gives `rc` back, after an error line when it is a failure.
  HRESULT reportCreation(HRESULT rc, const char* tag, const QAVString* name) const;
};
