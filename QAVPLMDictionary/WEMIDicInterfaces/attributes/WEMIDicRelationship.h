#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"

/// An attribute that points to objects of a class.
class WEMIDicRelationship : public WEMIDicAttribute {
  QAV_DECLARE_INTERFACE(WEMIDicRelationship, WEMIDicAttribute, "{8A459625-C6F3-0000-0280-030BF0000000}");

  /// Sets the class pointed to.
  virtual HRESULT SetTarget(const WEMIDicClass* target) = 0;
  /// The class pointed to.
  virtual HRESULT GetTarget(WEMIDicClass** target) = 0;
  /// S_OK, and leaves `role` as it is: only paths have a role.
  virtual HRESULT GetRole(QAVUnicodeString* role) = 0;
};

inline constexpr const IID& IID_WEMIDicRelationship = WEMIDicRelationship::interfaceId;
