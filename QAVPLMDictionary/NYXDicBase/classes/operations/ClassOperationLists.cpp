// How a class answers which of its attributes take part in an operation.

#include <algorithm>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"

namespace {

/// The class and its supers, the farthest first.
std::vector<const NyxDicGenericClass*> lineageOf(const NyxDicGenericClass& heir) {
  std::vector<const NyxDicGenericClass*> lineage;
  for (const NyxDicGenericClass* level = &heir; level; level = level->getSuperGenericClass()) lineage.push_back(level);
  std::ranges::reverse(lineage);
  return lineage;
}

bool appendAsAttribute(const NyxDicAttribute* attribute, QAVListPtrIUnknown& attributes) {
  WEMIDicAttribute* bound = nullptr;
  if (FAILED(mq::bind_Interface(attribute, &bound))) return false;
  attributes.Append(bound);
  return true;
}

/// Stops at the first attribute that cannot be handed out.
HRESULT appendAttributesOf(const NyxDicClassOperation& classOperation, QAVListPtrIUnknown& attributes) {
  for (const auto* operation : classOperation.attributeOperations().as<NyxDicAttributeOperation>()) {
    const NyxDicAttribute* attribute = operation->getAttribute();
    if (appendAsAttribute(attribute, attributes)) continue;
    return NYX_ERROR("Failed to bind Interface for '" << (attribute ? attribute->GetXNLSTag() : "NULL") << "'");
  }
  return S_OK;
}

/// Goes on after an attribute that cannot be handed out.
HRESULT appendDownloadableAttributesOf(const NyxDicClassOperation& classOperation, QAVListPtrIUnknown& attributes) {
  HRESULT rc = S_OK;
  for (const auto* operation : classOperation.attributeOperations().as<NyxDicAttributeOperation>()) {
    if (!operation->IsDownloadable() || appendAsAttribute(operation->getAttribute(), attributes)) continue;
    rc = NYX_ERROR((operation->getAttribute() ? " QueryInterface failed" : " oDownAttributes[i] is null"));
  }
  return rc;
}

}  // namespace

HRESULT NyxDicGenericClass::addClassOperation(NyxDicClassOperation* operation) {
  if (!operation) {
    NYX_ERROR("Input argument classOperation is NULL !");
  } else if (!isNull()) {
    NyxDicLinkList<NyxDicClassOperation>& operations = editClassDetails().classOperations;
    if (operations.insert(*operation) || operations.find(operation->name()) == operation) return S_OK;
  }
  return NYX_ERROR("Process failed for this='" << GetXNLSTag() << "'");
}

void NyxDicGenericClass::removeClassOperation(const NyxDicClassOperation& operation) {
  if (Details* own = ownClassDetails()) own->classOperations.erase(operation);
}

NyxDicClassOperation* NyxDicGenericClass::getClassOperation(const NyxDicIdentificator& operation) const {
  return classDetails().classOperations.find(NyxDicClassOperation::nameFor(name(), operation));
}

HRESULT NyxDicGenericClass::getAttributesForOperation(const QAVString& operation,
                                                      QAVListPtrIUnknown* attributes) const {
  const auto reportFailureOf = [&](const NyxDicGenericClass& level) {
    return NYX_ERROR("Process failed for this='" << level.GetXNLSTag() << "', pOperationName='" << operation << "'");
  };
  if (!attributes) {
    NYX_ERROR("Input argument oAttributeI is NULL !");
    return reportFailureOf(*this);
  }

  const NyxDicIdentificator operationName(operation);
  HRESULT rc = S_OK;
  for (const NyxDicGenericClass* level : lineageOf(*this)) {
    if (FAILED(rc)) {
      NYX_ERROR("getAttributesForOperation('" << operation << "') failed for '" << level->superElement()->GetXNLSTag()
                                              << "'");
    } else if (const NyxDicClassOperation* classOperation = level->getClassOperation(operationName)) {
      rc = appendAttributesOf(*classOperation, *attributes);
    }
    if (FAILED(rc)) reportFailureOf(*level);
  }
  return rc;
}

HRESULT NyxDicGenericClass::getDownloadableAttributesForOperation(const QAVString& operation,
                                                                  QAVListPtrIUnknown* attributes) const {
  if (!attributes) return NYX_ERROR("oDownAttributeI == NULL !");

  const NyxDicIdentificator operationName(operation);
  HRESULT rc = S_OK;
  for (const NyxDicGenericClass* level : lineageOf(*this)) {
    if (FAILED(rc)) {
      return NYX_ERROR("superClass->getDownloadableAttributesForOperation(pOperationName,oDownAttributeI) failed");
    }
    const NyxDicClassOperation* classOperation = level->getClassOperation(operationName);
    rc = classOperation ? appendDownloadableAttributesOf(*classOperation, *attributes) : S_FALSE;
  }
  return rc;
}
