// References that an element keeps and resolves itself. A step only makes sure that it is of a kind that can.

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicReusedSimple.h"
#include "QAVPLMDictionary/NYXDicBase/classes/identifiers/NyxDicIdentifierSet.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicStepRun.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxBehaveDictionary.h"

namespace ResolutionSteps {
namespace {

// Gives null when the source is not an attribute. Unlike sourceAs, it takes no kind, so callers
// that need a certain kind of attribute must check it themselves.
NyxDicAttribute* sourceAttribute(const Reference& reference) {
  return nyx_element_cast<NyxDicAttribute>(&reference.source);
}

/// A key, an operation or a mask joins a list of the type that it names. The type's own package has its entries there
/// first, as it would have had, had it been loaded before the one that binds again.
bool listsItselfWithItsType(const NyxDicObj& element) {
  // bindLostLinksFirst leaves exactly these kinds for later. A new kind that joins a list of its
  // type has to be added here, or it would be bound in the first pass.
  switch (element.kind()) {
    case WEMDicUNIQUEKEY:
    case WEMDicCLASSOPERATION:
    case WEMDicATTRIBUTEOPERATION:
    case WEMDicMASK: return true;
    default: return false;
  }
}

// The tag is printed as it comes, so quotes around it are the caller's business: "'RoleRef'" shows
// them, "DefaultValueName" does not.
HRESULT refuseElement(const Reference& reference, std::string_view tag) {
  return NYX_ERROR("Unexpected usage of " << tag << " attribute for element '" << reference.source.GetXNLSTag() << "'");
}

/// The lines of keys and identifier sets have neither a blank nor quotes before the label.
HRESULT refuseElementTersely(const Reference& reference, std::string_view tag) {
  return NYX_ERROR("Unexpected usage of " << tag << " attribute for element" << reference.source.GetXNLSTag());
}

}  // namespace

// Tries the source as an attribute, then as a class operation, then as an attribute operation. The
// first that fits resolves its own target, and its result is passed on unchanged; only a source
// that is none of these is refused.
HRESULT solvePendingRefBy_TargetName(const Reference& reference) {
  if (auto* attribute = sourceAttribute(reference)) return attribute->solveTargetName();
  if (auto* operation = sourceAs<NyxDicClassOperation>(reference, WEMDicCLASSOPERATION))
    return operation->solveTargetName();
  if (auto* operation = sourceAs<NyxDicAttributeOperation>(reference, WEMDicATTRIBUTEOPERATION))
    return operation->solveTargetName();
  return refuseElement(reference, "'TargetName'");
}

HRESULT solvePendingRefBy_TargetRef(const Reference& reference) {
  // The result of refuseElement is dropped on purpose: the last line alone decides. No attribute
  // gives the message and E_FAIL, a simple attribute gives the message and the result of
  // solveTargetRef, and other attributes give that result without a message.
  NyxDicAttribute* const attribute = sourceAttribute(reference);
  // A simple attribute is told off, and resolved all the same.
  if (!attribute || attribute->isSimple()) refuseElement(reference, "'TargetRef'");
  return attribute ? attribute->solveTargetRef() : E_FAIL;
}

HRESULT solvePendingRefBy_RoleName(const Reference& reference) {
  static bool isFirstTime = true;
  // The exchange yields true on the first call and false from then on, so the trace appears once
  // in the process and names only the first object that came by.
  if (std::exchange(isFirstTime, false)) {
    NYX_TRACE(0, "Hummm !?! Not sure I can actually get rid of solveRoleName() method for object '"
                     << reference.source.GetXNLSTag() << "'");
  }
  if (auto* path = sourceAs<NyxDicPath>(reference, WEMDicSUBRELATIONSHIP)) return path->solveRoleName();
  return refuseElement(reference, "'RoleName'");
}

HRESULT solvePendingRefBy_RoleRef(const Reference& reference) {
  if (auto* path = sourceAs<NyxDicPath>(reference, WEMDicSUBRELATIONSHIP)) return path->solveRoleRef();
  return refuseElement(reference, "'RoleRef'");
}

HRESULT solvePendingRefBy_DefaultValueName(const Reference& reference) {
  // Narrower than solvePendingRefBy_DefaultValueRef, which takes an attribute of whatever kind:
  // here the source must be of kind WEMDicSIMPLE.
  if (auto* simple = sourceAs<NyxDicAttribute>(reference, WEMDicSIMPLE)) return simple->solveDefaultValueName();
  return refuseElement(reference, "DefaultValueName");
}

HRESULT solvePendingRefBy_DefaultValueRef(const Reference& reference) {
  if (auto* attribute = sourceAttribute(reference)) return attribute->solveDefaultValueRef();
  return refuseElement(reference, "'DefaultValueRef'");
}

HRESULT solvePendingRefBy_ClassName(const Reference& reference) {
  // Only a unique key resolves a class name this way. The entry's own name is not read, since the
  // key keeps the name itself.
  if (auto* key = sourceAs<NyxDicUniqueKey>(reference, WEMDicUNIQUEKEY)) return key->solveClassName();
  return refuseElementTersely(reference, "ClassName");
}

HRESULT solvePendingRefBy_AttributeNames(const Reference& reference) {
  if (auto* key = sourceAs<NyxDicUniqueKey>(reference, WEMDicUNIQUEKEY)) return key->solveAttributeNames();
  return refuseElementTersely(reference, "AttributeNames");
}

HRESULT solvePendingRefBy_IdentifierNames(const Reference& reference) {
  if (auto* set = sourceAs<NyxDicIdentifierSet>(reference, WEMDicIDENTIFIERSET)) return set->solveIdentifierNames();
  return refuseElementTersely(reference, "IdentifierNames");
}

HRESULT solvePendingRefBy_TargetNames(const Reference& reference) {
  if (auto* type = sourceAs<NyxDicPathType>(reference, WEMDicPATHTYPE)) return type->solveTargetNames();
  return NYX_ERROR("Unexpected objet '" << reference.source.GetXNLSTag()
                                        << "' was found in _pendingRefBy_TargetNames_ObjList");
}

// The empty verdict matters: a result would end the step before the entries that were just queued
// are walked.
Verdict findLostLinks(NyxDicStepRun& run) {
  run.dictionary().awaitLostLinks();
  return {};
}

HRESULT bindLostLinks(const Reference& reference) {
  // It has to be a named local, so that the scope lasts through the call below and closes on
  // return. An unnamed temporary would be gone before the binding starts.
  const NyxDicPendingReferences::RebindingScope rebinding(reference.dictionary.pendingReferences());
  const HRESULT rc = reference.source.bindLostLinks();
  // A failure is turned into S_FALSE, so E_FAIL from the element reads as still waiting; success
  // codes, S_FALSE among them, pass unchanged.
  return SUCCEEDED(rc) ? rc : S_FALSE;
}

HRESULT bindLostLinksFirst(const Reference& reference) {
  // For the listed kinds nothing is tried, and S_FALSE leaves the entry waiting for a later
  // bindLostLinks. The rest are bound at once. As bindLostLinks turns failures into S_FALSE, this
  // cannot fail either.
  return listsItselfWithItsType(reference.source) ? S_FALSE : bindLostLinks(reference);
}

HRESULT solvePendingRefBy_SimpleName(const Reference& reference) {
  // No kind of source is accepted here, so each entry that reaches this solver is refused.
  return refuseElementTersely(reference, "SimpleName");
}

HRESULT solvePendingRefBy_href(const Reference& reference) {
  // One reference that stays unsolved does not stop the walk, so that a file's author hears of all of them.
  const auto solve = [&](auto& source) {
    // S_FALSE from solveHref also counts as unsolved: it is logged and noted as a setback. The
    // caller gets S_FALSE in place of the original code, so the setback on the step is what keeps
    // the failure known.
    if (source.solveHref() == S_OK) return S_OK;
    NYX_ERROR("Could not solve pending references for '" << source.GetXNLSTag() << "'");
    reference.step.noteSetback();
    return S_FALSE;
  };
  // The lambda is generic, so each of the three types gets its own solveHref call without a common
  // base. A source of another kind is refused with an error, which is not the S_FALSE of an href
  // that stays unsolved.
  if (auto* method = sourceAs<NyxDikMethod>(reference, WEMDicMETHOD)) return solve(*method);
  if (auto* usage = sourceAs<NyxDikProcedureForUsage>(reference, WEMDicPROCEDUREFORUSAGE)) return solve(*usage);
  if (auto* function = sourceAs<NyxDikFunction>(reference, WEMDicFUNCTION)) return solve(*function);
  return refuseElement(reference, "'href'");
}

HRESULT solvePendingEnumFromRange(const Reference& reference) {
  NyxDicAttribute* const attribute = sourceAttribute(reference);
  // Fails without a message when the source is not an attribute, unlike the solvers that call
  // refuseElement.
  return attribute ? attribute->solvePendingEnumFromRange() : E_FAIL;
}

// Hands the whole work to the behaviour dictionary. Its result becomes the verdict, and as a
// verdict with a result ends the step, no entry of this queue is walked one by one.
Verdict solveBehaviourFiles(NyxDicStepRun& step) {
  return step.dictionary().behaveDictionary().solvePendingReferences();
}

HRESULT solvePendingReusedSimple(const Reference& reference) {
  auto* const reused = sourceAs<NyxDicReusedSimple>(reference, WEMDicREUSEGLOBALSIMPLE);
  // A source of another kind gives a bare E_FAIL, with no message from here.
  return reused ? reused->solveGlobalAttribute() : E_FAIL;
}

}  // namespace ResolutionSteps
