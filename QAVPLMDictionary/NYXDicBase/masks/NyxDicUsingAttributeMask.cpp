/*
 * Holds what one mask entry knows and derives the rest on request. The target is set through one
 * of two setters. `setSimpleTarget` takes a plain attribute and `setTarget` an attribute mask, and
 * both refresh the volatile and debug flags kept beside the link. Names and passing attribute
 * masks are worked out from that link and the mask given as an argument, so the naming mode and
 * the target together decide what a caller sees.
 */
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMask.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicNamedAttributeMask.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

// Shared by `getDUAMName` and `dump`, so that a default entry starts alike in both.
constexpr char kDefaultEntryPrefix[] = "DefaultUsingAttrMask_";

// Lets a name be built while a part is missing: without a masked class, attribute `A` still gives
// "DefaultUsingAttrMask_.A".
NyxDicIdentificator nameOrEmpty(const NyxDicObj* element) {
  return element ? element->getName() : NyxDicIdentificator();
}

}  // namespace

// One shared entry in its default state: no target, order 0, no access mode or mandatory flag of
// its own.
const NyxDicUsingAttributeMask& NyxDicUsingAttributeMask::blank() {
  // Never destroyed: entries are still asked while the process exits.
  static const auto& entry = *new NyxDicUsingAttributeMask;
  return entry;
}

WEMIDicUsingAttributeMask* NyxDicUsingAttributeMask::bind(NyxDicMask* mask, int position) {
  return new NyxDicUsingAttributeMaskExt(mask, position);
}

HRESULT NyxDicUsingAttributeMask::solveTarget(QAVBaseUnknown* ext, NyxDicObj* target) {
  NyxDicUsingAttributeMaskExt* entry = NyxDicUsingAttributeMaskExt::from(ext);
  const auto* attributeMask = nyx_element_cast<NyxDicAttributeMask>(target);
  // An interface object built without a mask passes this test and is not `IsNull` either; it ends
  // as `E_FAIL` in its own `setTarget`.
  if (!entry || !attributeMask) return E_INVALIDARG;
  return entry->IsNull() ? E_UNEXPECTED : entry->setTarget(attributeMask);
}

// Settings

HRESULT NyxDicUsingAttributeMask::setOrder(int order) {
  _order = order;
  return S_OK;
}

HRESULT NyxDicUsingAttributeMask::setAccessMode(WEMDicACCESSMODE mode) {
  // The old mode goes before the check, so a refused code also removes an earlier valid one.
  _accessMode.reset();
  if (mode < WEMDicACCESSMODE_NONE || mode > WEMDicACCESSMODE_READWRITE) return E_FAIL;
  _accessMode = mode;
  return S_OK;
}

HRESULT NyxDicUsingAttributeMask::setMandatory(bool isMandatory) {
  _isMandatory = isMandatory;
  return S_OK;
}

// Target

HRESULT NyxDicUsingAttributeMask::setSimpleTarget(NyxDicAttribute* attribute, int order) {
  // Checked before anything is written: a refused call leaves target, flags and order as they
  // were.
  if (naming_Format != DUAMSmartName || !attribute) return E_FAIL;
  _target = attribute;
  _isVolatile = false;
  _isTracked = attribute->hasDebugMark();
  return setOrder(order);
}

HRESULT NyxDicUsingAttributeMask::setTarget(const NyxDicMask& mask, const NyxDicAttributeMask* attributeMask) {
  if (!attributeMask) return E_FAIL;
  // The target has to be in place before the name check below, because `getUAMName` reads the
  // attribute through it.
  _target = const_cast<NyxDicAttributeMask*>(attributeMask);
  _isVolatile = attributeMask->IsVolatile();
  _isTracked = attributeMask->hasDebugMark();
  // Only a stored name under `UAMSmartName` needs checking. Once it has been dropped, later calls
  // return here and the name follows each new target.
  if (naming_Format != UAMSmartName || fallback_Name.IsNull()) return S_OK;

  // For mask `M` and attribute `A` the derived name is "M_A". A stored "M_A" is cleared and the
  // name stays derived; a stored "M_B" is kept and the mode becomes `NoSmartName`, so `getName`
  // goes on giving "M_B".
  if (const NyxDicIdentificator derived = getUAMName(mask); derived == fallback_Name) {
    fallback_Name = {};
  } else {
    NYX_WARNING("UAMSmartName is set but the fallback_Name does not match " << derived << " " << fallback_Name);
    naming_Format = NoSmartName;
  }
  return S_OK;
}

/// An attribute mask is found by the uuid that its entry was declared with; an attribute of a default mask by its name
/// in the class of the mask.
bool NyxDicUsingAttributeMask::bindTargetAgain(const NyxDicMask& mask, const NyxDictionary& model) {
  if (!_target.isLost()) return true;
  // The removed element is still read through the link here, for its kind and then its uuid or
  // name.
  const NyxDicObj& lost = *_target.target();
  if (lost.kind() == WEMDicATTRIBUTEMASK) {
    const auto* found = nyx_element_cast<NyxDicAttributeMask>(model.search_Obj(lost.getUuid()));
    // Going through the setter also refreshes the flags and repeats the name check against the new
    // target.
    return found && SUCCEEDED(setTarget(mask, found));
  }
  NyxDicGenericClass* masked = mask.getTarget();
  NyxDicAttribute* found = masked ? masked->getSimple(lost.getName().asQUS()) : nullptr;
  // Passing the current order keeps the rank. The setter refuses any mode but `DUAMSmartName`, and
  // the result is then false.
  return found && SUCCEEDED(setSimpleTarget(found, _order));
}

NyxDicObj* NyxDicUsingAttributeMask::target() const { return _target.get(); }

// Gives the masked element itself, which need not be a `NyxDicAttribute` when it is reached
// through an attribute mask.
NyxDicElement* NyxDicUsingAttributeMask::getTargetElement() const {
  if (auto* attribute = nyx_element_cast<NyxDicAttribute>(target())) return attribute;
  const auto* attributeMask = nyx_element_cast<NyxDicAttributeMask>(target());
  return attributeMask ? attributeMask->getTarget() : nullptr;
}

QAVRef<NyxDicAttributeMask> NyxDicUsingAttributeMask::getTarget(const NyxDicMask& mask) const {
  if (!_target) {
    NYX_TRACE(0, "Oops ?!? _target is NULL !?! ");
    return nullptr;
  }
  const auto* attribute = nyx_element_cast<NyxDicAttribute>(target());
  if (!attribute) return QAVRef<NyxDicAttributeMask>::retain(nyx_element_cast<NyxDicAttributeMask>(target()));

  // For mask `M` and attribute `A` the passing mask is called "DefaultAttrMask_M.A". The entry
  // keeps no reference to it, so it lasts only as long as the caller holds the result.
  auto passing = QAVMakeRef<NyxDicNamedAttributeMask>();
  passing->Init(NyxDicIdentity(NyxDicIdentificator("DefaultAttrMask_", mask.name(), ".", attribute->name())));
  passing->setTarget(attribute);
  return passing;
}

// Name

NyxDicIdentificator NyxDicUsingAttributeMask::getName(const NyxDicMask& mask) const {
  if (_target && naming_Format == DUAMSmartName) return getDUAMName(mask);
  if (_target && naming_Format == UAMSmartName) return getUAMName(mask);
  return fallback_Name;
}

// Built from the masked class, not from the mask's own name as in `getUAMName`. A mask `M` over
// class `C` with attribute `A` gives "DefaultUsingAttrMask_C.A" here and "M_A" there.
NyxDicIdentificator NyxDicUsingAttributeMask::getDUAMName(const NyxDicMask& mask) const {
  return {kDefaultEntryPrefix, nameOrEmpty(mask.getTarget()), ".", nameOrEmpty(getTargetElement())};
}

NyxDicIdentificator NyxDicUsingAttributeMask::getUAMName(const NyxDicMask& mask) const {
  return {mask.name(), "_", nameOrEmpty(getTargetElement()), {}};
}

bool NyxDicUsingAttributeMask::isNameMatching(const NyxDicMask& mask, const NyxDicUsingAttributeMask& other) const {
  // Both entries are read against the same mask, so the same target and mode give the same derived
  // name without building it.
  const bool isDerivedAlike = _target == other._target && naming_Format == other.naming_Format;
  if (naming_Format == DUAMSmartName) return isDerivedAlike;
  if (naming_Format == UAMSmartName && isDerivedAlike) return true;
  if (naming_Format == UAMSmartName && other.naming_Format == DUAMSmartName) return false;
  // Texts still have to be compared for the rest: two `UAMSmartName` entries with different
  // attribute masks over the same attribute `A` both give "M_A" and match.
  return getName(mask) == other.getName(mask);
}

// Works without the mask, since `operator<<` passes null. The owner of the target is written
// instead, with "*" where `getUAMName` would put the mask: target `T` owned by `P` gives "*_P.T",
// or "*_RC_P.T" when `P` is a relation class.
void NyxDicUsingAttributeMask::dump(QAVOmxTextStream& stream, const NyxDicMask* /*mask*/) const {
  stream << "UsingAttributeMask ";
  if (!_target || (naming_Format != DUAMSmartName && naming_Format != UAMSmartName)) {
    stream << fallback_Name;
    return;
  }
  const NyxDicObj* owner = _target->getOwnedBy();
  if (naming_Format == DUAMSmartName) {
    stream << kDefaultEntryPrefix;
  } else {
    stream << (owner && owner->kind() == WEMDicRELATIONCLASS ? "*_RC_" : "*_");
  }
  stream << nameOrEmpty(owner) << "." << _target->getName();
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicUsingAttributeMask& entry) {
  entry.dump(stream, nullptr);
  return stream;
}
