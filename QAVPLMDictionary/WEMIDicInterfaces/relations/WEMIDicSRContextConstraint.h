#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Says in which context a semantic relation is resolved.
class WEMIDicSRContextConstraint : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicSRContextConstraint, WEMIDicElement, "{CFD2B1BD-5AF1-0000-020A-E83044000000}");

  /// Whether the context is explicit.
  virtual HRESULT IsExplicit(unsigned char& isExplicit) const = 0;
  /// The same, as a result.
  virtual unsigned char IsExplicit() const = 0;
  /// Whether the context is implicit.
  virtual unsigned char IsImplicit() const = 0;
  /// Whether the user chooses the context.
  virtual unsigned char IsUserDefined() const = 0;
  /// The declared definition of the context.
  virtual HRESULT GetContextDefinition(QAVString& definition) const = 0;
  /// The declared validity check.
  virtual HRESULT GetValidityCheck(QAVString& check) const = 0;
};

inline constexpr const IID& IID_WEMIDicSRContextConstraint = WEMIDicSRContextConstraint::interfaceId;
