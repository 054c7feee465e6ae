#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicOperation.h"

#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicOperation::createClassOperation(const QAVString* className, NyxDicClassOperation** created) {
  NyxDicIdentity identity(className, nullptr);
  identity.name = NyxDicClassOperation::nameFor(identity.name, name());
  return createListedChild(identity, _classOperations, *this, created);
}

HRESULT NyxDicOperation::createClassOperation(const QAVString* className, const QAVDbBinary* uuid,
                                              NyxDicClassOperation** created) {
  if (!className || !created) {
    NYX_ERROR("input argument is NULL");
    return E_INVALIDARG;
  }
  NyxDicIdentity identity(className, uuid);
  identity.name = NyxDicClassOperation::nameFor(identity.name, name());
  identity.uuid = QAVUuid::generate();

  auto* child = NyxDicObjCreate<NyxDicClassOperation>(identity, *this);
  if (!child) return NYX_ERROR("dictionary().InsertAndSteal('" << *className << "') failed");
  if (FAILED(_classOperations.Append(child))) {
    RemoveFromDictionary(child);
    return NYX_ERROR("_classOperations.Append('" << *className << "') failed");
  }
  *created = child;
  return S_OK;
}

HRESULT NyxDicOperation::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  for (NyxDicObj* child : _classOperations) declarations.Append(child);
  return S_OK;
}

HRESULT NyxDicOperation::FlushAll() {
  RemoveFromDictionary(_classOperations);
  return NyxDicElement::FlushAll();
}

void NyxDicOperation::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_classOperations);
}
