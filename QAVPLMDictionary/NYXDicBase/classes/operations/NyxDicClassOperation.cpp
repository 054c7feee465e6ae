#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/OperationTarget.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

HRESULT refuseMissingOperationList() {
  NYX_ERROR("input argument is NULL");
  return E_INVALIDARG;
}

}  // namespace

NyxDicIdentificator NyxDicClassOperation::getFatherKey() const { return ownerNameOf(*this); }

// The class

NyxDicGenericClass* NyxDicClassOperation::getClass() const { return _targetClass.get(); }

HRESULT NyxDicClassOperation::addClass(NyxDicGenericClass& target) {
  if (isNull()) return E_FAIL;
  if (getClass() != &target) leaveClass();
  _targetClass = &target;
  return target.addClassOperation(this);
}

void NyxDicClassOperation::leaveClass() {
  if (_targetClass) _targetClass->removeClassOperation(*this);
  _targetClass.reset();
}

HRESULT NyxDicClassOperation::solveTargetName() {
  if (_targetName.empty()) return NYX_ERROR("data member _targetName is NULL");
  NyxDictionary* const model = dictionary();
  if (!model) return E_FAIL;

  NyxDicGenericClass* target = model->getClass(_targetName, false, true);
  if (!target) target = model->getRelationClass(_targetName, false, true);
  if (!target) {
    if (!mayLackClass()) return NYX_ERROR("No '" << _targetName << "' Class or RelationClass was found");
    NYX_TRACE(0, "*** WARNING *** No '" << _targetName << "' Class or RelationClass was found");
    return S_OK;
  }

  const HRESULT rc = addClass(*target);
  if (SUCCEEDED(rc)) return S_OK;
  NYX_ERROR("failed to add '" << GetXNLSTag() << "' to '" << target->GetXNLSTag() << "'");
  return rc;
}

HRESULT NyxDicClassOperation::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model || _targetClass) return model ? S_OK : S_FALSE;
  NyxDicGenericClass* target = model->getClass(_targetName, false, false);
  if (!target) target = model->getRelationClass(_targetName, false, false);
  return target && SUCCEEDED(addClass(*target)) ? S_OK : S_FALSE;
}

bool NyxDicClassOperation::mayLackClass() const {
  const NyxDicPackage* package = getPackage();
  return NyxDicEnvVarMgr::getInstance().prereqPackagesNoLoad() && package &&
         package->modelerType() == NyxDicModelerType::Resources;
}

// The attributes

HRESULT NyxDicClassOperation::createAttributeOperation(const QAVString* name, NyxDicAttributeOperation** created) {
  return createListedChild({name, nullptr}, _attributeOperations, *this, created);
}

HRESULT NyxDicClassOperation::getAttributeOperations(QAVListPtrNyxDicEmofObject* operations) const {
  return operations ? getNestedDeclarations(*operations) : refuseMissingOperationList();
}

HRESULT NyxDicClassOperation::getDownloadableAttributeOperations(QAVListPtrNyxDicObj* operations) const {
  if (!operations) return refuseMissingOperationList();
  for (NyxDicAttributeOperation* operation : _attributeOperations.as<NyxDicAttributeOperation>()) {
    if (operation->IsDownloadable()) operations->Append(operation);
  }
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDicClassOperation::setAttribute(std::string_view tag, std::string_view value) {
  const auto rc = readOperationTarget(*this, _targetName, tag, value);
  return rc ? *rc : NyxDicElement::setAttribute(tag, value);
}

HRESULT NyxDicClassOperation::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != kOperationTargetTag) return NyxDicElement::getAttribute(tag, value);
  value = _targetClass ? _targetClass->Name() : _targetName;
  return S_OK;
}

HRESULT NyxDicClassOperation::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (!_targetClass) return NYX_ERROR("data member _targetClass is NULL for '" << GetXNLSTag() << "'");
  attributes.add(kOperationTargetTag, _targetClass->name());
  return S_OK;
}

HRESULT NyxDicClassOperation::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicObj* child : _attributeOperations) declarations.Append(child);
  return S_OK;
}

HRESULT NyxDicClassOperation::FlushAll() {
  leaveClass();
  RemoveFromDictionary(_attributeOperations);
  return NyxDicElement::FlushAll();
}

void NyxDicClassOperation::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_attributeOperations);
}
