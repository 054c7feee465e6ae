// Targets when references are resolved by name. An entry without a name falls back on its uuid.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"

namespace ResolutionSteps {
namespace {

constexpr std::string_view kSetTargetFailed = "(((NyxDicAttribute*)a_Obj)->setTarget failed";

/// The element of the entry's uuid; null, after error lines, unless there is one of that kind.
const NyxDicElement* fallBackOnUuid(const Reference& reference, WEMDicTYPE kind) {
  NYX_TRACE(0, "'TargetName' tag is missing in '"
                   << reference.source.GetXNLSTag()
                   << "' definition:  using 'TargetRef' tag instead (temporary compatibility mode)...");
  const NyxDicObj* const target = searchTarget(reference);
  if (!target) return nullptr;
  if (mq::isOfKind(*target, kind, /*isExact=*/false)) return nyx_element_cast<NyxDicElement>(target);
  NYX_ERROR("Invalid object type: " << target->GetXNLSTag());
  return nullptr;
}

HRESULT bindEnumByName(const Reference& reference, NyxDicAttribute& simple) {
  const NyxDicIdentificator& name = reference.entry.name;
  if (name.IsNull()) {
    const NyxDicElement* const type = fallBackOnUuid(reference, WEMDicENUM);
    return type ? explained(simple.setType(type), "(((NyxDicAttribute*)a_Obj)->setType failed") : E_FAIL;
  }

  const std::vector<NyxDicObj*> types = reference.dictionary.searchByName(WEMDicENUM, name, /*exactKind=*/true);
  if (types.empty()) return NYX_ERROR("No Enum was found for Name=" << name);
  if (types.size() > 1) {
    NYX_ERROR("- Several Enum elements were found for Name " << name << "... Assuming the 1rst one is the good one...");
  }
  return explained(simple.setType(nyx_element_cast<NyxDicElement>(types.front())),
                   "(((NyxDicAttribute*)a_Obj)->SetType failed");
}

HRESULT bindClassByName(const Reference& reference, NyxDicAttribute& relationship) {
  const NyxDicIdentificator& name = reference.entry.name;
  const NyxDicElement* const target = name.IsNull()
                                          ? fallBackOnUuid(reference, WEMDicCLASS)
                                          : reference.dictionary.getClass(name.asQUS(), kLoadIfNeeded, kForConvergence);
  if (target) return explained(relationship.setTarget(target), kSetTargetFailed);
  return name.IsNull() ? E_FAIL : NYX_ERROR("No Class was found for Name=" << name);
}

/// A path keeps no target, so this only makes sure that the super of its class has the relationship.
HRESULT verifyRelationshipByName(const Reference& reference) {
  const NyxDicIdentificator& name = reference.entry.name;
  if (name.IsNull()) return fallBackOnUuid(reference, WEMDicRELATIONSHIP) ? S_OK : E_FAIL;

  const NyxDicObj& path = reference.source;
  const auto* const owner = nyx_element_cast<NyxDicGenericClass>(path.getOwnedBy());
  if (!owner) return NYX_ERROR("- Internal error, NyxDicAttribute::get_Class() failed for " << path.GetXNLSTag());
  NyxDicGenericWithAttributes* const super = owner->superElement();
  if (!super) return NYX_ERROR("- Internal error, NyxDicClass::GetSuperClass() failed for " << owner->GetXNLSTag());

  const NyxDicObj* const byName = super->findAttribute(name.view());
  if (!byName || byName->kind() != WEMDicRELATIONSHIP) {
    return NYX_ERROR("No Relationship was found for Name=" << name << " among all attributes of "
                                                           << super->GetXNLSTag());
  }
  const NyxDicObj* const byUuid = searchTarget(reference);
  if (!byUuid) return reference.entry.uuid.IsNull() ? S_OK : E_FAIL;
  if (byUuid->GetXNLSTag() != byName->GetXNLSTag()) {
    NYX_ERROR("Putentraille de foutre chiotte ! [byName]'" << byName->GetXNLSTag() << "' != [byUuid]'"
                                                           << byUuid->GetXNLSTag() << "', incoherence detectee dans '"
                                                           << path.GetXNLSTag() << "'");
  }
  return S_OK;
}

HRESULT refuseMaskByName(std::string_view kind) {
  return NYX_ERROR("Oops ! Still need to do something to process TargetName attribute for " << kind);
}

HRESULT bindTargetOfName(const Reference& reference) {
  if (auto* subClause = sourceAs<NyxDicSubClause>(reference, WEMDicSUBCLAUSE)) return subClause->solveTargetNames();
  if (auto* attribute = nyx_element_cast<NyxDicAttribute>(&reference.source)) {
    return attribute->isSimple() ? bindEnumByName(reference, *attribute) : bindClassByName(reference, *attribute);
  }
  switch (reference.source.kind()) {
    case WEMDicSUBRELATIONSHIP: return verifyRelationshipByName(reference);
    case WEMDicATTRIBUTEMASK: return refuseMaskByName("AttributeMask");
    case WEMDicMASK: return refuseMaskByName("Mask");
    case WEMDicUSINGATTRIBUTEMASK: return refuseMaskByName("UsingAttributeMask");
    // Operations resolve their own target names, at an earlier step.
    case WEMDicCLASSOPERATION:
    case WEMDicATTRIBUTEOPERATION: return NYX_ERROR("*** Argh ! *** normalement je ne devrais plus passer par là!");
    default: return NYX_ERROR("Unexpected usage of TargetName attribute");
  }
}

}  // namespace

HRESULT SolvePendingTargetName(const Reference& reference) {
  const NyxDicPendingEntry& entry = reference.entry;
  if (entry.name.IsNull()) {
    NYX_WARNING("Name is NULL ! TargetName is needed for element '" << reference.source.GetXNLSTag() << "'");
  }
  if (entry.name == kAnyObjectTarget || entry.uuid == kAnyObjectTarget)
    return pointToAnyObject(reference, "TargetName");

  const HRESULT rc = bindTargetOfName(reference);
  if (FAILED(rc)) NYX_ERROR("Could not solve TargetName attribute for element " << reference.source.GetXNLSTag());
  return rc;
}

}  // namespace ResolutionSteps
