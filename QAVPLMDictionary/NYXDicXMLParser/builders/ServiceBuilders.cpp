// The builders of interfaces, their services, and application services.

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicApplicationService.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicService.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

HRESULT ProcessNode_Interface(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createInterface); },
      .attributes = {{"Alias", ProcessAttribute_Obsolete}, {"SuperRef", ProcessAttribute_Obsolete}},
      .messages = {.badUuid = "Invalid Uuid format for {tag} '{name}' [{uuid}]",
                   .badName = "Invalid Name format for {tag} '{name}' [{uuid}]",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted",
                   .notCreated = "Could not create {tag} '{name}' [{uuid}]"},
  });
}

HRESULT ProcessNode_Service(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicINTERFACE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicInterface::createService); },
      .messages = {.wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !",
                   .notCreated = "Could not create {tag} '{name}' [{uuid}]"},
  });
}

HRESULT ProcessNode_ApplicationService(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createApplicationService); },
      .messages = {.badUuid = "Invalid Uuid format for {tag} '{name}' [{uuid}]",
                   .badName = "Invalid Name format for {tag} '{name}' [{uuid}]",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted",
                   .notCreated = "Could not create {tag} '{name}'"},
  });
}

}  // namespace

void addServiceBuilders(NyxDicBuilderTable& table) {
  table.add("Interface", ProcessNode_Interface);
  table.add("Service", ProcessNode_Service);
  table.add("ApplicationService", ProcessNode_ApplicationService);
}
