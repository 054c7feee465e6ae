// The values that an attribute mask suggests.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnum.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"
#include "platform/host/QAVHost.h"

namespace {

/// Numbers each value by its position in the list, and passes over those that the enumeration refuses.
void fillHelpEnum(NyxDicEnum& enumeration, const QAVListValQAVUnicodeString& values, const NyxDicAttributeMask& mask) {
  QAVListValQAVUnicodeString created;
  for (int position = 1; position <= values.Size(); ++position) {
    const QAVString name(values[position].view());
    // The number is the position in the input, so a refusal leaves a gap: of A, B and C with B
    // refused, A gets 1 and C gets 3.
    if (SUCCEEDED(enumeration.CreateEnumValue(&name, position))) {
      created.Append(values[position]);
      continue;
    }
    NYX_TRACE(0, _WARNING << "Failed to create Enumerator '" << name << "'");
    NYX_TRACE(0, _WARNING << " ... in '" << enumeration.GetXNLSTag() << "'");
    NYX_TRACE(0, _WARNING << " ... while processing '" << mask.GetXNLSTag() << "'");
    if (QAVDevelopmentStage()) NYX_CALL_STACK();
  }

  // Comparing sizes is enough, because the created names are the input minus the refused ones.
  if (created.Size() == values.Size()) return;
  NYX_TRACE(0, _WARNING << "--> Input help values='" << concatNameList(values) << "'");
  NYX_TRACE(0, _WARNING << "--> Actual help values='" << concatNameList(created) << "'");
}

}  // namespace

// Looks the values up at the first call and answers from the stored list afterwards. Without help
// values the caller's list is emptied and S_FALSE returned, so a test with SUCCEEDED alone does
// not tell the two outcomes apart.
HRESULT NyxDicAttributeMask::GetHelpValues(QAVListValQAVUnicodeString& values) {
  if (_helpPresence == Presence::Unknown) fetchHelpValues();
  if (_helpPresence == Presence::Absent) {
    values.RemoveAll();
    return S_FALSE;
  }
  values = _helpValues;
  return S_OK;
}

void NyxDicAttributeMask::fetchHelpValues() {
  // Set ahead of the checks so that each early return leaves a settled state; the lookup and its
  // warning are then not repeated until forgetHelpValues() is called.
  _helpPresence = Presence::Absent;
  if (hasAuthorizedValues()) {
    NYX_WARNING("*Help Values cannot exist for AttributeMask " << GetXNLSTag() << " which has Authorized Values");
    return;
  }
  if (!_HelpEnum) return warnOfMissingHelpEnum();

  // Appending relies on an empty list, which forgetHelpValues() provides whenever it sets the
  // state back to Unknown.
  for (const NyxDicEnumerator* enumerator : _HelpEnum->enumerators()) _helpValues.Append(enumerator->Name());
  if (_helpValues.empty()) {
    NYX_WARNING("Enum " << _HelpEnum->GetXNLSTag() << " has no Enumerator");
    return;
  }
  _helpPresence = Presence::Present;
}

// Drops only what was derived from the enumeration; _HelpEnum stays, and the next reading builds
// the list from it again.
void NyxDicAttributeMask::forgetHelpValues() {
  _helpValues.RemoveAll();
  _helpPresence = Presence::Unknown;
}

void NyxDicAttributeMask::warnOfMissingHelpEnum() const {
  NYX_WARNING("AttributeMask " << GetXNLSTag() << " has no Help Value Enum defined, _HelpEnum is NULL");
}

// From a list of texts

HRESULT NyxDicAttributeMask::SetHelpValues(const QAVListValQAVUnicodeString& values) {
  // The work is in a separate method so that its many failing exits share this one call stack
  // trace.
  const HRESULT rc = applyHelpValues(values);
  if (FAILED(rc)) NYX_CALL_STACK_ONCE();
  return rc;
}

// Help values can be given once: the first list creates an enumeration, and a later one is
// accepted only if it agrees with what is there. Where authorized values exist the list is ignored
// with S_FALSE, which is not a failure.
HRESULT NyxDicAttributeMask::applyHelpValues(const QAVListValQAVUnicodeString& values) {
  if (!_Target) return NYX_ERROR("AttributeMask is not attached to any Simple, _Target is NULL");
  if (values.empty()) return NYX_ERROR(" Input Value List is empty");
  if (hasAuthorizedValues()) {
    NYX_WARNING(" Authorized values have already been defined for target Simple of AttributeMask " << getXNLSTag());
    return S_FALSE;
  }

  if (_helpPresence == Presence::Unknown) fetchHelpValues();
  // Absent also covers an enumeration without enumerators, which is then replaced by the new one.
  if (_helpPresence == Presence::Absent) return createHelpEnum(values);

  const auto isHelpValue = [this](const QAVUnicodeString& value) { return _helpValues.Locate(value) != 0; };
  // Order does not matter: with A and B stored, the list B, A is accepted without any change,
  // while A, C is an error.
  if (values.Size() == _helpValues.Size() && std::ranges::all_of(values, isHelpValue)) return S_OK;
  return NYX_ERROR(" Help values have already been defined for target Simple of AttributeMask " << *this);
}

HRESULT NyxDicAttributeMask::createHelpEnum(const QAVListValQAVUnicodeString& values) {
  NyxDicPackage* package = getPackage();
  if (!package) return NYX_ERROR("Data member _Package is NULL");

  // The name derives from the mask, so a mask named Color gets HELP_VALUES_Color.
  const QAVString name = QAVString("HELP_VALUES_") + getName().view();
  const QAVDbBinary uuid(QAVUuid::generate());
  NyxDicEnum* enumeration = nullptr;
  if (FAILED(package->createEnum(&name, &uuid, &enumeration))) {
    return NYX_ERROR("Could not Create Enum '" << name << "' for AttributeMask " << *this);
  }

  _HelpEnum = enumeration;
  fillHelpEnum(*enumeration, values, *this);
  // Comes after the filling so that the next reading takes the enumerators that really exist.
  // Values that were refused therefore do not show up, although the result is S_OK.
  forgetHelpValues();
  return S_OK;
}

// From an enumeration

HRESULT NyxDicAttributeMask::GetHelpValueEnum(WEMIDicEnum** enumeration) const {
  return mq::bind_Interface(_HelpEnum.get(), enumeration);
}

HRESULT NyxDicAttributeMask::SetHelpValueEnum(const WEMIDicEnum* enumeration) {
  if (!enumeration) return NYX_ERROR("Input argument is NULL");
  if (hasAuthorizedValues()) {
    // Authorized values exclude help values, so the answer is settled here and later readings skip
    // the lookup.
    _helpPresence = Presence::Absent;
    return NYX_ERROR("Help Values cannot be defined for AttributeMask " << *this << " which has Authorized Values");
  }
  auto* implementation = mq::nyx_cast<NyxDicEnum*>(enumeration);
  if (!implementation) return NYX_ERROR("(NyxDicEnum *) iDicEnum->GetImpl() failed");

  _HelpEnum = implementation;
  // The stored list came from the previous enumeration and would otherwise still be returned.
  forgetHelpValues();
  return S_OK;
}

// One by one

HRESULT NyxDicAttributeMask::SetHelpValue(const WEMIDicEnumerator* enumerator) {
  if (!enumerator) return NYX_ERROR(_INVALID_INPUT);
  if (!_HelpEnum) {
    warnOfMissingHelpEnum();
    return E_FAIL;
  }
  auto* chosen = mq::nyx_cast<NyxDicEnumerator*>(enumerator);
  if (!chosen) return NYX_ERROR("(NyxDicEnumerator *) iDicEnumerator->GetImpl() failed");

  if (const auto enumerators = _HelpEnum->enumerators(); enumerators.begin() == enumerators.end()) {
    return NYX_ERROR("Could not get Enumerator list for Enum named " << _HelpEnum->GetXNLSTag());
  }
  // The lookup goes by name but the comparison by address, so an enumerator of another enumeration
  // is refused even when it has the same name.
  if (_HelpEnum->getEnumerator(chosen->name().view()) != chosen) {
    return NYX_ERROR("Enumerator " << chosen->GetXNLSTag() << " given as input does not belong to Enum "
                                   << _HelpEnum->GetXNLSTag() << " referred by AttributeMask " << *this << ".");
  }

  // The first choice discards the list taken from the whole enumeration; from then on only chosen
  // values count. With A, B and C in the enumeration, choosing B leaves B alone, and choosing C
  // next gives B, C.
  if (_validValueTargets.empty()) forgetHelpValues();
  // Choosing the same value again succeeds and changes nothing, which keeps _helpValues and
  // _validValueTargets in step.
  if (_helpValues.Locate(chosen->Name())) return S_OK;
  _validValueTargets.emplace_back(chosen);
  _helpValues.Append(chosen->Name());
  _helpPresence = Presence::Present;
  return S_OK;
}

HRESULT NyxDicAttributeMask::SetValidValue(const WEMIDicEnumerator* enumerator) {
  const auto refuse = [](const char* reason) {
    NYX_TRACE(0, "*** ERROR *** " << reason);
    return E_FAIL;
  };
  if (!enumerator) return refuse("Input argument is NULL");
  if (!_Target) return refuse("_Target is NULL");
  if (_isVolatile) return refuse("Invalid Type for _Target");
  // The attribute's own enumeration decides the route: with one, the enumerator is passed on as an
  // authorized value, without one as a help value. Volatile targets were turned away above, before
  // simpleTarget() is used.
  return simpleTarget()->enumeration() ? SetAuthorizedValue(enumerator) : SetHelpValue(enumerator);
}

HRESULT NyxDicAttributeMask::GetValidValueTargets(QAVListPtrIUnknown* enumerators) const {
  if (!enumerators) return NYX_ERROR(" Input/Output argument is NULL");
  // A null result means that every target was bound; otherwise it is the object that could not be.
  const NyxDicObj* refused = mq::replaceByInterfaces(*enumerators, _validValueTargets);
  return refused ? NYX_ERROR(" a_Enumerator->bind_Interface failed for object " << *refused) : S_OK;
}
