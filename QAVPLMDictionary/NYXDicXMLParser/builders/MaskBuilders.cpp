// The builders of masks, their entries, and attribute masks.

#include <cstdlib>

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

/// A file cannot give a mask its operation or its class: all its other attributes become properties.
HRESULT ProcessNode_Mask(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createMask); },
      .messages = {.notCreated = "Could not create {tag} '{name}' [{uuid}]"},
  });
}

HRESULT ProcessAttribute_OfAttributeMask(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  return node.element<NyxDicAttributeMask>()->setAttribute(name, value);
}

HRESULT ProcessNode_AttributeMask(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createAttributeMask); },
      .otherAttributes = ProcessAttribute_OfAttributeMask,
      .messages = {.notCreated = "Could not create {tag} '{name}' [{uuid}]"},
  });
}

// An entry is no element. While its start tag is read, it is the last one of the open mask.

HRESULT appendMaskEntry(NyxDicXMLNode& node) {
  auto* mask = node.parent<NyxDicMask>();
  if (!mask) return E_FAIL;
  mask->createUsingAttributeMask(NyxDicIdentificator(node.name()), nullptr, 0, UAMSmartName);
  return node.openWithoutElement(WEMDicUSINGATTRIBUTEMASK);
}

QAVRef<NyxDicUsingAttributeMaskExt> maskEntryOf(const NyxDicXMLNode& node) {
  auto* mask = node.parent<NyxDicMask>();
  return QAVMakeRef<NyxDicUsingAttributeMaskExt>(mask, mask->entryCount());
}

HRESULT ProcessAttribute_AccessMode(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  const auto mode = AttributeWords::codeOf(AttributeWords::kAccessModes, value);
  return maskEntryOf(node)->SetAccessMode(mode.value_or(WEMDicACCESSMODE_READWRITE));
}

HRESULT ProcessAttribute_Mandatory(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return maskEntryOf(node)->SetMandatory(AttributeWords::isYes(value));
}

/// As lenient as `atoi`.
HRESULT ProcessAttribute_Order(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return maskEntryOf(node)->SetOrder(static_cast<int>(std::strtol(QAVUnicodeString(value).c_str(), nullptr, 10)));
}

HRESULT ProcessAttribute_EntryTargetRef(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return node.dictionary().pendingReferences().addMaskTarget(*node.parent<NyxDicMask>(), maskEntryOf(node).get(),
                                                             QAVUnicodeString(value));
}

/// The dictionary queues names for elements only, so this fails in the modes that do not ignore the name.
HRESULT ProcessAttribute_EntryTargetName(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  if (!node.handler().isBuildTime() && !node.handler().isSolveRefByName()) return S_OK;
  return node.dictionary().AddPendingXxxName(QAVUnicodeString(name), maskEntryOf(node).get(), QAVUnicodeString(value));
}

HRESULT ProcessNode_UsingAttributeMask(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicMASK},
      .create = appendMaskEntry,
      .attributes = {{"AccessMode", ProcessAttribute_AccessMode},
                     {"Mandatory", ProcessAttribute_Mandatory},
                     {"Order", ProcessAttribute_Order},
                     {"TargetRef", ProcessAttribute_EntryTargetRef},
                     {"TargetName", ProcessAttribute_EntryTargetName}},
      .otherAttributes = ProcessAttribute_Unknown,
      .messages = {.badUuid = " Invalid Uuid format for {tag} {name} [{uuid}]",
                   .badName = " Invalid Name format for {tag} {name} [{uuid}]",
                   .notCreated = " Could not create {tag} {name} [{uuid}]",
                   .refusedAttribute = "Failed to process attribute '{attribute}' for element {tag} {name}"},
  });
}

}  // namespace

void addMaskBuilders(NyxDicBuilderTable& table) {
  table.add("Mask", ProcessNode_Mask);
  table.add("AttributeMask", ProcessNode_AttributeMask);
  table.add("UsingAttributeMask", ProcessNode_UsingAttributeMask);
}
