// The help and default values of attribute masks, and the enumerators that simple attributes give by uuid.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace ResolutionSteps {
namespace {

constexpr Binding<WEMIDicEnum> kHelpAsEnum{WEMDicENUM, "a_RefObj", "WEMDicENUM"};
constexpr Binding<WEMIDicEnumerator> kDefaultAsEnumerator{WEMDicENUMERATOR, "a_RefObj", "WEMDicENUMERATOR"};

using EnumeratorSetter = HRESULT (NyxDicAttribute::*)(const NyxDicEnumerator*);

/// Gives the attribute the target, which has to be an enumerator of its type. Two of the messages quote the tag for a
/// default value and not for a reset value.
HRESULT giveEnumerator(NyxDicAttribute& simple, const NyxDicObj& target, EnumeratorSetter set, std::string_view tag,
                       std::string_view quote) {
  const auto* const enumerator = nyx_element_cast<NyxDicEnumerator>(&target);
  if (!enumerator) {
    return NYX_ERROR(quote << tag << quote << " refers to " << target
                           << ", when it should be referring to an Enumerator");
  }
  const NyxDicEnum* const type = simple.isEnumeration() ? simple.enumeration() : nullptr;
  if (!type) {
    return NYX_ERROR(quote << tag << quote << " refers to " << target << ", but " << simple
                           << " does not refer to any Enum");
  }
  if (type->getEnumerator(enumerator->getName().view()) != enumerator) {
    return NYX_ERROR(tag << " refers to " << target << " which does not belong to " << *type);
  }
  return (simple.*set)(enumerator);
}

}  // namespace

HRESULT SolvePendingHelpRef(const Reference& reference) {
  const NyxDicObj* const target = searchTarget(reference);
  if (!target) return E_FAIL;
  auto* const mask = sourceAs<NyxDicAttributeMask>(reference, WEMDicATTRIBUTEMASK);
  if (!mask) return refuseUsage(reference, "HelpRef");
  return kHelpAsEnum.handOver(
      *target, [&](auto* help) { return mask->SetHelpValueEnum(help); },
      "((NyxDicAttributeMask*)a_Obj)->SetHelpValueEnum(HelpDicEnum) failed");
}

HRESULT SolvePendingDefaultRef(const Reference& reference) {
  const NyxDicObj* const target = searchTarget(reference);
  if (!target) return E_FAIL;
  auto* const mask = sourceAs<NyxDicAttributeMask>(reference, WEMDicATTRIBUTEMASK);
  if (!mask) return refuseUsage(reference, "DefaultRef");
  return kDefaultAsEnumerator.handOver(
      *target, [&](auto* enumerator) { return mask->SetDefaultValue(enumerator); },
      "((NyxDicAttributeMask*)a_Obj)->SetDefaultValue(DefaultDicEnumerator) failed");
}

HRESULT SolvePendingDefault(const Reference& reference) {
  auto* const mask = sourceAs<NyxDicAttributeMask>(reference, WEMDicATTRIBUTEMASK);
  if (!mask) return refuseUsage(reference, "Default");
  return explained(mask->SetDefaultValue(reference.entry.name.asQUS()),
                   "((NyxDicAttributeMask*)a_Obj)->SetDefaultValue(DefaultValue) failed");
}

HRESULT SolvePendingDefaultValueRef(const Reference& reference) {
  auto* const simple = sourceAs<NyxDicAttribute>(reference, WEMDicSIMPLE);
  if (!simple) {
    return NYX_ERROR("Invalid usage of 'DefaultValueRef' attribute in element '" << reference.source.GetXNLSTag()
                                                                                 << "'");
  }
  if (!simple->declaredDefaultValue().empty()) {
    return NYX_ERROR("Invalid usage of 'DefaultValue' and 'DefaultValueRef' attributes");
  }
  if (reference.entry.uuid.IsNull())
    return NYX_ERROR("member.DefaultValueRef.Uuid[" << reference.position << "] is NULL");

  const NyxDicObj* const target = searchTarget(reference);
  if (!target) return NYX_ERROR("No object was found for Uuid='" << reference.entry.uuid << "'");
  return giveEnumerator(*simple, *target, &NyxDicAttribute::setDefaultValueEnumerator, "DefaultValueRef", "'");
}

HRESULT SolvePendingResetValueRef(const Reference& reference) {
  auto* const simple = sourceAs<NyxDicAttribute>(reference, WEMDicSIMPLE);
  if (!simple) return refuseUsage(reference, "ResetValueRef");
  if (!simple->declaredResetValue().empty())
    return NYX_ERROR("Invalid usage of ResetValue and ResetValueRef attributes");

  const NyxDicObj* const target = searchTarget(reference);
  if (!target) return E_FAIL;
  return giveEnumerator(*simple, *target, &NyxDicAttribute::setResetValueEnumerator, "ResetValueRef", "");
}

}  // namespace ResolutionSteps
