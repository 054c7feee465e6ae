// Paths, under their two tags, and path types.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLNode.h"

namespace {

constexpr char kMisplacedPath[] = "Internal stack_ParentStack and _ParentTypeStack are corrupted";

bool refusesObsoletePaths(const NyxDicXMLNode& node) {
  return node.isChecked() && node.packageNamespace() == kCurrentModelNamespace;
}

/// Calls `warn` with each bound that a path declares although it is not multi-valuated; true when there is one.
template <class Warn>
bool forEachUselessBound(const NyxDicXMLNode& node, Warn warn) {
  if (node.value("MultiValuated") == "Yes") return false;
  for (const char* bound : {"Lower", "Upper"}) {
    if (node.hasMet(bound)) warn(bound);
  }
  return node.hasMet("Lower") || node.hasMet("Upper");
}

/// Tells of the references by uuid that were met, even when the path has refused one.
void reportPathReferencesByUuid(const NyxDicXMLNode& node, bool isCheckError) {
  if (node.refusal() != NyxDicXMLNode::Refusal::None && node.refusal() != NyxDicXMLNode::Refusal::Attribute) return;

  for (const auto& tags : {std::pair{"RoleRef", "RoleName"}, std::pair{"TargetRef", "TargetName"}}) {
    const char* const byUuid = tags.first;
    const char* const byName = tags.second;
    if (!node.hasMet(byUuid)) continue;

    const QAVUnicodeString label = node.element()->GetXNLSTag();
    if (node.hasMet(byName)) {
      NYX_TRACE(1, "--- WARNING --- '" << byUuid << "' should be removed from the definition of '" << label << "'; "
                                       << node.location());
    } else {
      NYX_TRACE(1, "--- ERROR --- '" << byUuid << "' must be replaced by '" << byName << "' in the definition of '"
                                     << label << "'; " << node.location());
    }
    if (!isCheckError) continue;
    NyxDictionary& dictionary = node.dictionary();
    dictionary.logCheckError("ObsoleteTagAndLocation", label,
                             QAVListValQAVUnicodeString{byUuid, dictionary.getReleaseLevel(), node.location()});
  }
}

HRESULT createUntypedPath(NyxDicXMLNode& node) {
  return createThrough(node, &NyxDicGenericClass::createSubRelationship);
}

/// The root path type holds unless the tag names another.
HRESULT createPathOfRootType(NyxDicXMLNode& node) {
  const HRESULT rc = createUntypedPath(node);
  if (SUCCEEDED(rc)) node.element<NyxDicPath>()->setAttribute("Type", QAVUnicodeString(SiteData::CoreTypes::kPathRoot));
  return rc;
}

HRESULT ProcessNode_Path(NyxDicXMLNode& node) {
  const HRESULT rc = node.build({
      .parents = {WEMDicCLASS, WEMDicRELATIONCLASS},
      .create = createPathOfRootType,
      .messages = {.badUuid = "Invalid Uuid format for Path '{name}' [{uuid}]",
                   .badName = "Invalid Name format for Path '{name}' [{uuid}]",
                   .wrongParent = kMisplacedPath,
                   .notCreated = "Could not create Path '{name}' [{uuid}]"},
  });

  const auto warn = [&node](const char* bound) {
    NYX_TRACE(0, "--- WARNING --- Invalid usage of MultiValuated and " << bound << " attributes in element '"
                                                                       << node.element()->GetXNLSTag() << "'; "
                                                                       << node.location());
  };
  if (SUCCEEDED(rc) && forEachUselessBound(node, warn)) {
    NYX_TRACE(0, "--- WARNING ---  Definition is ignored since MultiValuated=No");
  }
  reportPathReferencesByUuid(node, refusesObsoletePaths(node));
  return rc;
}

/// A checked package should say "Path", and one of the current model must.
HRESULT checkUseOfSubRelationship(const NyxDicXMLNode& node) {
  if (!node.isChecked()) return S_OK;
  const QAVUnicodeString complaint = "'SubRelationship' is an obsolete declaration when using '" +
                                     node.packageNamespace() + "' xsd. Invalid metadata: " + node.location();
  constexpr char advice[] = "Consider using 'Path' instead !";
  if (!refusesObsoletePaths(node)) {
    NYX_TRACE(0, "--- WARNING --- " << complaint);
    NYX_TRACE(0, "--- WARNING --- " << advice);
    return S_OK;
  }

  NYX_ERROR(complaint);
  NYX_ERROR(advice);
  NyxDictionary& dictionary = node.dictionary();
  dictionary.logCheckError("ObsoleteTagAndRecommendation", node.parent() ? node.parent()->getXNLSTag() : "",
                           QAVListValQAVUnicodeString{"SubRelationship", dictionary.getReleaseLevel(), "Path"});
  return E_FAIL;
}

HRESULT ProcessNode_SubRelationship(NyxDicXMLNode& node) {
  if (FAILED(checkUseOfSubRelationship(node))) return E_FAIL;
  const HRESULT rc = node.build({
      .parents = {WEMDicCLASS, WEMDicEXTENSION, WEMDicRELATIONCLASS},
      .create = createUntypedPath,
      .messages = {.notCreated = " Could not create SubRelationship '{name}' [{uuid}]"},
  });

  const auto warn = [&node](const char* bound) {
    NYX_WARNING(" Invalid usage of MultiValuated and " << bound << " attributes in element " << node.name() << " ["
                                                       << node.uuidText() << "]");
  };
  if (SUCCEEDED(rc) && forEachUselessBound(node, warn)) NYX_WARNING(" Definition is ignored since MultiValuated=No");
  reportPathReferencesByUuid(node, /*isCheckError=*/false);
  return rc;
}

/// Inside a class, "PathType" is one more tag for a path.
HRESULT buildPathTypeInType(NyxDicXMLNode& node) {
  // Only the identity is checked here, so that its error lines name the tag that the file has.
  const HRESULT rc = node.build({
      .create = [](NyxDicXMLNode& n) { return n.setElement(n.parent()); },
      .otherAttributes = nullptr,
  });
  if (FAILED(rc)) return rc;
  if (node.parentKind() == WEMDicRELATIONCLASS) return NYX_ERROR("PathType for RelationClass is not supported yet");
  if (SUCCEEDED(ProcessNode_SubRelationship(node))) return S_OK;
  return node.error("Failed to process 'PathType' for element '{parent}'; ");
}

HRESULT ProcessNode_PathType(NyxDicXMLNode& node) {
  if (node.parentKind() == WEMDicCLASS || node.parentKind() == WEMDicRELATIONCLASS) return buildPathTypeInType(node);
  return node.build({
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createPathType); },
      .messages = {.wrongParent = kMisplacedPath, .notCreated = "Could not create PathType {name} [{uuid}]"},
  });
}

}  // namespace

void addPathBuilders(NyxDicBuilderTable& table) {
  table.add("Path", ProcessNode_Path);
  table.add("PathType", ProcessNode_PathType);
  table.add(NyxDicPath::kSubRelationshipTag, ProcessNode_SubRelationship);
}
