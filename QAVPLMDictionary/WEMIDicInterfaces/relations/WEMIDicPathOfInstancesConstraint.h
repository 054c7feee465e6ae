#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Restricts the types of instances in a chain.
class WEMIDicPathOfInstancesConstraint : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicPathOfInstancesConstraint, WEMIDicElement, "{CFD2B646-C8F8-0000-020A-E83044000000}");

  /// The types that are allowed.
  virtual HRESULT GetAuthorizedTypeExpr(QAVString& expression) const = 0;
};

inline constexpr const IID& IID_WEMIDicPathOfInstancesConstraint = WEMIDicPathOfInstancesConstraint::interfaceId;
