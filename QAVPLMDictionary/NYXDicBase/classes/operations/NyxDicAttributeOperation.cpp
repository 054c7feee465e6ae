#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/OperationTarget.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicIdentificator NyxDicAttributeOperation::getFatherKey() const { return ownerNameOf(*this); }

NyxDicAttribute* NyxDicAttributeOperation::getAttribute() const { return _targetAttribute.get(); }

HRESULT NyxDicAttributeOperation::addAttribute(NyxDicAttribute& attribute) {
  if (isNull()) return E_FAIL;
  _targetAttribute = &attribute;
  return attribute.addAttributeOperation(this);
}

HRESULT NyxDicAttributeOperation::solveTargetName() {
  if (_targetName.empty()) return NYX_ERROR("data member _targetName is NULL");
  const auto* classOperation = nyx_element_cast<NyxDicClassOperation>(getOwnedBy());
  if (!classOperation) return NYX_ERROR("NyxDicAttributeOperation::getOwnedBy() returned NULL");

  NyxDicGenericClass* targetClass = classOperation->getClass();
  if (!targetClass) {
    constexpr char kNoClass[] = "NyxDicClassOperation::getClass() returned NULL";
    if (!classOperation->mayLackClass()) return NYX_ERROR(kNoClass);
    NYX_TRACE(0, "*** WARNING *** " << kNoClass);
    return S_OK;
  }

  _targetAttribute = targetClass->getSimple(_targetName);
  if (_targetAttribute) return S_OK;
  return NYX_ERROR("Attribute '" << _targetName << "' was not found in '" << targetClass->GetXNLSTag() << "'");
}

HRESULT NyxDicAttributeOperation::bindLostLinks() {
  if (_targetAttribute) return S_OK;
  const auto* classOperation = nyx_element_cast<NyxDicClassOperation>(getOwnedBy());
  NyxDicGenericClass* targetClass = classOperation ? classOperation->getClass() : nullptr;
  NyxDicAttribute* attribute = targetClass ? targetClass->getSimple(_targetName) : nullptr;
  if (!attribute) return S_FALSE;
  _targetAttribute = attribute;
  return S_OK;
}

HRESULT NyxDicAttributeOperation::setAttribute(std::string_view tag, std::string_view value) {
  const auto rc = readOperationTarget(*this, _targetName, tag, value);
  return rc ? *rc : NyxDicElement::setAttribute(tag, value);
}

HRESULT NyxDicAttributeOperation::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != kOperationTargetTag) return NyxDicElement::getAttribute(tag, value);
  value = _targetAttribute ? _targetAttribute->Name() : _targetName;
  return S_OK;
}

HRESULT NyxDicAttributeOperation::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (!_targetAttribute) return NYX_ERROR("data member _targetAttribute is NULL for '" << GetXNLSTag() << "'");
  attributes.add(kOperationTargetTag, _targetAttribute->name());
  return S_OK;
}

HRESULT NyxDicAttributeOperation::FlushAll() {
  _targetAttribute.reset();
  return NyxDicElement::FlushAll();
}
