// The builders of relation classes and their sub clauses, of unique keys, and of class rules.

#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

/// What relation classes, sub clauses and keys say when they are refused.
constexpr NyxDicElementRecipe::Messages relationMessages(const char* notCreated) {
  return {.badUuid = "",
          .badName = "Invalid Name format for {tag} '{name}'; ",
          .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !; ",
          .notCreated = notCreated};
}

HRESULT ProcessNode_RelationClass(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createRelationClass); },
      .messages = relationMessages("NyxDicPackage->createRelationClass('{name}') failed !"),
  });
}

HRESULT ProcessNode_SubClause(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicRELATIONCLASS},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicRelationClass::createSubClause); },
      .messages = relationMessages("NyxDicRelationClass::createSubClause('{name}') failed !"),
  });
}

HRESULT ProcessNode_UniqueKey(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createUniqueKey); },
      .messages = relationMessages("NyxDicPackage::createUniqueKey('{name}') failed !"),
  });
}

HRESULT ProcessNode_ClassRule(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createClassRule); },
      .otherAttributes = nullptr,
      .messages = {.wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted",
                   .notCreated = "Could not create {tag} {name} [{uuid}]"},
  });
}

HRESULT ProcessNode_ClassPatternConstraint(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicCLASSRULE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicClassRule::createClassPatternConstraint); },
      .attributes = {{"Uuid", ProcessAttribute_Ignore}},
      .otherAttributes = ProcessAttribute_Property,
      .messages = {.badName = " Invalid Name format for {tag} {name}",
                   .wrongParent = " Internal stack ParentStack, ParentStackImpl and _ParentTypeStack are corrupted",
                   .notCreated = " Could not create {tag} {name} element",
                   .refusedAttribute = "Failed to process attribute {attribute} for element {tag} {name}",
                   .withLocation = false},
  });
}

}  // namespace

void addRelationBuilders(NyxDicBuilderTable& table) {
  table.add("RelationClass", ProcessNode_RelationClass);
  table.add("SubClause", ProcessNode_SubClause);
  table.add("UniqueKey", ProcessNode_UniqueKey);
  table.add("ClassRule", ProcessNode_ClassRule);
  table.add("ClassPatternConstraint", ProcessNode_ClassPatternConstraint);
}
