// An attribute mask as an element: its name, its package, its attribute and its XML attributes.

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicVolatile.h"

namespace {

// Owner `Part` and member `Mass` give `Part.Mass`. Anonymous names and the `TargetName` attribute
// share this form.
NyxDicIdentificator qualifiedName(const NyxDicEmofObject& owner, const NyxDicEmofObject& member) {
  return {owner.getName(), ".", member.getName(), {}};
}

/// Named "<mask>.<attribute>" as these are now, and as they were at its creation once either is gone.
class NyxDicAnonymousAttributeMask final : public NyxDicAttributeMask {
 public:
  explicit NyxDicAnonymousAttributeMask(NyxDicIdentificator firstName) : _firstName(std::move(firstName)) {}

  // Worked out at each call, so the name follows a change of either part, and a caller should not
  // use it as a lasting key.
  NyxDicIdentificator getName() const override {
    const NyxDicEmofObject* mask = NyxDicEmofObject::getOwnedBy();
    return mask && getTarget() ? qualifiedName(*mask, *getTarget()) : _firstName;
  }

 private:
  // Given at construction, before the owner and the target are set, so that `getName` has an
  // answer from the start.
  NyxDicIdentificator _firstName;
};

/// A reference by uuid, and in a detailed list also by name.
void listReference(NyxDicXMLAttributes& attributes, const char* uuidTag, const char* nameTag,
                   const NyxDicElement* element) {
  // A link that is unset or whose element was removed arrives here as null, and neither tag is
  // written.
  if (!element) return;
  attributes.add(uuidTag, element->getUuid().ComputeHexaDCE());
  if (attributes.isDetailed()) attributes.add(nameTag, element->name());
}

}  // namespace

// The local reference destroys the half-built object when the owner or the target is refused. On
// success `detach` passes that reference to the caller, which must adopt or release it, as
// `NyxDicMask::anonymousAttributeMask` does.
NyxDicAttributeMask* NyxDicAttributeMask::createAnomymousMask(NyxDicMask* mask, NyxDicElement* target) {
  if (!mask || !target) return nullptr;
  auto created = QAVMakeRef<NyxDicAnonymousAttributeMask>(qualifiedName(*mask, *target));
  if (FAILED(created->setOwnedBy(mask)) || FAILED(created->setTarget(target))) return nullptr;
  return created.detach();
}

NyxDictionary* NyxDicAttributeMask::dictionary() const {
  const NyxDicPackage* package = getPackage();
  return package ? package->dictionary() : nullptr;
}

NyxDicMask* NyxDicAttributeMask::owningMask() const { return nyx_element_cast<NyxDicMask>(getOwnedBy()); }

QAVUnicodeString NyxDicAttributeMask::GetPackageName() const {
  const NyxDicPackage* package = getPackage();
  if (!package) {
    NYX_ERROR("Oops, ownedByObject is NULL  for " << getTypeAndName());
    return "Oops";
  }

  const NyxDicMask* mask = owningMask();
  const NyxDicGenericClass* maskedClass = mask ? mask->getTarget() : nullptr;
  // Only a diagnostic: a masked class in another package is reported, and the package of the
  // attribute mask is still the one returned.
  if (maskedClass && maskedClass->getPackage() != package) {
    NYX_ERROR("Oops, '" << package->name() << "' != '" << maskedClass->GetPackageName() << "'");
  }
  return package->name().asQUS();
}

// Without a package this form leaves `*name` alone and gives `S_FALSE`, with no error line.
HRESULT NyxDicAttributeMask::GetPackageName(QAVString* name) const {
  const NyxDicPackage* package = getPackage();
  return package ? package->GetName(name) : S_FALSE;
}

// The attribute

NyxDicElement* NyxDicAttributeMask::getTarget() const { return _Target.get(); }

NyxDicAttribute* NyxDicAttributeMask::simpleTarget() const { return nyx_element_cast<NyxDicAttribute>(getTarget()); }

HRESULT NyxDicAttributeMask::GetTarget(WEMIDicElement** target) const {
  return target ? mq::bind_Interface(getTarget(), target) : E_FAIL;
}

// The flag decides, not the interface asked for: a volatile attribute is passed on as null here,
// and a simple one is in the `WEMIDicVolatile` form below.
HRESULT NyxDicAttributeMask::GetTarget(WEMIDicSimple** target) const {
  return target ? mq::bind_Interface(_isVolatile ? nullptr : getTarget(), target) : E_FAIL;
}

HRESULT NyxDicAttributeMask::GetTarget(WEMIDicVolatile** target) const {
  return target ? mq::bind_Interface(_isVolatile ? getTarget() : nullptr, target) : E_FAIL;
}

// All refusals come before the first assignment, so a refused target leaves the previous one in
// place. Accepting another target replaces the link, the class name and the two flags together;
// the values already held for authorized, help and default are not touched.
HRESULT NyxDicAttributeMask::setTarget(const NyxDicElement* target) {
  if (!target) return NYX_ERROR("Input argument is NULL");
  const auto* attribute = nyx_element_cast<NyxDicAttribute>(target);
  const bool isVolatile = target->kind() == WEMDicVOLATILE;
  // Past this test a target that is not volatile has a non-null `attribute`, which the enumeration
  // test below relies on.
  if (!isVolatile && !(attribute && attribute->isSimple())) {
    return NYX_ERROR("Input argument should be a Simple or a Volatile");
  }
  // Replacing a target is allowed and merely traced.
  if (_Target) {
    NYX_TRACE(0, "Oops !?! _Target is already set to '" << _Target->GetXNLSTag() << "', and we want to set it to '"
                                                        << target->GetXNLSTag() << "' ?");
  }

  _Target = const_cast<NyxDicElement*>(target);
  const NyxDicEmofObject* owner = target->getOwnedBy();
  _targetClassName = owner ? owner->getName() : NyxDicIdentificator();
  _isVolatile = isVolatile;
  _isEnumeration = !isVolatile && attribute->isEnumeration();
  if (target->hasDebugMark()) {
    setDebugMark();
    NYX_TRACE(0, *this << " takes the debug mark of " << *target);
  }
  return S_OK;
}

HRESULT NyxDicAttributeMask::SetTarget(const WEMIDicElement* target) {
  return setTarget(mq::nyx_cast<NyxDicElement*>(target));
}

HRESULT NyxDicAttributeMask::SetTarget(const WEMIDicSimple* target) {
  return setTarget(mq::nyx_cast<NyxDicElement*>(target));
}

// Binding again what a removal took

bool NyxDicAttributeMask::hasLostLinks() const {
  return _Target.isLost() || _HelpEnum.isLost() || _defaultEnumerator.isLost() ||
         std::ranges::any_of(_validValueTargets, [](const auto& enumerator) { return enumerator.isLost(); });
}

// `S_OK` means that nothing is lost any more; `S_FALSE` means that there is no dictionary or that
// something is still missing, and a later call may try again.
HRESULT NyxDicAttributeMask::bindLostLinks() {
  NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  // Each is bound on its own: one still missing keeps none of the others from coming back.
  const bool isTargetBound = bindTargetAgain(*model);
  // The help enumeration must come first, because the chosen enumerators are looked up in it.
  // While it is missing they are not tried.
  const bool isHelpBound = bindHelpEnumAgain(*model) && bindValidValuesAgain();
  const bool isDefaultBound = bindDefaultAgain(*model);
  // The three results were stored beforehand: calling the functions inside this expression would
  // stop at the first miss.
  return isTargetBound && isHelpBound && isDefaultBound ? S_OK : S_FALSE;
}

// Looks the class up by the name saved in `setTarget`, then the attribute in it by the name that
// the removed one still carries. A namesake of another kind is refused.
bool NyxDicAttributeMask::bindTargetAgain(NyxDictionary& model) {
  if (!_Target.isLost()) return true;
  const NyxDicElement& lost = *_Target.target();
  NyxDicGenericClass* owner = model.getGenericClass(_targetClassName.asQUS(), false, false);
  if (!owner) return false;
  const QAVUnicodeString name = lost.name().asQUS();
  NyxDicElement* found =
      _isVolatile ? nyx_element_cast<NyxDicElement>(owner->getVolatile(name)) : owner->getSimple(name);
  // The kinds are compared before `setTarget` replaces the link through which `lost` was reached.
  // Going through `setTarget` also refreshes the class name and both flags.
  return found && found->kind() == lost.kind() && SUCCEEDED(setTarget(found));
}

bool NyxDicAttributeMask::bindHelpEnumAgain(NyxDictionary& model) {
  if (!_HelpEnum.isLost()) return true;
  const std::vector<NyxDicObj*> found = model.searchByName(WEMDicENUM, _HelpEnum.target()->getName(), true);
  // When several enumerations have this name, the first one found is taken, without looking at its
  // enumerators.
  NyxDicEnum* enumeration = found.empty() ? nullptr : nyx_element_cast<NyxDicEnum>(found.front());
  if (enumeration) _HelpEnum = enumeration;
  return enumeration;
}

/// The chosen enumerators are those of the help enumeration.
bool NyxDicAttributeMask::bindValidValuesAgain() {
  // The loop goes on after a miss. With three lost enumerators of which the second is no longer in
  // the enumeration, the first and third are bound, the second stays lost and the result is false.
  bool isComplete = true;
  for (auto& enumerator : _validValueTargets) {
    if (!enumerator.isLost()) continue;
    // `_HelpEnum` can be null here without being lost, since `bindHelpEnumAgain` succeeds for a
    // link that was never set.
    NyxDicEnumerator* found = _HelpEnum ? _HelpEnum->getEnumerator(enumerator.target()->name().view()) : nullptr;
    if (found) enumerator = found;
    isComplete = isComplete && found;
  }
  return isComplete;
}

// Unlike the help enumeration, each enumeration with the saved name is tried until one has an
// enumerator named like the lost one. Finding the enumeration alone is not enough.
bool NyxDicAttributeMask::bindDefaultAgain(NyxDictionary& model) {
  if (!_defaultEnumerator.isLost()) return true;
  for (NyxDicObj* candidate : model.searchByName(WEMDicENUM, _defaultEnumName, true)) {
    const auto* enumeration = nyx_element_cast<NyxDicEnum>(candidate);
    NyxDicEnumerator* found =
        enumeration ? enumeration->getEnumerator(_defaultEnumerator.target()->name().view()) : nullptr;
    if (found) {
      _defaultEnumerator = found;
      return true;
    }
  }
  return false;
}

// XML attributes

HRESULT NyxDicAttributeMask::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicFakeElement::listXMLAttributes(attributes); FAILED(rc)) return rc;

  // A target with an explicit uuid writes its own reference. Another is named through its owner,
  // as in `Part.Mass`, and one with no owner writes no target at all.
  if (const NyxDicElement* target = getTarget(); target && target->isUuidExplicit()) {
    target->FeedAsTargetName(attributes);
  } else if (target && target->getOwnedBy()) {
    attributes.add("TargetName", qualifiedName(*target->getOwnedBy(), *target));
  }
  listReference(attributes, "HelpRef", "HelpName", _HelpEnum.get());
  listReference(attributes, "DefaultRef", "DefaultName", _defaultEnumerator.get());

  // Both lists are filled in the same pass, so the n-th name belongs to the n-th uuid. Removed
  // enumerators are skipped in both, which keeps them in step.
  QAVListValQAVUnicodeString validUuids;
  QAVListValQAVUnicodeString validNames;
  for (const auto& enumerator : _validValueTargets) {
    if (!enumerator) continue;
    validUuids.Append(enumerator->getUuid().ComputeHexaDCE());
    validNames.Append(enumerator->Name());
  }
  // With no enumerator left the attribute is omitted, not written empty.
  if (!validUuids.empty()) {
    attributes.add("ValidRefs", concatNameList(validUuids, " "));
    if (attributes.isDetailed()) attributes.add("ValidNames", concatNameList(validNames, " "));
  }

  // Written independently of `DefaultRef`: the text and the enumerator are separate settings, and
  // both may appear.
  if (!_defaultText.empty()) attributes.add("Default", _defaultText);
  return S_OK;
}

HRESULT NyxDicAttributeMask::setAttribute(std::string_view, std::string_view) { return NYX_ERROR("NOT IMPLEMENTED"); }

HRESULT NyxDicAttributeMask::getAttribute(const QAVUnicodeString&, QAVUnicodeString&) const {
  return NYX_ERROR("NOT IMPLEMENTED");
}
