#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Holds the parameter that a service returns.
class WEMIDicReturnParameter : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicReturnParameter, WEMIDicElement, "{B4969E85-BB23-0000-0280-0310F6000000}");

  /// Makes the parameter, of a primitive type.
  virtual HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                        WEMIDicSimpleParameter** created) = 0;
  /// Makes the parameter, pointing to an object.
  virtual HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                              WEMIDicRelationshipParameter** created) = 0;
  /// The parameter.
  virtual HRESULT GetParameter(WEMIDicElement** parameter) = 0;
};

inline constexpr const IID& IID_WEMIDicReturnParameter = WEMIDicReturnParameter::interfaceId;
