#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Reserved for attributes under access control. No object answers it.
class WEMIDicSecurableAttribute : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSecurableAttribute, WEMIDicElement, "{C06ACDA5-C8B9-0000-0280-0310F6000000}");

  /// The attribute that can be secured.
  virtual HRESULT GetTarget(WEMIDicAttribute** target) = 0;
  /// Sets the attribute that can be secured.
  virtual HRESULT SetTarget(const WEMIDicAttribute* target) = 0;
  /// Whether access to the attribute is controlled.
  virtual HRESULT GetSecured(unsigned char* secured) = 0;
  /// Says whether access to the attribute is controlled.
  virtual HRESULT SetSecured(unsigned char secured) = 0;
};

inline constexpr const IID& IID_WEMIDicSecurableAttribute = WEMIDicSecurableAttribute::interfaceId;
