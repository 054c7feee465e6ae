#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A pattern that the relations of a class must follow.
class WEMIDicClassPatternConstraint : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicClassPatternConstraint, WEMIDicElement, "{EDC34CCF-08AC-454D-812D-AA666BC13866}");

  /// The declared validity check.
  virtual HRESULT GetValidityCheck(QAVString& check) const = 0;
  /// The pattern.
  virtual HRESULT GetRelationsPattern(QAVString& pattern) const = 0;
  /// The code that identifies the constraint.
  virtual HRESULT GetIdCode(QAVString& code) const = 0;
};

inline constexpr const IID& IID_WEMIDicClassPatternConstraint = WEMIDicClassPatternConstraint::interfaceId;
