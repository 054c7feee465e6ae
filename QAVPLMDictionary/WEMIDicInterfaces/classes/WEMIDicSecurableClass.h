#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Reserved for classes under access control. No object answers it.
class WEMIDicSecurableClass : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSecurableClass, WEMIDicElement, "{C06ACB76-B071-0000-0280-0310F6000000}");

  /// The class that can be secured.
  virtual HRESULT GetTarget(WEMIDicClass** target) = 0;
  /// Sets the class that can be secured.
  virtual HRESULT SetTarget(const WEMIDicClass* target) = 0;
  /// Whether access to the class is controlled.
  virtual HRESULT GetSecured(unsigned char* secured) = 0;
  /// Says whether access to the class is controlled.
  virtual HRESULT SetSecured(unsigned char secured) = 0;
};

inline constexpr const IID& IID_WEMIDicSecurableClass = WEMIDicSecurableClass::interfaceId;
