#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// One value of an enumeration: a name with a number.
class WEMIDicEnumerator : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicEnumerator, WEMIDicElement, "{93DBAD85-F39B-0000-0280-030C2E000000}");

  /// Sets the number.
  virtual HRESULT SetValue(int value) = 0;
  /// The number.
  virtual HRESULT GetValue(int* value) = 0;
};

inline constexpr const IID& IID_WEMIDicEnumerator = WEMIDicEnumerator::interfaceId;
