#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A constraint of a `NyxDicClassRule`: three texts that the dictionary keeps and does not interpret. It answers
/// `WEMIDicClassPatternConstraint`.
class NyxDicClassPatternConstraint : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicClassPatternConstraint, NyxDicElement);

 public:
  NyxDicClassPatternConstraint() : NyxDicElement(WEMDicCLASSPATTERNCONSTRAINT) {}

  /// `E_FAIL` when it is empty.
  HRESULT GetIdCode(QAVString& code) const;
  /// `S_FALSE` when they are empty.
  HRESULT GetValidityCheck(QAVString& check) const;
  HRESULT GetRelationsPattern(QAVString& pattern) const;

  /// The keys are "Name", "IdCode", "ValidityCheck" and "RelationsPattern"; any other gives `E_FAIL`.
  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;

  /// Never lists a uuid.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// Only a class rule.
  HRESULT acceptOwner(const NyxDicObj* owner) const override;

 private:
  using Text = QAVString NyxDicClassPatternConstraint::*;

  /// Null for a key that names none of the three.
  static Text textNamed(const QAVString& key);

  QAVString _idCode;
  QAVString _validityCheck;
  QAVString _relationsPattern;
};
