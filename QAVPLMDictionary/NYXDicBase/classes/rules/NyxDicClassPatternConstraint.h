#pragma once

#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicPatternConstraint.h"

/// A constraint of a `NyxDicClassRule` on the relations of a class. It answers `WEMIDicClassPatternConstraint`.
class NyxDicClassPatternConstraint : public NyxDicPatternConstraint {
  QAV_DECLARE_CLASS(NyxDicClassPatternConstraint, NyxDicPatternConstraint);

 public:
  NyxDicClassPatternConstraint() : NyxDicPatternConstraint(WEMDicCLASSPATTERNCONSTRAINT) {}

  HRESULT GetRelationsPattern(QAVString& pattern) const { return getExpression(pattern); }

  /// Only a class rule.
  HRESULT acceptOwner(const NyxDicObj* owner) const override;

 private:
  std::string_view expressionKey() const override { return "RelationsPattern"; }
};
