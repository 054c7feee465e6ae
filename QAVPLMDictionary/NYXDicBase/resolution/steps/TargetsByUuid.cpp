// Targets that a declaration gives by uuid.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicAttributeOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace ResolutionSteps {
namespace {

constexpr Binding<WEMIDicEnum> kTargetAsEnum{WEMDicENUM, "TargetObj", "WEMDicENUM"};
constexpr Binding<WEMIDicClass> kTargetAsClass{WEMDicCLASS, "TargetObj", "WEMDicCLASS"};
constexpr Binding<WEMIDicRelationship> kTargetAsRelationship{WEMDicRELATIONSHIP, "TargetObj", "WEMDicRELATIONSHIP"};

HRESULT giveClass(NyxDicClassOperation& operation, NyxDicObj& target) {
  auto* const operated = nyx_element_cast<NyxDicGenericClass>(&target);
  if (!operated || target.kind() == WEMDicEXTENSION) return NYX_ERROR("Invalid object type : " << target);
  return explained(operation.addClass(*operated),
                   "((NyxDicClassOperation*)a_Obj)->addClass(*((NyxDicClass*)TargetObj)) failed");
}

HRESULT giveAttribute(NyxDicAttributeOperation& operation, NyxDicObj& target) {
  auto* const attribute = nyx_element_cast<NyxDicAttribute>(&target);
  if (!attribute) return NYX_ERROR("Invalid object type : " << target);
  return explained(operation.addAttribute(*attribute),
                   "((NyxDicAttributeOperation*)a_Obj)->addAttribute(*((NyxDicAttribute*)TargetObj)) failed");
}

HRESULT giveTarget(const Reference& reference, NyxDicObj& target) {
  if (auto* simple = sourceAs<NyxDicAttribute>(reference, WEMDicSIMPLE)) {
    return kTargetAsEnum.handOver(
        target, [&](auto* type) { return simple->SetType(type); },
        "((NyxDicAttribute*)a_Obj)->SetTarget(TargetDicEnum) failed");
  }
  if (auto* relationship = sourceAs<NyxDicAttribute>(reference, WEMDicRELATIONSHIP)) {
    return kTargetAsClass.handOver(
        target, [&](auto* bound) { return relationship->SetTarget(bound); },
        "((NyxDicAttribute*)a_Obj)->SetTarget(TargetDicClass) failed");
  }
  if (auto* mask = sourceAs<NyxDicAttributeMask>(reference, WEMDicATTRIBUTEMASK)) {
    const HRESULT rc = mask->setTarget(nyx_element_cast<NyxDicElement>(&target));
    if (FAILED(rc)) NYX_ERROR("(NyxDicAttributeMask*)a_Obj)->setTarget() failed for " << target);
    return rc;
  }
  if (auto* mask = sourceAs<NyxDicMask>(reference, WEMDicMASK)) {
    return kTargetAsClass.handOver(
        target, [&](auto* bound) { return mask->SetTarget(bound); },
        "((NyxDicMask*)a_Obj)->SetTarget(TargetDicClass) failed");
  }
  if (auto* operation = sourceAs<NyxDicClassOperation>(reference, WEMDicCLASSOPERATION))
    return giveClass(*operation, target);
  if (auto* operation = sourceAs<NyxDicAttributeOperation>(reference, WEMDicATTRIBUTEOPERATION))
    return giveAttribute(*operation, target);
  switch (reference.source.kind()) {
    // A path keeps no target: it only has to be a relationship.
    case WEMDicSUBRELATIONSHIP: return kTargetAsRelationship.handOver(target, [](auto*) { return S_OK; }, {});
    // These have a queue of their own.
    case WEMDicUSINGATTRIBUTEMASK: return NYX_ERROR("AssertionFailed:0");
    default: return NYX_ERROR("Unexpected usage of TargetRef attribute in '" << reference.source.GetXNLSTag() << "'");
  }
}

/// An attribute mask that is named "<class>.<attribute>", with or without the prefix of default masks, tells its
/// target.
HRESULT guessTargetFromName(NyxDicAttributeMask& mask, const NyxDicIdentificator& uuid) {
  const NyxDicIdentificator name = mask.getName();
  NYX_WARNING(" Trying to solve TargetRef attribute of " << mask << " from its name " << name);
  const std::size_t dot = name.view().find('.');
  if (dot == std::string_view::npos) {
    return NYX_ERROR("No Object found for Uuid=" << uuid << ". Could not guess intent from name " << name);
  }

  constexpr std::string_view prefix = "DefaultAttrMask_";
  std::string_view className = name.view().substr(0, dot);
  if (className.starts_with(prefix)) className.remove_prefix(prefix.size());
  const QAVString attributeName(name.view().substr(dot + 1));

  const NyxDicPackage* const package = mask.getPackage();
  if (!package) return NYX_ERROR("Could not get Package of " << mask);
  auto* const owner = nyx_element_cast<NyxDicGenericWithAttributes>(package->getElement(className));
  if (!owner) return NYX_ERROR("Could not get Class " << className);
  NyxDicElement* attribute = nullptr;
  if (FAILED(owner->getElement(&attributeName, &attribute))) {
    return NYX_ERROR("Could not get Attribute " << attributeName << " in Class " << className);
  }
  const WEMIDicSimple_var simple = attribute;
  if (!simple) return NYX_ERROR("Attribute " << attributeName << " in Class " << className << " is not a Simple");
  return explained(mask.SetTarget(simple.get()), "((NyxDicAttributeMask*)a_Obj)->SetTarget(TargetDicSimple) failed");
}

HRESULT findAndGiveTarget(const Reference& reference) {
  if (auto* subClause = sourceAs<NyxDicSubClause>(reference, WEMDicSUBCLAUSE)) return subClause->solveTargetNames();
  if (NyxDicObj* target = searchTarget(reference)) return giveTarget(reference, *target);
  if (auto* mask = sourceAs<NyxDicAttributeMask>(reference, WEMDicATTRIBUTEMASK))
    return guessTargetFromName(*mask, reference.entry.uuid);
  return NYX_ERROR("No Object found for Uuid=" << reference.entry.uuid);
}

HRESULT bindTarget(const Reference& reference) {
  if (reference.source.kind() != WEMDicSUBCLAUSE) {
    if (settings().trackObsoleteTag()) {
      NYX_ERROR("Oops, unexpected obsolete tag was found for '" << reference.source.GetXNLSTag() << "'");
    }
    if (reference.entry.uuid == kAnyObjectTarget) return pointToAnyObject(reference, "TargetRef");
  }
  const HRESULT rc = findAndGiveTarget(reference);
  if (FAILED(rc)) NYX_ERROR("Could not solve TargetRef attribute for " << reference.source.GetXNLSTag());
  return rc;
}

/// Without its prerequisites a package is bound to miss targets, which a later load may bring.
bool forgivesMissingTarget() {
  if (!settings().prereqPackagesNoLoad()) return false;
  NYX_TRACE(0, "NYXDIC_PREREQ_PACKAGES_NOLOAD=true: an error was encountered, but is turned to non-fatal error");
  return true;
}

}  // namespace

HRESULT SolvePendingTargetRef(const Reference& reference) {
  const HRESULT rc = bindTarget(reference);
  if (SUCCEEDED(rc)) return S_OK;
  return forgivesMissingTarget() ? S_FALSE : rc;
}

HRESULT SolvePendingTargetRefMask(const Reference& reference) {
  // Held for the visit, which may take the entry out of the queue.
  const QAVBaseUnknown_var subject(reference.step.queue().subjectOf(reference.entry));
  auto* const use = NyxDicUsingAttributeMaskExt::from(subject.get());
  NyxDicObj* const target = reference.dictionary.search_Obj(mq::uuid_util::wrap(reference.entry.uuid.asQUS()));
  if (!use || !target) return S_FALSE;
  if (SUCCEEDED(NyxDicUsingAttributeMask::solveTarget(use, target))) return S_OK;

  // The entry has no target yet, so only its name and its mask tell which one it is.
  QAVString name;
  use->GetName(&name);
  const std::string_view notAMask =
      nyx_element_cast<NyxDicAttributeMask>(target) ? "" : ", which is not an AttributeMask";
  NYX_ERROR("Could not solve TargetRef attribute for UsingAttributeMask '"
            << name << "' of " << (use->mask() ? use->mask()->GetXNLSTag() : QAVUnicodeString("no Mask"))
            << ": Uuid=" << reference.entry.uuid << " names " << target->GetXNLSTag() << notAMask);
  if (!forgivesMissingTarget()) reference.step.noteSetback();
  return S_FALSE;
}

}  // namespace ResolutionSteps
