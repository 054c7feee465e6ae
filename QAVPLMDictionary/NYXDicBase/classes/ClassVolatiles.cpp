// The volatile attributes of a NyxDicGenericClass.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicVolatile.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicVolatile.h"

namespace {

HRESULT reportVolatileNotCreated(std::string_view name, const NyxDicObj& owner) {
  return NYX_ERROR("Could not create element '" << name << "' in '" << owner.GetXNLSTag() << "'");
}

/// Empties the handle when there is no member, which is a failure but no error.
template <class Interface>
HRESULT handOutMember(const NyxDicObj* member, const char* kindName, QAVHandle<Interface>& handle) {
  if (SUCCEEDED(mq::bind_Interface(member, handle))) return S_OK;
  return member ? reportBindingFailure(kindName, *member) : E_FAIL;
}

}  // namespace

// Creation and removal

NyxDicVolatile* NyxDicGenericClass::addVolatile(const NyxDicIdentity& identity) {
  // Does not look for a namesake: both callers search the class before they come here. The details
  // are opened for editing only once there is an attribute to put in them.
  auto* created = NyxDicObjCreate<NyxDicVolatile>(identity, *this);
  if (created) editClassDetails().volatiles.Append(created);
  return created;
}

// Only the volatiles of this class are searched for a duplicate. A namesake in a super class is
// allowed, and is then hidden by the new one in `getVolatile`. `created` is optional, and is
// written only on success.
HRESULT NyxDicGenericClass::createVolatile(const QAVString* name, const QAVDbBinary* uuid, NyxDicVolatile** created) {
  const NyxDicIdentity identity(name, uuid);
  if (classDetails().volatiles.Search(identity.name)) {
    return NYX_ERROR("Volatile '" << identity.name << " has already been defined in '" << GetXNLSTag() << "'");
  }
  NyxDicVolatile* added = addVolatile(identity);
  if (!added) return reportVolatileNotCreated(identity.name.view(), *this);
  if (created) *created = added;
  return S_OK;
}

HRESULT NyxDicGenericClass::CreateVolatile(const QAVString* name, const QAVDbBinary* uuid, WEMIDicVolatile** created) {
  // Stays null if the creation fails, because `createVolatile` writes it only on success; the
  // binding then has no element to hand out.
  NyxDicVolatile* added = nullptr;
  createVolatile(name, uuid, &added);
  return created ? mq::bind_Interface(added, created) : E_FAIL;
}

// Has the same duplicate rule as `createVolatile`: the search covers the volatiles of this class
// and not those of its supers.
HRESULT NyxDicGenericClass::createVolatileFromVolatileExtension(
    const QAVUnicodeString& name, const QAVUnicodeString& accessor, const QAVUnicodeString& serverAccessor,
    const QAVUnicodeString& accessMode, const QAVUnicodeString& typeName, const NyxDicExtension*) {
  if (classDetails().volatiles.Search(name))
    return NYX_ERROR("Volatile '" << name << "' already exists in '" << GetXNLSTag() << "'");

  NyxDicVolatile* added = addVolatile(NyxDicIdentity(name));
  if (!added) return reportVolatileNotCreated(name, *this);
  added->SetAccessor(&accessor);
  added->SetAccessMode(&accessMode);
  added->SetTypeName(&typeName);
  // An empty server accessor is not set at all, and of the four settings this is the one whose
  // refusal makes the call fail.
  if (!serverAccessor.empty() && FAILED(added->setAttribute("ServerAccessor", serverAccessor))) {
    return reportVolatileNotCreated(name, *this);
  }
  return S_OK;
}

// Removes only a volatile of this very class: an inherited one is not in its list and gives
// S_FALSE. `ownClassDetails` may be null, which means that there is nothing to remove.
HRESULT NyxDicGenericClass::removeVolatile(NyxDicVolatile& attribute) {
  Details* const own = ownClassDetails();
  if (!own || !own->volatiles.erase(attribute)) return S_FALSE;
  // The order matters: the list has already dropped the attribute when the attributes are
  // refreshed, and the dictionary lets go of it last, when the class no longer points to it.
  RefreshAttributesIfNecessary();
  return RemoveFromDictionary(&attribute);
}

// One by name

NyxDicVolatile* NyxDicGenericClass::getVolatile(const QAVUnicodeString& name) const {
  // Goes from this class upwards, so that a volatile hides its namesakes in the super classes.
  for (const NyxDicGenericClass* level = this; level; level = level->getSuperGenericClass()) {
    if (auto* found = level->classDetails().volatiles.find<NyxDicVolatile>(name)) return found;
  }
  return nullptr;
}

HRESULT NyxDicGenericClass::GetVolatile(const QAVUnicodeString& name, WEMIDicVolatile_var& found) const {
  return handOutMember(getVolatile(name), "WEMDicVOLATILE", found);
}

HRESULT NyxDicGenericClass::GetSimpleOrVolatile(const QAVUnicodeString& name, WEMIDicElement_var& found) {
  // A simple attribute goes before a volatile of the same name. Once one is found, its result is
  // final: a failed binding does not lead on to the volatiles.
  if (const NyxDicAttribute* simple = getSimple(name)) return handOutMember(simple, "WEMDicSIMPLE", found);
  return handOutMember(getVolatile(name), "WEMDicVOLATILE", found);
}

// Lists

HRESULT NyxDicGenericClass::getVolatiles(QAVListPtrNyxDicObj& attributes, unsigned char inherited) const {
  // One loop serves both cases: without `inherited` the step sets `level` to null after the first
  // pass. The lowest class comes first. Namesakes are not filtered: if a class and its super both
  // have a volatile "V", both are listed, while `getVolatile` finds only the lower one.
  for (const NyxDicGenericClass* level = this; level; level = inherited ? level->getSuperGenericClass() : nullptr) {
    for (NyxDicObj* attribute : level->classDetails().volatiles) attributes.Append(attribute);
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::GetVolatiles(QAVListValWEMIDicVolatile_var& attributes, unsigned char inherited) const {
  QAVListPtrNyxDicObj listed;
  getVolatiles(listed, inherited);
  // Answers S_FALSE if `attributes` is still empty afterwards. Handles that the caller had in it
  // before count as well, since the whole list is tested.
  return appendHandles(attributes, listed, "(WEMDicTYPE)0");
}

// Unlike the overload that fills handles, this one answers S_OK for a class without volatiles. It
// stops at the first element that cannot be bound, and what was appended before it stays in the
// caller's list.
HRESULT NyxDicGenericClass::GetVolatiles(QAVListPtrIUnknown* attributes, unsigned char inherited) const {
  if (!attributes) return NYX_ERROR(_INVALID_INPUT);
  QAVListPtrNyxDicObj listed;
  getVolatiles(listed, inherited);
  for (const NyxDicObj* attribute : listed) {
    if (FAILED(mq::appendInterface(attribute, *attributes))) {
      return NYX_ERROR("bind_Interface failed for '" << attribute->GetXNLSTag() << "'");
    }
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::GetSimplesAndVolatiles(QAVListValWEMIDicElement_var& attributes,
                                                   unsigned char inherited) const {
  QAVListPtrNyxDicObj listed;
  getVolatiles(listed, inherited);
  // Both kinds are gathered in `listed` before a handle is made, so a failure here leaves the
  // caller's list as it was.
  if (const HRESULT rc = getSimples(listed, inherited); FAILED(rc)) return rc;
  return appendHandles(attributes, listed, "(WEMDicTYPE)0");
}
