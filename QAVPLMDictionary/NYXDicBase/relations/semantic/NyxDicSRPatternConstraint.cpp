#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"

#include <array>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstances.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstances.h"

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

HRESULT NyxDicSRPatternConstraint::acceptOwner(const NyxDicObj* owner) const {
  if (!owner) return NYX_ERROR("input argument is NULL");
  switch (owner->kind()) {
    case WEMDicSUBRELATIONSHIP:
    case WEMDicSEMANTICRELATION:
    case WEMDicCLASSRULE: return S_OK;
    default: return NYX_ERROR("illegal input argument: " << owner);
  }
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
