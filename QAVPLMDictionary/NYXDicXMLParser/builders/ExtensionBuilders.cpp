// The builders of what a site adds to the classes that it is given: extensions, volatile attributes and disciplines.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

constexpr char kCustomerExtensionTag[] = "CustomerExtension";

HRESULT createExtensionOf(NyxDicXMLNode& node) {
  const HRESULT rc = createThrough(node, &NyxDicPackage::createExtension);
  if (SUCCEEDED(rc) && node.tag() == kCustomerExtensionTag) node.element<NyxDicExtension>()->setCustomerExtension();
  return rc;
}

HRESULT ProcessNode_Extension(NyxDicXMLNode& node) {
  const HRESULT rc = node.build({
      .parents = {WEMDicPACKAGE},
      .create = createExtensionOf,
      .attributes = {{"Alias", ProcessAttribute_Obsolete},
                     {"Persistent", ProcessAttribute_Obsolete},
                     {"PLM", ProcessAttribute_Obsolete},
                     {"RIDIzozType", ProcessAttribute_Obsolete},
                     {"Visibility", ProcessAttribute_Obsolete},
                     {"ScopeRefs", ProcessAttribute_Obsolete}},
      .messages = {.badUuid = " Invalid Uuid format for Extension '{name}' [{uuid}]",
                   .badName = " Invalid Name format for Extension '{name}' [{uuid}]",
                   .wrongParent = " Internal stack_ParentStack and _ParentTypeStack are corrupted !",
                   .notCreated = "NyxDicPackage::createExtension('{name}') failed !"},
  });

  if (node.hasMet("ScopeRefs")) {
    NYX_TRACE(1, (node.hasMet("ScopeNames") ? "--- WARNING --- 'ScopeRefs' should be removed from"
                                            : "--- ERROR --- 'ScopeRefs' must be replaced by 'ScopeNames' in")
                     << " the definition of '" << node.element()->GetXNLSTag() << "'; " << node.location());
  }
  return rc;
}

HRESULT ProcessNode_Volatile(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciatedWhenEmpty,
      .parents = {WEMDicCLASS, WEMDicEXTENSION, WEMDicRELATIONCLASS},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicGenericClass::createVolatile); },
      .messages = {.noParent = "Oops, parentObj is NULL !",
                   .wrongParent = "Internal error: illegal parentObj type: {parentTag} {parentName}\n"
                                  " Could not create Volatile '{name}' [{uuid}]"},
  });
}

HRESULT ProcessNode_Discipline(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createDiscipline); },
  });
}

}  // namespace

void addExtensionBuilders(NyxDicBuilderTable& table) {
  table.add({"Extension", kCustomerExtensionTag}, ProcessNode_Extension);
  table.add("Volatile", ProcessNode_Volatile);
  table.add("Discipline", ProcessNode_Discipline);
}
