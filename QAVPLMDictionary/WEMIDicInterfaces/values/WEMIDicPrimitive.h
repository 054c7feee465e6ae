#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// One of the built-in value types. WEMIDicMgr::GetPrimitive hands them out.
class WEMIDicPrimitive : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicPrimitive, WEMIDicElement, "{8A45953C-7E0E-0000-0280-030BF0000000}");

  /// The type that this primitive stands for.
  virtual WEMDicPRIMITIVEType Primitive() = 0;
  /// The same as Primitive.
  virtual WEMDicPRIMITIVEType PrimitiveType() = 0;
};

inline constexpr const IID& IID_WEMIDicPrimitive = WEMIDicPrimitive::interfaceId;
