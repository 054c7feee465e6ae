// An attribute mask as an element: its name, its package, its attribute and its XML attributes.

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicAttributeMask.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicVolatile.h"

namespace {

NyxDicIdentificator qualifiedName(const NyxDicEmofObject& owner, const NyxDicEmofObject& member) {
  return {owner.getName(), ".", member.getName(), {}};
}

/// Named "<mask>.<attribute>" as these are now, and as they were at its creation once either is gone.
class NyxDicAnonymousAttributeMask final : public NyxDicAttributeMask {
 public:
  explicit NyxDicAnonymousAttributeMask(NyxDicIdentificator firstName) : _firstName(std::move(firstName)) {}

  NyxDicIdentificator getName() const override {
    const NyxDicEmofObject* mask = NyxDicEmofObject::getOwnedBy();
    return mask && getTarget() ? qualifiedName(*mask, *getTarget()) : _firstName;
  }

 private:
  NyxDicIdentificator _firstName;
};

/// A reference by uuid, and in a detailed list also by name.
void listReference(NyxDicXMLAttributes& attributes, const char* uuidTag, const char* nameTag,
                   const NyxDicElement* element) {
  if (!element) return;
  attributes.add(uuidTag, element->getUuid().ComputeHexaDCE());
  if (attributes.isDetailed()) attributes.add(nameTag, element->name());
}

}  // namespace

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
  if (maskedClass && maskedClass->getPackage() != package) {
    NYX_ERROR("Oops, '" << package->name() << "' != '" << maskedClass->GetPackageName() << "'");
  }
  return package->name().asQUS();
}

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

HRESULT NyxDicAttributeMask::GetTarget(WEMIDicSimple** target) const {
  return target ? mq::bind_Interface(_isVolatile ? nullptr : getTarget(), target) : E_FAIL;
}

HRESULT NyxDicAttributeMask::GetTarget(WEMIDicVolatile** target) const {
  return target ? mq::bind_Interface(_isVolatile ? getTarget() : nullptr, target) : E_FAIL;
}

HRESULT NyxDicAttributeMask::setTarget(const NyxDicElement* target) {
  if (!target) return NYX_ERROR("Input argument is NULL");
  const auto* attribute = nyx_element_cast<NyxDicAttribute>(target);
  const bool isVolatile = target->kind() == WEMDicVOLATILE;
  if (!isVolatile && !(attribute && attribute->isSimple())) {
    return NYX_ERROR("Input argument should be a Simple or a Volatile");
  }
  if (_Target) {
    NYX_TRACE(0, "Oops !?! _Target is already set to '" << _Target->GetXNLSTag() << "', and we want to set it to '"
                                                        << target->GetXNLSTag() << "' ?");
  }

  _Target = const_cast<NyxDicElement*>(target);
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

// XML attributes

HRESULT NyxDicAttributeMask::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicFakeElement::listXMLAttributes(attributes); FAILED(rc)) return rc;

  if (const NyxDicElement* target = getTarget(); target && target->isUuidExplicit()) {
    target->FeedAsTargetName(attributes);
  } else if (target && target->getOwnedBy()) {
    attributes.add("TargetName", qualifiedName(*target->getOwnedBy(), *target));
  }
  listReference(attributes, "HelpRef", "HelpName", _HelpEnum.get());
  listReference(attributes, "DefaultRef", "DefaultName", _defaultEnumerator.get());

  QAVListValQAVUnicodeString validUuids;
  QAVListValQAVUnicodeString validNames;
  for (const auto& enumerator : _validValueTargets) {
    if (!enumerator) continue;
    validUuids.Append(enumerator->getUuid().ComputeHexaDCE());
    validNames.Append(enumerator->Name());
  }
  if (!validUuids.empty()) {
    attributes.add("ValidRefs", concatNameList(validUuids, " "));
    if (attributes.isDetailed()) attributes.add("ValidNames", concatNameList(validNames, " "));
  }

  if (!_defaultText.empty()) attributes.add("Default", _defaultText);
  return S_OK;
}

HRESULT NyxDicAttributeMask::setAttribute(const QAVUnicodeString&, const QAVUnicodeString&) {
  return NYX_ERROR("NOT IMPLEMENTED");
}

HRESULT NyxDicAttributeMask::getAttribute(const QAVUnicodeString&, QAVUnicodeString&) const {
  return NYX_ERROR("NOT IMPLEMENTED");
}
