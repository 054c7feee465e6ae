#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicPathOfInstances;

/// Says what a semantic relation or a path may lead through, and to; a class rule can have one too. It answers
/// `WEMIDicSRPatternConstraint`.
class NyxDicSRPatternConstraint : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicSRPatternConstraint, NyxDicElement);

 public:
  NyxDicSRPatternConstraint() : NyxDicElement(WEMDicSRPATTERNCONSTRAINT) {}

  /// `E_FAIL` for an empty code.
  HRESULT GetIdCode(QAVString& code) const;
  /// `S_FALSE` for an empty text.
  HRESULT GetValidityCheck(QAVString& check) const;
  HRESULT GetLastAuthorizedTypeExpr(QAVString& expression) const;

  /// There is at most one, and it has the name of the constraint.
  HRESULT createPathOfInstances(NyxDicPathOfInstances** created);
  /// `S_FALSE`, and `path` is untouched, when there is none.
  HRESULT getPathOfInstances(NyxDicPathOfInstances** path) const;
  HRESULT GetPathOfInstances(WEMIDicPathOfInstances** path) const;

  /// The XML attributes come this way, so that an unknown one is refused.
  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;
  HRESULT FlushAll() override;

 private:
  using Field = QAVString NyxDicSRPatternConstraint::*;

  /// Null for an unknown key.
  static Field fieldOf(std::string_view key);

  QAVString _idCode;
  QAVString _validityCheck;
  QAVString _lastAuthorizedTypes;
  NyxDicPathOfInstances* _pathOfInstances = nullptr;
};
