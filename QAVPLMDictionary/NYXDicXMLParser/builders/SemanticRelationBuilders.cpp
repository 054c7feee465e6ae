// Semantic relations, the constraints that they share with paths and class rules, and paths of instances.

#include "QAVPLMDictionary/NYXDicBase/classes/rules/NyxDicClassRule.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicAllInstancesPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicBeginWithPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicInstancePath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstances.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRContextConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSRPatternConstraint.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/NyxDicSemanticRelation.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

constexpr char kMisplacedConstraint[] =
    " Internal stack ParentStack, ParentStackImpl and _ParentTypeStack are corrupted";

constexpr NyxDicElementRecipe::Messages kPathOfInstancesMessages = {
    .wrongParent = kMisplacedConstraint,
    .notCreated = " Could not create {tag} element",
    .refusedAttribute = "Failed to process attribute '{attribute}' for element {tag}",
};

/// The parent, which is a path or a semantic relation.
NyxDicConstraintOwner& constraintOwnerOf(const NyxDicXMLNode& node) {
  if (auto* path = node.parent<NyxDicPath>()) return *path;
  return *node.parent<NyxDicSemanticRelation>();
}

HRESULT createSemanticRelationInParent(NyxDicXMLNode& node) {
  if (node.parentKind() == WEMDicCLASSRULE) return createThrough(node, &NyxDicClassRule::createSemanticRelation);
  return createThrough(node, &NyxDicPackage::createSemanticRelation);
}

HRESULT createContextConstraintInParent(NyxDicXMLNode& node) {
  return constraintOwnerOf(node).createSRContextConstraint(&node.name(), node.out<NyxDicSRContextConstraint>());
}

HRESULT createPatternConstraintInParent(NyxDicXMLNode& node) {
  if (node.parentKind() == WEMDicCLASSRULE) return createThrough(node, &NyxDicClassRule::createSRPatternConstraint);
  return constraintOwnerOf(node).createSRPatternConstraint(&node.name(), node.out<NyxDicSRPatternConstraint>());
}

HRESULT ProcessNode_SemanticRelation(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE, WEMDicCLASSRULE},
      .create = createSemanticRelationInParent,
      .messages = {.wrongParent = kMisplacedConstraint},
  });
}

HRESULT ProcessNode_SRContextConstraint(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicSEMANTICRELATION, WEMDicSUBRELATIONSHIP},
      .create = createContextConstraintInParent,
      .attributes = {{"Uuid", ProcessAttribute_Ignore}},
      .messages = {.badName = "", .wrongParent = kMisplacedConstraint, .notCreated = " Could not create {tag} element"},
  });
}

HRESULT ProcessNode_SRPatternConstraint(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::NameOnly,
      .parents = {WEMDicSEMANTICRELATION, WEMDicSUBRELATIONSHIP, WEMDicCLASSRULE},
      .create = createPatternConstraintInParent,
      .attributes = {{"Uuid", ProcessAttribute_Ignore}},
      .otherAttributes = ProcessAttribute_Property,
      .messages = {.badName = " Invalid Name format for {tag} {name}",
                   .wrongParent = kMisplacedConstraint,
                   .notCreated = " Could not create {tag} {name} element"},
  });
}

HRESULT ProcessNode_PathOfInstances(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicSRPATTERNCONSTRAINT},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicSRPatternConstraint::createPathOfInstances); },
      .messages = kPathOfInstancesMessages,
  });
}

/// The three kinds of step differ only in the operation that creates them.
template <auto createStep>
HRESULT ProcessNode_Step(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicPATHOFINSTANCES},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, createStep); },
      .otherAttributes = ProcessAttribute_Property,
      .messages = kPathOfInstancesMessages,
  });
}

}  // namespace

void addSemanticRelationBuilders(NyxDicBuilderTable& table) {
  table.add("SemanticRelation", ProcessNode_SemanticRelation);
  table.add("SRContextConstraint", ProcessNode_SRContextConstraint);
  table.add("SRPatternConstraint", ProcessNode_SRPatternConstraint);
  table.add("PathOfInstances", ProcessNode_PathOfInstances);
  table.add("AllInstancesPath", ProcessNode_Step<&NyxDicPathOfInstances::createAllInstancesPath>);
  table.add("BeginWithPath", ProcessNode_Step<&NyxDicPathOfInstances::createBeginWithPath>);
  table.add("InstancePath", ProcessNode_Step<&NyxDicPathOfInstances::createInstancePath>);
}
