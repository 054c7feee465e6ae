#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A parameter of a service that has a primitive type.
class WEMIDicSimpleParameter : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSimpleParameter, WEMIDicElement, "{B4969FA3-EC56-0000-0280-0310F6000000}");

  /// The greatest length of a value.
  virtual HRESULT GetMaxLength(int* length) = 0;
  /// Sets the greatest length of a value.
  virtual HRESULT SetMaxLength(int length) = 0;
  /// Sets the type.
  virtual HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) = 0;
  /// The type.
  virtual HRESULT GetPrimitive(WEMIDicPrimitive** primitive) = 0;
};

inline constexpr const IID& IID_WEMIDicSimpleParameter = WEMIDicSimpleParameter::interfaceId;
