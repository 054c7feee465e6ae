#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicPatternConstraint.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"

HRESULT NyxDicPatternConstraint::GetIdCode(QAVString& code) const {
  code = _idCode;
  return code.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicPatternConstraint::GetValidityCheck(QAVString& check) const {
  return okUnlessEmpty(check = _validityCheck);
}

HRESULT NyxDicPatternConstraint::getExpression(QAVString& expression) const {
  return okUnlessEmpty(expression = _expression);
}

NyxDicPatternConstraint::Field NyxDicPatternConstraint::fieldOf(std::string_view key) const {
  if (key == "IdCode") return &NyxDicPatternConstraint::_idCode;
  if (key == "ValidityCheck") return &NyxDicPatternConstraint::_validityCheck;
  if (key == expressionKey()) return &NyxDicPatternConstraint::_expression;
  return nullptr;
}

HRESULT NyxDicPatternConstraint::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return setName(NyxDicIdentificator(*value));
  const Field field = fieldOf(*key);
  if (!field) return E_FAIL;
  this->*field = *value;
  return S_OK;
}

HRESULT NyxDicPatternConstraint::getProperty(const QAVString* key, QAVString* value) const {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return GetName(value);
  const Field field = fieldOf(*key);
  if (!field) return E_FAIL;
  *value = this->*field;
  return S_OK;
}

HRESULT NyxDicPatternConstraint::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", name());
  attributes.add("IdCode", _idCode);
  if (!_validityCheck.empty()) attributes.add("ValidityCheck", _validityCheck);
  if (!_expression.empty()) attributes.add(expressionKey(), _expression);
  return S_OK;
}
