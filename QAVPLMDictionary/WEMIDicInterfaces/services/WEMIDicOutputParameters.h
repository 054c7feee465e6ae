#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// The parameters that a service fills.
class WEMIDicOutputParameters : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicOutputParameters, WEMIDicElement, "{B4969CD5-B0AB-0000-0280-0310F6000000}");

  /// Adds a parameter of a primitive type.
  virtual HRESULT CreateSimpleParameter(const QAVString* name, const QAVDbBinary* uuid,
                                        WEMIDicSimpleParameter** created) = 0;
  /// Adds a parameter that points to an object.
  virtual HRESULT CreateRelationshipParameter(const QAVString* name, const QAVDbBinary* uuid,
                                              WEMIDicRelationshipParameter** created) = 0;
  /// The parameters, in order.
  virtual HRESULT GetParameters(QAVListPtrIUnknown* parameters) = 0;
};

inline constexpr const IID& IID_WEMIDicOutputParameters = WEMIDicOutputParameters::interfaceId;
