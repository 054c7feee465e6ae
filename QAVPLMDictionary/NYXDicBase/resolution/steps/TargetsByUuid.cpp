// Targets that a declaration gives by uuid.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace ResolutionSteps {
namespace {

constexpr Binding<WEMIDicEnum> kTargetAsEnum{WEMDicENUM, "TargetObj", "WEMDicENUM"};
constexpr Binding<WEMIDicClass> kTargetAsClass{WEMDicCLASS, "TargetObj", "WEMDicCLASS"};
constexpr Binding<WEMIDicRelationship> kTargetAsRelationship{WEMDicRELATIONSHIP, "TargetObj", "WEMDicRELATIONSHIP"};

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
  switch (reference.source.kind()) {
    // A path keeps no target: it only has to be a relationship.
    case WEMDicSUBRELATIONSHIP: return kTargetAsRelationship.handOver(target, [](auto*) { return S_OK; }, {});
    // These have a queue of their own.
    case WEMDicUSINGATTRIBUTEMASK: return NYX_ERROR("AssertionFailed:0");
    default: return NYX_ERROR("Unexpected usage of TargetRef attribute in '" << reference.source.GetXNLSTag() << "'");
  }
}

HRESULT findAndGiveTarget(const Reference& reference) {
  if (NyxDicObj* target = searchTarget(reference)) return giveTarget(reference, *target);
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

HRESULT SolvePendingTargetRefMask(const Reference&) { return NYX_UNBUILT(); }

}  // namespace ResolutionSteps
