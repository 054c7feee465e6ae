#pragma once

#include <string_view>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// What the pattern constraints of classes and of relations share: an id code, a validity check and an expression. The
/// dictionary keeps these three texts and interprets none of them.
///
/// Such a constraint takes its XML attributes through `setProperty`, which refuses any it does not know. Its uuid is
/// never written.
class NyxDicPatternConstraint : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicPatternConstraint, NyxDicElement);

 public:
  /// `E_FAIL` for an empty code.
  HRESULT GetIdCode(QAVString& code) const;
  /// `S_FALSE` for an empty text.
  HRESULT GetValidityCheck(QAVString& check) const;

  /// The keys are "Name", "IdCode", "ValidityCheck" and that of the expression; any other gives `E_FAIL`.
  HRESULT setProperty(const QAVString* key, const QAVString* value) override;
  HRESULT getProperty(const QAVString* key, QAVString* value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

 protected:
  using NyxDicElement::NyxDicElement;

  /// The XML attribute that holds the expression.
  virtual std::string_view expressionKey() const = 0;
  /// `S_FALSE` for an empty text.
  HRESULT getExpression(QAVString& expression) const;

 private:
  using Field = QAVString NyxDicPatternConstraint::*;

  /// Null for a key that names none of the three.
  Field fieldOf(std::string_view key) const;

  QAVString _idCode;
  QAVString _validityCheck;
  QAVString _expression;
};
