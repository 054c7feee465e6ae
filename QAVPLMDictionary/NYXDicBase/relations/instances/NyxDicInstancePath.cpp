/*
 * Holds the position of one step as a number and converts it from and to text when it is used as a
 * property; another key, or a null pointer, goes to the base class.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicInstancePath.h"

#include <string>

HRESULT NyxDicInstancePath::GetPositionInPath(int& position) const {
  position = _position;
  return position < 0 ? S_FALSE : S_OK;
}

HRESULT NyxDicInstancePath::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value || *key != kPositionInPath) return NyxDicPathOfInstancesConstraint::setProperty(key, value);
  value->ConvertToNum(&_position);
  return S_OK;
}

HRESULT NyxDicInstancePath::getProperty(const QAVString* key, QAVString* value) const {
  if (!key || !value || *key != kPositionInPath) return NyxDicPathOfInstancesConstraint::getProperty(key, value);
  // An undeclared position reads as "-1" with `S_OK` here, whereas `GetPositionInPath` gives the
  // same -1 with `S_FALSE`.
  value->assign(std::to_string(_position));
  return S_OK;
}

HRESULT NyxDicInstancePath::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add(kPositionInPath, _position);
  attributes.add("AuthorizedTypeExpr", authorizedTypes());
  return S_OK;
}
