#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicClassPatternConstraint::GetIdCode(QAVString& code) const {
  code = _idCode;
  return code.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicClassPatternConstraint::GetValidityCheck(QAVString& check) const {
  check = _validityCheck;
  return check.empty() ? S_FALSE : S_OK;
}

HRESULT NyxDicClassPatternConstraint::GetRelationsPattern(QAVString& pattern) const {
  pattern = _relationsPattern;
  return pattern.empty() ? S_FALSE : S_OK;
}

NyxDicClassPatternConstraint::Text NyxDicClassPatternConstraint::textNamed(const QAVString& key) {
  if (key == "IdCode") return &NyxDicClassPatternConstraint::_idCode;
  if (key == "ValidityCheck") return &NyxDicClassPatternConstraint::_validityCheck;
  return key == "RelationsPattern" ? &NyxDicClassPatternConstraint::_relationsPattern : nullptr;
}

HRESULT NyxDicClassPatternConstraint::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return setName(NyxDicIdentificator(*value));
  const Text text = textNamed(*key);
  if (!text) return E_FAIL;
  this->*text = *value;
  return S_OK;
}

HRESULT NyxDicClassPatternConstraint::getProperty(const QAVString* key, QAVString* value) const {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return GetName(value);
  const Text text = textNamed(*key);
  if (!text) return E_FAIL;
  *value = this->*text;
  return S_OK;
}

HRESULT NyxDicClassPatternConstraint::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", name());
  attributes.add("IdCode", _idCode);
  if (!_validityCheck.empty()) attributes.add("ValidityCheck", _validityCheck);
  if (!_relationsPattern.empty()) attributes.add("RelationsPattern", _relationsPattern);
  return S_OK;
}

HRESULT NyxDicClassPatternConstraint::acceptOwner(const NyxDicObj* owner) const {
  return owner && owner->kind() == WEMDicCLASSRULE ? S_OK : NYX_ERROR("input argument is invalid" << owner);
}
