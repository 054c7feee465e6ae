/*
 * Carries the behaviour that registered objects share: identity, place in the tree, and
 * attachment. Work that needs the registry climbs the owner chain to a package and asks that for
 * its dictionary, so it succeeds only on an attached object. `SetName` and `SetUuid` go through
 * the registry to keep lookups in step, while `setName` and `setUuid` stay local. Subclasses take
 * part by overriding the hooks that name their lists, judge an owner or hear of a renamed child.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

#include <algorithm>
#include <cstring>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NameUniqueness.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVDbBinary.h"
#include "platform/system/QAVStackTrace.h"

HRESULT NyxDicObj::GetType(WEMDicTYPE* type) const {
  if (!type) return E_INVALIDARG;
  *type = kind();
  return S_OK;
}

void NyxDicObj::Init(const NyxDicIdentity& /*identity*/) {}

NyxDicIdentificator NyxDicObj::getName() const {
  // Never destroyed: elements may outlive the statics at exit.
  static const auto& undefined = *new NyxDicIdentificator("UNDEFINED");
  return undefined;
}

QAVUuid NyxDicObj::getUuid() const { return QAVUuid::ofSeries(sequenceNumber()); }

HRESULT NyxDicObj::GetName(QAVString* name) const {
  if (!name) return E_INVALIDARG;
  name->assign(getName().view());
  return S_OK;
}

HRESULT NyxDicObj::GetUuid(QAVDbBinary* uuid) const {
  if (!uuid) return E_INVALIDARG;
  *uuid = QAVDbBinary(getUuid());
  return S_OK;
}

HRESULT NyxDicObj::setName(const NyxDicIdentificator& /*name*/) { return E_FAIL; }

HRESULT NyxDicObj::setUuid(const QAVUuid& /*uuid*/) { return E_NOTIMPL; }

HRESULT NyxDicObj::SetName(const QAVString* text) {
  if (!text) return E_INVALIDARG;
  const NyxDicIdentificator name(*text);
  NyxDictionary* registry = getPackage() ? dictionary() : nullptr;
  // Without a package or its dictionary there is no registry to update, so just the object's own
  // name is set.
  if (!registry) return setName(name);

  Lists lists;
  NyxDicObj* owner = getOwnedBy();
  if (owner) owner->collectChildLists(lists);
  collectForeignLists(lists);
  // The owner offers its lists whether or not they hold this object. Dropping the others means
  // that a namesake in an unrelated list does not block the new name, and that only lists with an
  // entry for this object are re-keyed.
  std::erase_if(lists, [this](const NyxHashList* list) { return !list->contains(*this); });
  for (const NyxHashList* list : lists) {
    const NyxDicObj* namesake = list->Search(name);
    // Every list is searched before anything changes, so a refusal leaves no list half renamed.
    // Finding the object itself is no conflict, which lets it be given the name it already has.
    if (namesake && namesake != this) return E_FAIL;
  }

  // The registry can still refuse, so it goes before the lists. The owner is told last, when
  // registry and lists have been through the change.
  if (const HRESULT rc = registry->rename(*this, name); FAILED(rc)) return rc;
  for (NyxHashList* list : lists) list->rekey(*this, name);
  if (owner) owner->childRenamed(*this);
  return S_OK;
}

HRESULT NyxDicObj::SetUuid(const QAVDbBinary* uuid) {
  // The size is checked before the conversion, so binary data of any other length never reaches
  // `toUuid`.
  if (!uuid || uuid->size() != QAVUuid::byteCount) return E_INVALIDARG;
  NyxDictionary* registry = dictionary();
  return registry ? registry->changeUuid(*this, uuid->toUuid()) : E_FAIL;
}

HRESULT NyxDicObj::checkNameUniqueness() const {
  static constexpr WEMDicTYPE kindsSharingNames[] = {WEMDicCLASS, WEMDicEXTENSION, WEMDicDISCIPLINE};
  if (kind() == WEMDicENUM || kind() == WEMDicSIMPLE) {
    NYX_TRACE(0, "*** A TERMINER ***");
    return E_FAIL;
  }
  if (std::ranges::count(kindsSharingNames, kind()) == 0) {
    return NYX_ERROR("Not implemented for object type such as '" << GetXNLSTag() << "'");
  }
  NyxDictionary* registry = dictionary();
  if (!registry) return E_FAIL;

  if (FAILED(reportDuplicateNames(*registry, *this)))
    registry->logCheckError("DuplicateName", GetXNLSTag(), getName().asQUS());
  return S_OK;
}

QAVUnicodeString NyxDicObj::GetNLSTag() const { return getNLSTag(); }

QAVUnicodeString NyxDicObj::GetXNLSTag() const { return GetNLSTag(); }

HRESULT NyxDicObj::CheckNLSTag(QAVUnicodeString& tag) const {
  const auto isBarred = [](char c) { return c == ' ' || c == ':' || c == '&' || c == '/'; };
  // A key without barred characters returns here untouched. Otherwise each barred character
  // becomes one underscore, so `A B:C` gives `A_B_C`. Different tags can meet in one key: `A B`
  // and `A/B` both give `A_B`.
  if (std::ranges::none_of(tag.view(), isBarred)) return S_OK;
  std::string text = tag.str();
  std::ranges::replace_if(text, isBarred, '_');
  tag.assign(text);
  return S_OK;
}

QAVUnicodeString NyxDicObj::getTypeAndName() const {
  QAVOmxTextStream text;
  text << "[" << kind() << "," << GetTag() << "] '" << getName() << "'";
  return QAVUnicodeString(text.view());
}

void NyxDicObj::dump(QAVOmxTextStream& stream, unsigned /*indent*/) const {
  stream << GetTag() << " " << getName();
  // A class Part with creation number 12 reads `Class Part#12`; an explicit uuid would stand in
  // brackets before the `#`.
  if (isUuidExplicit()) stream << " [" << getUuid() << "]";
  stream << "#" << sequenceNumber();
}

NyxDicObj* NyxDicObj::getOwnedBy() const {
  // `setOwnedBy` takes nothing but dictionary objects.
  auto* owner = static_cast<NyxDicObj*>(_ownedBy);
  // A package may stand without an owner, so it is left out of the trace. For any other kind the
  // missing owner is traced with the call stack, and the caller still has to handle null.
  if (!owner && kind() != WEMDicPACKAGE) {
    NYX_TRACE(0, "Oops !  getOwnedBy() method will return NULL");
    NYX_CALL_STACK();
  }
  return owner;
}

NyxDicObj* NyxDicObj::packageOnOwnerChain() const {
  // The owners are read in place, as this climb runs for most elements that are made or bound; `getOwnedBy` is
  // asked only for the owner that is missing, which it tells of.
  auto* object = const_cast<NyxDicObj*>(this);
  while (object->kind() != WEMDicPACKAGE) {
    NyxDicEmofObject* owner = object->NyxDicEmofObject::getOwnedBy();
    if (!owner) {
      static_cast<void>(object->getOwnedBy());
      return nullptr;
    }
    object = static_cast<NyxDicObj*>(owner);
  }
  return object;
}

NyxDicPackage* NyxDicObj::getPackage() const { return nyx_element_cast<NyxDicPackage>(packageOnOwnerChain()); }

bool NyxDicObj::isPlacedByLoadOrder() const {
  const NyxDicPackage* package = getPackage();
  if (!package) return false;
  if (package->isLoadedAgain()) return true;
  NyxDictionary* const model = package->dictionary();
  return model && model->pendingReferences().isRebinding();
}

bool NyxDicObj::goesAheadOf(const NyxDicObj* listed) const {
  const NyxDicPackage* package = getPackage();
  const NyxDicPackage* listedPackage = listed ? listed->getPackage() : nullptr;
  // Equal places, as for two elements of one package, give false, so neither goes ahead of the
  // other. With places 2 and 5 the element of 2 passes this test, and the last line then decides.
  if (!package || !listedPackage || package->loadPlace() >= listedPackage->loadPlace()) return false;
  // One of a package that stayed keeps its place among the entries of the others that stayed, which may be those that
  // a caller added after the loads.
  return package->isLoadedAgain() || listedPackage->isBroughtByTheLoad();
}

QAVString NyxDicObj::get_PackageName() const {
  const NyxDicPackage* package = getPackage();
  return package ? package->name().asInefficientQAVString() : "?";
}

// The test `package != this` stops endless recursion: an object of kind package that used this
// version would find itself on the chain and call itself again.
NyxDictionary* NyxDicObj::dictionary() const {
  // A package answers for itself, through its override, so the climb needs no cast down to it. An object of that kind
  // that comes here is no package.
  if (const NyxDicObj* package = packageOnOwnerChain(); package && package != this) return package->dictionary();

  // A handle on a removed element may be called at will; using an element before it is attached is a bug to locate.
  if (!isNull()) {
    NYX_TRACE(0, ">>> CALL STACK: start ...");
    QAVStackTrace().Print();
    NYX_TRACE(0, "<<< CALL STACK: end...");
  }
  return nullptr;
}

HRESULT NyxDicObj::acceptOwner(const NyxDicObj* /*owner*/) const { return S_OK; }

HRESULT NyxDicObj::setOwnedBy(const NyxDicObj* owner) {
  // Only `S_OK` counts as consent. An override that answers `S_FALSE` refuses the owner just as a
  // failure does, and a null owner is refused without asking.
  if (owner && acceptOwner(owner) == S_OK) return NyxDicEmofObject::setOwnedBy(owner);
  return NYX_ERROR("Invalid attempt to aggregate '" << GetXNLSTag() << "' under "
                                                    << (owner ? owner->GetXNLSTag() : "NULL") << "'");
}

HRESULT NyxDicObj::setOwnedByAndInsert(const NyxDicObj* owner) {
  if (const HRESULT rc = setOwnedBy(owner); FAILED(rc)) return rc;
  // `owner` is not null here, since `setOwnedBy` has refused null. From this point the caller's
  // reference is used up on either path: the registry takes it, or `Release` gives it up. The
  // object may be gone after that, so nothing below touches it.
  if (NyxDictionary* registry = owner->dictionary()) return registry->InsertAndSteal(this);
  Release();
  return E_FAIL;
}

void NyxDicObj::collectChildLists(Lists& /*lists*/) {}

void NyxDicObj::collectForeignLists(Lists& /*lists*/) {}

HRESULT NyxDicObj::buildURL(std::string_view packageName, const QAVUuid& uuid, QAVDbBinary& url) {
  constexpr std::size_t nameSize = 40;
  constexpr std::size_t urlSize = 80;

  // A name longer than 40 bytes is cut, and a shorter one is padded: `Part` gets 36 spaces. The
  // uuid therefore starts at offset 40 whatever the name.
  std::string bytes(packageName.substr(0, nameSize));
  bytes.resize(nameSize, ' ');
  bytes.append(uuid.bytes().begin(), uuid.bytes().end());
  bytes.resize(urlSize, '\xFF');
  // The size is passed explicitly because the uuid may contain zero bytes, which must not end the
  // data.
  url.assign(bytes.data(), bytes.size());
  return S_OK;
}
