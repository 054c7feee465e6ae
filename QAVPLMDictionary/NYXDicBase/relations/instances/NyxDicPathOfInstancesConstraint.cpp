/*
 * Holds the one type expression of a step, which can be set under two keys and read under one. A
 * null pointer or an unknown key gives `E_FAIL` without a call to a further base class, so the
 * refusals of the derived steps end here.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstancesConstraint.h"

HRESULT NyxDicPathOfInstancesConstraint::GetAuthorizedTypeExpr(QAVString& expression) const {
  expression = _authorizedTypes;
  return S_OK;
}

HRESULT NyxDicPathOfInstancesConstraint::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value || (*key != "AuthorizedTypeExpr" && *key != "RemainingAuthorizedTypeExpr")) return E_FAIL;
  _authorizedTypes = *value;
  return S_OK;
}

HRESULT NyxDicPathOfInstancesConstraint::getProperty(const QAVString* key, QAVString* value) const {
  return key && value && *key == "AuthorizedTypeExpr" ? GetAuthorizedTypeExpr(*value) : E_FAIL;
}
