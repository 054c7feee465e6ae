/*
 * Turns the start and end events of an XML file into a tree of rule sets. A stack holds the sets
 * that are open at the current point, and its last entry receives what is read next. Start events
 * create rules and sets and attach them at once, and end events only pop the stack. The caller's
 * root lies at the bottom, so an outermost ConstraintSet element becomes its child.
 */
#include "QAVPLMDictionary/NYXDicError/NyxDicErrorSAXHandler.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeWords.h"
#include "QAVPLMDictionary/NYXDicError/AllConstraints.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"

namespace {

constexpr std::string_view kSetTag = "ConstraintSet";
constexpr std::string_view kRuleTag = "Constraint";

// Two words may share a code: "Path" and "SubRelationship" select the same kind.
constexpr AttributeWords::Word<WEMDicTYPE> kApplyOnWords[] = {
    {"ContextKey", WEMDicCONTEXTKEY},
    {"Class", WEMDicCLASS},
    {"IdentifierSet", WEMDicIDENTIFIERSET},
    {"Package", WEMDicPACKAGE},
    {"SubRelationship", WEMDicSUBRELATIONSHIP},
    {"Path", WEMDicSUBRELATIONSHIP},
    {"AttributeOperation", WEMDicATTRIBUTEOPERATION},
    {"Simple", WEMDicSIMPLE},
    {"Relationship", WEMDicRELATIONSHIP},
    {"Enum", WEMDicENUM},
    {"SemanticRelation", WEMDicSEMANTICRELATION},
    {"Method", WEMDicMETHOD},
    {"Discipline", WEMDicDISCIPLINE},
    {"Procedure", WEMDicPROCEDURE},
    {"Function", WEMDicFUNCTION},
    {"Implementation", WEMDicIMPLEMENTATION},
    {"ClassRule", WEMDicCLASSRULE},
    {"ClassPatternConstraint", WEMDicCLASSPATTERNCONSTRAINT},
};

/// Null for an unknown kind: applied to every kind instead, its rules would fail every check.
std::unique_ptr<ConstraintSet> readSet(const QAVISAXAttributes& attributes) {
  const QAVSAXAttribute* applyOn = attributes.find("applyOn");
  // A set without applyOn gets WEMDicUNDEF and so applies to every kind. The result is empty only
  // for an unknown word, which is why the error branch can read applyOn without testing it.
  const auto kind = applyOn ? AttributeWords::codeOf(kApplyOnWords, applyOn->value) : WEMDicUNDEF;
  if (!kind) {
    NYX_ERROR("Could not process applyOn attribute: unknown element type " << applyOn->value);
    return nullptr;
  }
  auto set = std::make_unique<ConstraintSet>(*kind);
  for (const auto& [tag, value] : attributes.all()) {
    // A set takes just these three attributes, whereas a rule is offered all of its own.
    if (tag == "name" || tag == "explanationURL" || tag == "errorMSG") set->setAttribute(tag, value);
  }
  return set;
}

HRESULT createRule(const QAVISAXAttributes& attributes, Constraint*& rule) {
  if (!attributes.find("name")) return NYX_ERROR("Could not get the name attribute");
  const QAVUnicodeString name = attributes.GetValue("name");
  if (SUCCEEDED(AllConstraints::createNewConstraint(name, &rule))) return S_OK;
  return NYX_ERROR("Could not create the Constraint : " << name);
}

std::unique_ptr<Constraint> readRule(const QAVISAXAttributes& attributes) {
  Constraint* created = nullptr;
  if (FAILED(createRule(attributes, created))) {
    NYX_ERROR("Printing call stack:");
    QAVStackTrace().Print();
    return nullptr;
  }
  // Takes ownership of the raw pointer before the attributes are applied, so the rule is freed on
  // every way out.
  std::unique_ptr<Constraint> rule(created);
  for (const auto& [tag, value] : attributes.all()) rule->setAttribute(tag, value);
  return rule;
}

}  // namespace

HRESULT NyxDicErrorSAXHandler::StartElement(const QAVUnicodeString&, const QAVUnicodeString&,
                                            const QAVUnicodeString& qualifiedName,
                                            const QAVISAXAttributes_var& attributes) {
  ConstraintSet* const parent = _openSets.back();
  if (qualifiedName == kSetTag) {
    auto set = parent ? readSet(*attributes) : nullptr;
    // Null is pushed too, because the end tag pops one entry whatever happened here. Under a set
    // with an unknown applyOn, parent is null: rules are skipped and inner sets push null in turn,
    // until the matching end tags restore the outer set.
    _openSets.push_back(set.get());
    // The move hands ownership to the parent but does not relocate the set, so the pointer already
    // on the stack stays valid.
    if (set) parent->addConstraint(std::move(set));
  } else if (qualifiedName == kRuleTag && parent) {
    // A rule that could not be created arrives as null, and addConstraint drops it.
    parent->addConstraint(readRule(*attributes));
  }
  return S_OK;
}

HRESULT NyxDicErrorSAXHandler::EndElement(const QAVUnicodeString&, const QAVUnicodeString&,
                                          const QAVUnicodeString& qualifiedName) {
  if (qualifiedName == kSetTag) _openSets.pop_back();
  return S_OK;
}
