#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// The attributes that together identify an object of a class.
class WEMIDicIdentifierSet : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicIdentifierSet, WEMIDicElement, "{B28CE701-E5A4-0000-0280-0310F6000000}");

  /// Adds an attribute to the set.
  virtual HRESULT AddElement(const WEMIDicAttribute* attribute) = 0;
  /// Not supported: always E_FAIL.
  virtual HRESULT RemoveElement(const WEMIDicAttribute* attribute) = 0;
  /// Appends the attributes of the set.
  virtual HRESULT GetElements(QAVListPtrIUnknown* attributes) = 0;
  /// The class that declares the set.
  virtual HRESULT GetOrigin(WEMIDicClass** origin) = 0;
};

inline constexpr const IID& IID_WEMIDicIdentifierSet = WEMIDicIdentifierSet::interfaceId;
