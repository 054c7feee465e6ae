// The builders of enumerations and ranges.

#include <cstdlib>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/AttributeProcessors.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicBuilderTable.h"

namespace {

/// Ranges have taken the place of enumerations. A checked package may keep one only while it is of an older model.
HRESULT checkEnumIsAllowed(const NyxDicXMLNode& node) {
  if (!node.isChecked()) return S_OK;

  constexpr char kAdvice[] = "Consider using 'Range' instead !";
  const QAVUnicodeString finding = "'Enum' is an obsolete declaration when using '" + node.packageNamespace() +
                                   "' xsd. Invalid metadata: " + node.location();
  if (node.packageNamespace() != kCurrentModelNamespace) {
    NYX_TRACE(0, "--- WARNING --- " << finding);
    NYX_TRACE(0, "--- WARNING --- " << kAdvice);
    return S_OK;
  }

  NYX_ERROR(finding);
  NyxDictionary& dictionary = node.dictionary();
  dictionary.logCheckError("ObsoleteTagAndRecommendation", node.parent() ? node.parent()->GetXNLSTag() : "",
                           QAVListValQAVUnicodeString{"Enum", dictionary.getReleaseLevel(), "Range"});
  return NYX_ERROR(kAdvice);
}

HRESULT ProcessNode_Enum(NyxDicXMLNode& node) {
  if (FAILED(checkEnumIsAllowed(node))) return E_FAIL;
  return node.build({
      .uuidByName = NyxDicElementRecipe::UuidDepreciated,
      .parents = {WEMDicPACKAGE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicPackage::createEnum); },
      .attributes = {{"Alias", ProcessAttribute_Obsolete}},
      .messages = {.badName = "Invalid Name format for {tag} '{name}' [{uuid}]",
                   .wrongParent = "Internal stack_ParentStack and _ParentTypeStack are corrupted !",
                   .notCreated = "Could not create {tag} '{name}' [{uuid}]"},
  });
}

/// Files rely on the leniency of `atoi`: "12abc" is 12, and a text without digits is 0.
HRESULT ProcessAttribute_EnumeratorValue(NyxDicXMLNode& node, std::string_view, std::string_view value) {
  return node.element<NyxDicEnumerator>()->SetValue(
      static_cast<int>(std::strtol(QAVUnicodeString(value).c_str(), nullptr, 10)));
}

HRESULT ProcessNode_Enumerator(NyxDicXMLNode& node) {
  return node.build({
      .parents = {WEMDicENUM},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicEnum::createEnumerator); },
      .attributes = {{NyxDicEnumerator::kValueTag, ProcessAttribute_EnumeratorValue}},
      .otherAttributes = ProcessAttribute_Unknown,
  });
}

HRESULT ProcessNode_Range(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicSIMPLE},
      .create = [](NyxDicXMLNode& n) { return createThrough(n, &NyxDicAttribute::createRange); },
      .otherAttributes = nullptr,
      .messages = {.noParent = "Could not identify parent object for Range",
                   .wrongParent = "Internal error: parentObj ({parentTag} {parentName}) should be a Simple",
                   .notCreated = "Could not create Range for {parentTag} {parentNLSTag}"},
  });
}

/// A clause is named after its XML element.
template <class Parent>
HRESULT createClauseThrough(NyxDicXMLNode& node,
                            HRESULT (Parent::*create)(const NyxDicIdentity&, NyxDicRangeClause*&)) {
  auto* parent = node.parent<Parent>();
  return parent ? (parent->*create)(NyxDicIdentity(node.tag()), node.out<NyxDicRangeClause>()) : E_FAIL;
}

HRESULT ProcessNode_RangeClause(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicRANGE},
      .create = [](NyxDicXMLNode& n) { return createClauseThrough(n, &NyxDicRange::createRangeClause); },
      .takesText = true,
      .messages = {.noParent = "Internal error: parentObj is NULL",
                   .wrongParent = "Internal error: parentObj ({parentTag} {parentName}) should be a Range",
                   .notCreated = "Could not create RangeClause for {parentTag} {parentNLSTag}"},
  });
}

HRESULT ProcessNode_RangeSubClause(NyxDicXMLNode& node) {
  return node.build({
      .identity = NyxDicElementRecipe::Anonymous,
      .parents = {WEMDicRANGECLAUSE},
      .create = [](NyxDicXMLNode& n) { return createClauseThrough(n, &NyxDicRangeClause::createRangeSubClause); },
      .otherAttributes = nullptr,
      .takesText = true,
      .messages = {.noParent = "Internal error: parentObj is NULL",
                   .wrongParent = "Internal error: parentObj ({parentTag} {parentName}) should be a RangeClause",
                   .notCreated = "Could not create RangeSubClause for {parentTag} {parentNLSTag}"},
  });
}

}  // namespace

void addValueBuilders(NyxDicBuilderTable& table) {
  table.add("Enum", ProcessNode_Enum);
  table.add("Enumerator", ProcessNode_Enumerator);
  table.add("Range", ProcessNode_Range);
  table.add({"Equal", "NotEqual", "LessThan", "LessThanEqual", "GreaterThan", "GreaterThanEqual", "Between", "Program"},
            ProcessNode_RangeClause);
  table.add({"Min", "Max", "MinEqual", "MaxEqual"}, ProcessNode_RangeSubClause);
}
