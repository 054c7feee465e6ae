// The root element of a package file, which also queues the packages that it needs.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

namespace {

HRESULT createPackageElement(NyxDicXMLNode& node) {
  NyxDicPackage* package = nullptr;
  if (FAILED(node.dictionary().createPackage(&node.name(), &node.uuid(), package)) || !package) return E_FAIL;
  const QAVUnicodeString extension = kMetadataExtension;
  package->SetFileExtension(&extension);
  package->SetVersionReleaseLevel(&node.handler().currentPackageLevel());
  package->setNamespace(node.namespaceURI());
  // Without a namespace, the modeler type says which model the package is of, and so whether it may name scope
  // packages: it is known before the first attribute, wherever it stands. The attribute itself is taken in its turn.
  if (const QAVUnicodeString type(node.value("ModelerType")); !type.empty()) package->SetModelerType(&type);
  return node.setElement(package);
}

HRESULT setPackageAttribute(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  if (name == "xmlns" || name.starts_with("xmlns:")) return S_OK;
  return node.element<NyxDicPackage>()->setAttribute(name, value);
}

HRESULT setPackageModelerType(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  const QAVUnicodeString type(value);
  return node.element<NyxDicPackage>()->SetModelerType(&type);
}

HRESULT setPackageModelerName(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  const QAVUnicodeString modeler(value);
  return node.element<NyxDicPackage>()->SetModelerName(&modeler);
}

HRESULT ignoreAlmostObsoleteTag(NyxDicXMLNode&, std::string_view name, std::string_view) {
  NYX_WARNING("Almost obsolete tag: " << name);
  return S_FALSE;
}

bool loadsPrerequisites() { return !NyxDicEnvVarMgr::getInstance().prereqPackagesNoLoad(); }

HRESULT setAndQueueUsedPackages(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  const HRESULT rc = setPackageAttribute(node, name, value);
  if (FAILED(rc) || !loadsPrerequisites()) return rc;
  QAVListValQAVUnicodeString packages;
  ParseString(value, packages);
  const std::string_view user = node.element<NyxDicPackage>()->name().view();
  for (const QAVUnicodeString& package : packages) node.handler().queues().AddPackageToBeProcessed(package, user);
  return S_OK;
}

HRESULT setAndQueueModeler(NyxDicXMLNode& node, std::string_view name, std::string_view value) {
  const HRESULT rc = setPackageAttribute(node, name, value);
  if (FAILED(rc) || !loadsPrerequisites() || value == kProductPackage) return rc;
  return node.handler().queues().AddPackageToBeProcessed_Secondary(QAVUnicodeString(value),
                                                                   node.element<NyxDicPackage>()->name().view());
}

HRESULT ProcessNode_Package(NyxDicXMLNode& node) {
  const std::string_view name = node.value("Name");
  node.handler().enterPackage(name, node.namespaceURI());
  if (const QAVUnicodeString& fileName = node.handler().currentPackageFileName();
      !fileName.empty() && fileName != name) {
    return NYX_ERROR("Package name [" << name << "] is different from file name [" << fileName << "]"
                                      << node.location());
  }
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicUNDEF},
      .create = createPackageElement,
      .attributes = {{"Domain", ProcessAttribute_Ignore},
                     {"Alias", ProcessAttribute_Obsolete},
                     {"ModelerType", setPackageModelerType},
                     {"ModelerName", setPackageModelerName},
                     {"DataRDB_OID", ignoreAlmostObsoleteTag},
                     {"UseNames", setAndQueueUsedPackages},
                     {"UseScopes", setAndQueueUsedPackages},
                     {"BelongsToModeler", setAndQueueModeler}},
      .otherAttributes = setPackageAttribute,
      .messages = {.badUuid = "Invalid Uuid format for Package '{name}' [{uuid}]",
                   .badName = "Invalid Name format for Package '{name}' [{uuid}]",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted ! ",
                   .notCreated = "NyxDicDictionary::createPackage('{name}') failed ! "},
  });
}

}  // namespace

void addPackageBuilder(NyxDicBuilderTable& table) { table.add("Package", ProcessNode_Package); }
