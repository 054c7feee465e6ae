#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A named set of values that an attribute can take.
class WEMIDicEnum : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicEnum, WEMIDicElement, "{8A459471-3986-0000-0280-030BF0000000}");

  /// Adds an enumerator with that name and number.
  virtual HRESULT CreateEnumValue(const QAVString* name, int value) = 0;
  /// The number of the enumerator of that name.
  virtual HRESULT GetEnumValue(const QAVString* name, int* value) = 0;
  /// Removes the enumerator of that name.
  virtual HRESULT RemoveEnumValue(const QAVString* name) = 0;
  /// The names of the enumerators.
  virtual HRESULT GetEnumValues(QAVListValQAVString* names) = 0;
  /// Makes an enumerator.
  virtual HRESULT CreateEnumerator(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnumerator** created) = 0;
  /// The enumerator of that name.
  virtual HRESULT GetEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator) = 0;
  /// Removes the enumerator of that name.
  virtual HRESULT RemoveEnumerator(const QAVString* name) = 0;
  /// The enumerators.
  virtual HRESULT GetEnumerators(QAVListPtrIUnknown* enumerators) = 0;
  /// Sets the type of the values.
  virtual HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) = 0;
  /// The type of the values.
  virtual HRESULT GetPrimitive(WEMIDicPrimitive** primitive) = 0;
  /// Says how far customers may use the enumeration.
  virtual HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) = 0;
  /// Whether customers may use the enumeration; S_FALSE for an unknown purpose.
  virtual HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const = 0;
};

inline constexpr const IID& IID_WEMIDicEnum = WEMIDicEnum::interfaceId;
