#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Says what a semantic relation may lead through, and to.
class WEMIDicSRPatternConstraint : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSRPatternConstraint, WEMIDicElement, "{CFD2B304-5292-0000-020A-E83044000000}");

  /// The code that identifies the constraint.
  virtual HRESULT GetIdCode(QAVString& code) const = 0;
  /// The declared validity check.
  virtual HRESULT GetValidityCheck(QAVString& check) const = 0;
  /// The types that the last object may have.
  virtual HRESULT GetLastAuthorizedTypeExpr(QAVString& expression) const = 0;
  /// The constraints on the instances in between.
  virtual HRESULT GetPathOfInstances(WEMIDicPathOfInstances** path) const = 0;
};

inline constexpr const IID& IID_WEMIDicSRPatternConstraint = WEMIDicSRPatternConstraint::interfaceId;
