// The builders of the class-like children of a package, and of identifier sets.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

HRESULT ProcessNode_Class(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createClass); },
      .attributes = {{"Alias", ProcessAttribute_Obsolete},
                     {"Persistent", ProcessAttribute_Obsolete},
                     {"PLM", ProcessAttribute_Obsolete},
                     {"RIDIzozType", ProcessAttribute_Obsolete},
                     {"SuperRef", ProcessAttribute_Obsolete},
                     {"Visibility", ProcessAttribute_Obsolete}},
      .messages = {.badUuid = "Invalid Uuid format for Class '{name}' [{uuid}]",
                   .badName = "Invalid Name format for Class '{name}' [{uuid}]",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted ! ",
                   .notCreated = "NyxDicPackage::createClass('{name}') failed ! "},
  });
}

/// An extension passes for a parent, but cannot create the set.
HRESULT ProcessNode_IdentifierSet(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicCLASS, WEMDicEXTENSION},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicClass::createIdentifierSet); },
      .messages = {.badUuid = " Invalid Uuid format for {tag} {name}[{uuid}]",
                   .badName = "Invalid Name format for {tag} '{name}' [{uuid}]",
                   .wrongParent = "Internal stack ParentStack, ParentStackImpl and _ParentTypeStack are corrupted",
                   .notCreated = "Could not create {tag} '{name}' [{uuid}]",
                   .refusedAttribute = "Failed to process attribute '{attribute}' for element '{element}';"},
  });
}

}  // namespace

void addClassBuilders(NyxDicBuilderTable& table) {
  table.add("Class", ProcessNode_Class);
  table.add("IdentifierSet", ProcessNode_IdentifierSet);
}
