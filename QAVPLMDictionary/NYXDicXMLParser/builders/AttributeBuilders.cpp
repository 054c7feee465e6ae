// The builders of "Simple", "GlobalSimple", "Relationship" and "ReuseGlobalSimple".

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicReusedSimple.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericWithAttributes.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

// At namespace scope the arrays behind these lists last as long as the program, so a recipe can
// refer to a list without owning its elements.
constexpr std::initializer_list<WEMDicTYPE> kAttributeOwners = {WEMDicCLASS, WEMDicEXTENSION, WEMDicSUBRELATIONSHIP,
                                                                WEMDicRELATIONCLASS, WEMDicPATHTYPE};
constexpr std::initializer_list<WEMDicTYPE> kGlobalAttributeOwners = {WEMDicPACKAGE};

constexpr char kIllegalAttributeOwner[] = "Internal error: illegal parentObj type: {parentTag} {parentName}";
constexpr char kSimpleNotCreated[] = "Could not create Simple '{name}' [{uuid}]";

/// Bounds and a collection type mean nothing for a single value. `no` is the word as the last warning spells it.
void warnOfIdleMultiplicity(const NyxDicXMLNode& node, std::string_view no) {
  // Everything below only writes warnings, so leaving early when they are not traced changes
  // nothing in the load.
  if (!NYX_IS_TRACED(NyxDicTrace::kWarningLevel) || AttributeWords::isYes(node.value("MultiValuated"))) return;

  // With MultiValuated="No" and both Lower and Upper given, two lines name the attributes and a
  // single closing line follows. Without such an attribute nothing is said.
  bool hasWarned = false;
  for (const char* attribute : {"CollectionType", "Lower", "Upper"}) {
    if (!node.hasMet(attribute)) continue;
    NYX_WARNING(" Invalid usage of MultiValuated and " << attribute << " attributes in element " << node.name() << " ["
                                                       << node.uuidText() << "]");
    hasWarned = true;
  }
  if (hasWarned) NYX_WARNING(" Definition is ignored since MultiValuated=" << no);
}

// Serves both recipes below. The owners that a recipe permits decide which branch is in use: a
// package for the global one, a class-like owner for the other.
HRESULT createSimpleOrGlobal(NyxDicXMLNode& node) {
  return node.parentKind() == WEMDicPACKAGE ? createThrough(node, &NyxDicPackage::createSimple)
                                            : createThrough(node, &NyxDicGenericWithAttributes::createSimple);
}

/// Made once, since every attribute of a model is read with it. A global one differs only by its owners.
const NyxDicElementRecipe kSimpleRecipe = {
    .uuidByName = NyxDicElementRecipe::UuidDepreciated,
    .parents = kAttributeOwners,
    .create = createSimpleOrGlobal,
    .keepsCreationCode = true,
    .attributes = {{"Persistent", ProcessAttribute_Obsolete},
                   {"Alias", ProcessAttribute_Obsolete},
                   {"CaseMode", ProcessAttribute_Obsolete},
                   {"ResetValueName", ProcessAttribute_XxxName},
                   {"ResetValueRef", ProcessAttribute_ResetValueRef}},
    .messages = {.badUuid = "Invalid Uuid format for Simple '{name}' [{uuid}]",
                 .badName = "Invalid Name format for Simple '{name}' [{uuid}]",
                 .noParent = kSimpleNotCreated,
                 .wrongParent = kIllegalAttributeOwner,
                 .notCreated = kSimpleNotCreated},
};

// Copies kSimpleRecipe and so must stay below it: variables of one source file that need code to
// set them up are initialised in the order in which they stand.
const NyxDicElementRecipe kGlobalSimpleRecipe = [] {
  NyxDicElementRecipe recipe = kSimpleRecipe;
  recipe.parents = kGlobalAttributeOwners;
  return recipe;
}();

HRESULT ProcessNode_Simple(NyxDicXMLNode& node, bool isGlobal) {
  const HRESULT rc = node.build(isGlobal ? kGlobalSimpleRecipe : kSimpleRecipe);
  // The node remembers why it was refused. Only a bad name gets this extra loading error; other
  // refusals are left to the messages of the recipe.
  if (node.refusal() == NyxDicXMLNode::Refusal::Name) {
    node.reportLoadingError("MetadataLoadingError_InvalidFormat", QAVUnicodeString("Name=\"") + node.name() + "\"");
  }
  // Given only for an attribute that was created, and without effect on the result.
  if (SUCCEEDED(rc)) warnOfIdleMultiplicity(node, "No");
  return rc;
}

/// Paths have replaced relationships, except for the one from a port or a connection to its owner.
bool isOwnerRelationship(const NyxDicXMLNode& node) {
  // Uses the parent without a test, so it may be called only where a parent is certain to exist.
  // Both parts must fit: the right name on another owner is refused, and so is another name on a
  // port.
  const NyxDicIdentificator owner = node.parent()->getName();
  return node.name() == SiteData::CoreTypes::kOwnerRelationship &&
         (owner == SiteData::CoreTypes::kConnection || owner == SiteData::CoreTypes::kPort);
}

HRESULT createOwnerRelationship(NyxDicXMLNode& node) {
  // Reported twice: as an error that names the relationship and its parent, and as a loading error
  // that carries the parent's tag. The creator is then never called.
  if (!isOwnerRelationship(node)) {
    node.error(
        "ENVIRONMENT NO INSTANCE TYPE KO: the '{name}' Relationship declaration as defined on '{parent}' is not "
        "supported anymore! ");
    node.reportLoadingError("MetadataLoadingError_ObsoleteDeclaration", "Relationship;" + node.parent()->GetXNLSTag());
    return E_FAIL;
  }
  const HRESULT rc = createThrough(node, &NyxDicGenericWithAttributes::createRelationship);
  return SUCCEEDED(rc) ? rc : node.error(" Could not create Relationship '{name}' [{uuid}]");
}

HRESULT ProcessNode_Relationship(NyxDicXMLNode& node) {
  // The text for a failed creation is empty because createOwnerRelationship reports both of its
  // failures itself; a text here would add a second message to each.
  const HRESULT rc = node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicCLASS, WEMDicEXTENSION},
      .create = createOwnerRelationship,
      .attributes = {{"AccessMode", ProcessAttribute_Obsolete},
                     {"PLMIntegrity", ProcessAttribute_Obsolete},
                     {"Mandatory", ProcessAttribute_Obsolete},
                     {"Visibility", ProcessAttribute_Obsolete}},
      .messages = {.notCreated = ""},
  });
  if (SUCCEEDED(rc)) warnOfIdleMultiplicity(node, "\"No\"");
  return rc;
}

// Permits the same owners as a plain Simple, so a package, which can declare a global attribute,
// cannot hold a reuse of one. Unlike kSimpleRecipe, this recipe is put together anew for each
// node.
HRESULT ProcessNode_ReusedSimple(NyxDicXMLNode& node) {
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = kAttributeOwners,
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicGenericWithAttributes::createReusedSimple); },
      .keepsCreationCode = true,
      .otherAttributes = nullptr,
      .messages = {.badUuid = " Invalid Uuid format for Simple '{name}' [{uuid}]",
                   .badName = " Invalid Name format for Simple '{name}' [{uuid}]",
                   .noParent = "",
                   .wrongParent = kIllegalAttributeOwner,
                   .notCreated = ""},
  });
}

}  // namespace

void addAttributeBuilders(NyxDicBuilderTable& table) {
  // The lambdas fix the flag, because a builder in the table receives nothing but the node.
  table.add("Simple", [](NyxDicXMLNode& node) { return ProcessNode_Simple(node, /*isGlobal=*/false); });
  table.add("GlobalSimple", [](NyxDicXMLNode& node) { return ProcessNode_Simple(node, /*isGlobal=*/true); });
  table.add("Relationship", ProcessNode_Relationship);
  table.add("ReuseGlobalSimple", ProcessNode_ReusedSimple);
}
