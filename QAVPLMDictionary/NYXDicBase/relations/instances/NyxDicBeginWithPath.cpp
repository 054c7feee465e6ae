/*
 * Adds a relation definition to the type expression that the base class holds, and reads or sets
 * it as a property. Another key, or a null pointer, goes to the base class, which decides whether
 * to refuse it.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicBeginWithPath.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"

HRESULT NyxDicBeginWithPath::GetRelationDefinition(QAVString& definition) const {
  definition = _relationDefinition;
  return S_OK;
}

HRESULT NyxDicBeginWithPath::GetRemainingAuthorizedTypeExpr(QAVString& expression) const {
  return okUnlessEmpty(expression = authorizedTypes());
}

HRESULT NyxDicBeginWithPath::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value || *key != kRelationDefinition) return NyxDicPathOfInstancesConstraint::setProperty(key, value);
  _relationDefinition = *value;
  return S_OK;
}

HRESULT NyxDicBeginWithPath::getProperty(const QAVString* key, QAVString* value) const {
  if (!key || !value || *key != kRelationDefinition) return NyxDicPathOfInstancesConstraint::getProperty(key, value);
  return GetRelationDefinition(*value);
}

HRESULT NyxDicBeginWithPath::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add(kRelationDefinition, _relationDefinition);
  // An empty type expression is left out here, while the relation definition is handed over even
  // when it is empty.
  if (!authorizedTypes().empty()) attributes.add("RemainingAuthorizedTypeExpr", authorizedTypes());
  return S_OK;
}
