// The builders of operations, and of the classes and attributes that they name.

#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicOperation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

HRESULT ProcessNode_Operation(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createOperation); },
      .messages = {.badName = " Invalid Name format for {tag} {name}; ",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !; ",
                   .notCreated = "NyxDicPackage::createOperation('{name}') failed !"},
  });
}

/// An element that is named after its target, and takes that name as an attribute too.
HRESULT buildNamedAfterTarget(NyxDicXMLNode& node, WEMDicTYPE parent, HRESULT (*create)(NyxDicXMLNode&),
                              const char* notCreated) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .nameAttribute = "TargetName",
      .parents = {parent},
      .create = create,
      .attributes = {{"TargetName", ProcessAttribute_Set}},
      .messages = {.badName = "Invalid Name format for {tag} '{name}'; ",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted; ",
                   .notCreated = notCreated},
  });
}

HRESULT ProcessNode_ClassOperation(NyxDicXMLNode& node) {
  const auto create = [](NyxDicXMLNode& n) {
    return n.parent<NyxDicOperation>()->createClassOperation(&n.name(), n.out<NyxDicClassOperation>());
  };
  return buildNamedAfterTarget(node, WEMDicOPERATION, create,
                               "NyxDicOperation::CreateClassOperation('{name}') failed ! ");
}

HRESULT ProcessNode_AttributeOperation(NyxDicXMLNode& node) {
  const auto create = [](NyxDicXMLNode& n) {
    return createThrough(n, &NyxDicClassOperation::createAttributeOperation);
  };
  return buildNamedAfterTarget(node, WEMDicCLASSOPERATION, create,
                               "NyxDicClassOperation::createAttributeOperation('{name}') failed ! ");
}

}  // namespace

void addOperationBuilders(NyxDicBuilderTable& table) {
  table.add("Operation", ProcessNode_Operation);
  table.add("ClassOperation", ProcessNode_ClassOperation);
  table.add("AttributeOperation", ProcessNode_AttributeOperation);
}
