#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"

#include <array>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstances.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstances.h"

HRESULT NyxDicSRPatternConstraint::GetIdCode(QAVString& code) const {
  code = _idCode;
  return code.empty() ? E_FAIL : S_OK;
}

HRESULT NyxDicSRPatternConstraint::GetValidityCheck(QAVString& check) const {
  return okUnlessEmpty(check = _validityCheck);
}

HRESULT NyxDicSRPatternConstraint::GetLastAuthorizedTypeExpr(QAVString& expression) const {
  return okUnlessEmpty(expression = _lastAuthorizedTypes);
}

HRESULT NyxDicSRPatternConstraint::createPathOfInstances(NyxDicPathOfInstances** created) {
  if (_pathOfInstances) return NYX_ERROR("Element " << _pathOfInstances << " already exists within " << this);
  _pathOfInstances = NyxDicObjCreate<NyxDicPathOfInstances>(NyxDicIdentity(name()), *this);
  if (!_pathOfInstances) return NYX_ERROR("Could not create element in " << this);
  if (created) *created = _pathOfInstances;
  return S_OK;
}

HRESULT NyxDicSRPatternConstraint::getPathOfInstances(NyxDicPathOfInstances** path) const {
  return giveIfPresent(_pathOfInstances, path);
}

HRESULT NyxDicSRPatternConstraint::GetPathOfInstances(WEMIDicPathOfInstances** path) const {
  return bindIfPresent(_pathOfInstances, path);
}

NyxDicSRPatternConstraint::Field NyxDicSRPatternConstraint::fieldOf(std::string_view key) {
  if (key == "IdCode") return &NyxDicSRPatternConstraint::_idCode;
  if (key == "ValidityCheck") return &NyxDicSRPatternConstraint::_validityCheck;
  if (key == "LastAuthorizedTypeExpr") return &NyxDicSRPatternConstraint::_lastAuthorizedTypes;
  return nullptr;
}

HRESULT NyxDicSRPatternConstraint::setProperty(const QAVString* key, const QAVString* value) {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return setName(NyxDicIdentificator(*value));
  const Field field = fieldOf(*key);
  if (!field) return E_FAIL;
  this->*field = *value;
  return S_OK;
}

HRESULT NyxDicSRPatternConstraint::getProperty(const QAVString* key, QAVString* value) const {
  if (!key || !value) return E_FAIL;
  if (*key == "Name") return GetName(value);
  const Field field = fieldOf(*key);
  if (!field) return E_FAIL;
  *value = this->*field;
  return S_OK;
}

HRESULT NyxDicSRPatternConstraint::acceptOwner(const NyxDicObj* owner) const {
  if (!owner) return NYX_ERROR("input argument is NULL");
  switch (owner->kind()) {
    case WEMDicSUBRELATIONSHIP:
    case WEMDicSEMANTICRELATION:
    case WEMDicCLASSRULE: return S_OK;
    default: return NYX_ERROR("illegal input argument: " << owner);
  }
}

HRESULT NyxDicSRPatternConstraint::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", name());
  attributes.add("IdCode", _idCode);
  if (!_validityCheck.empty()) attributes.add("ValidityCheck", _validityCheck);
  if (!_lastAuthorizedTypes.empty()) attributes.add("LastAuthorizedTypeExpr", _lastAuthorizedTypes);
  return S_OK;
}

HRESULT NyxDicSRPatternConstraint::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicElement::getNestedDeclarations(declarations);
  if (_pathOfInstances) declarations.Append(_pathOfInstances);
  return S_OK;
}

HRESULT NyxDicSRPatternConstraint::writeCache(NyxDicTagWriter& writer) const {
  return writeCacheElement(writer, properties(), std::array{_pathOfInstances});
}

HRESULT NyxDicSRPatternConstraint::FlushAll() {
  RemoveFromDictionary(std::exchange(_pathOfInstances, nullptr));
  return NyxDicElement::FlushAll();
}
