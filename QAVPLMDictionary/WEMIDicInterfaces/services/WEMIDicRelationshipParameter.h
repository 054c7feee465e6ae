#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A parameter of a service that points to an object.
class WEMIDicRelationshipParameter : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicRelationshipParameter, WEMIDicElement, "{B496A0D8-72AF-0000-0280-0310F6000000}");

  /// Always E_FAIL: the target is not recorded.
  virtual HRESULT GetTarget(WEMIDicClass** target) = 0;
  /// Always E_FAIL: the target is not recorded.
  virtual HRESULT SetTarget(const WEMIDicClass* target) = 0;
};

inline constexpr const IID& IID_WEMIDicRelationshipParameter = WEMIDicRelationshipParameter::interfaceId;
