#pragma once

#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicPatternConstraint.h"

class NyxDicPathOfInstances;

/// Says what a semantic relation or a path may lead through, and to; a class rule can have one too. It answers
/// `WEMIDicSRPatternConstraint`.
class NyxDicSRPatternConstraint : public NyxDicPatternConstraint {
  QAV_DECLARE_CLASS(NyxDicSRPatternConstraint, NyxDicPatternConstraint);

 public:
  NyxDicSRPatternConstraint() : NyxDicPatternConstraint(WEMDicSRPATTERNCONSTRAINT) {}

  HRESULT GetLastAuthorizedTypeExpr(QAVString& expression) const { return getExpression(expression); }

  /// There is at most one, and it has the name of the constraint.
  HRESULT createPathOfInstances(NyxDicPathOfInstances** created);
  /// `S_FALSE`, and `path` is untouched, when there is none.
  HRESULT getPathOfInstances(NyxDicPathOfInstances** path) const;
  HRESULT GetPathOfInstances(WEMIDicPathOfInstances** path) const;

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 private:
  std::string_view expressionKey() const override { return "LastAuthorizedTypeExpr"; }

  NyxDicPathOfInstances* _pathOfInstances = nullptr;
};
