/*
 * Keeps an interface's services, attributes, implementing classes and place in a tree of super
 * interfaces. The tree is held from both ends: `_super` points up and the super's `_subInterfaces`
 * lists this one, so only `takeSuper`, `leaveSuper` and `FlushAll` change it. Lookups walk
 * `lineage`, from the interface itself to its farthest super. When a super or a class is removed,
 * the link to it remains as a lost one, and `bindLostLinks` later puts the loaded element of the
 * same name in its place.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"

#include <algorithm>
#include <unordered_set>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicService.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicSimple.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicInterface.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/services/WEMIDicService.h"

// The super interface

HRESULT NyxDicInterface::GetSuperInterface(WEMIDicInterface** superInterface) const {
  return _super ? mq::bind_Interface(_super.get(), superInterface) : S_FALSE;
}

HRESULT NyxDicInterface::SetSuperInterface(const WEMIDicInterface* superInterface) {
  if (!superInterface) return E_FAIL;
  auto* super = mq::nyx_cast<NyxDicInterface*>(superInterface);
  if (!super) return NYX_ERROR(" Could not get implementation from WEMIDicClass");
  // Setting the present super again must stop here, because `takeSuper` would try to add this
  // interface to a list that holds it already.
  if (super == _super.get() || takeSuper(*super)) return S_OK;
  return NYX_ERROR("'" << super->GetXNLSTag() << "' cannot be the super interface of '" << GetXNLSTag() << "'");
}

bool NyxDicInterface::takeSuper(NyxDicInterface& super) {
  // If B derives from A, making B the super of A is refused, as the lineage of B is B, A. An
  // interface cannot be its own super either, since a lineage starts with the interface itself.
  const bool isPossible = !isNull() && !super.isNull() && !super.isOrDerivesFrom(*this);
  // Joining the new super's list comes before leaving the old one, so a refused name leaves the
  // former link whole.
  if (!isPossible || FAILED(super._subInterfaces.Append(this))) return false;
  leaveSuper();
  _super = &super;
  return true;
}

bool NyxDicInterface::hasLostLinks() const {
  if (_super.isLost()) return true;
  for (const NyxDicLink<NyxDicClass>& implementer : _implementingClasses) {
    if (implementer.isLost()) return true;
  }
  return false;
}

/// Only a caller sets them, from elements: the element of the removed one's name takes its place.
HRESULT NyxDicInterface::bindLostLinks() {
  const NyxDictionary* const model = dictionary();
  if (!model) return S_FALSE;
  bool isComplete = bindLostImplementers(*model);
  if (_super.isLost()) {
    auto* const found = nyx_element_cast<NyxDicInterface>(model->namesakeOf(*_super.target()));
    // `takeSuper` stands before `isComplete` so that the super is bound even when a class is still
    // missing; the other way round, `&&` would skip it.
    isComplete = found && takeSuper(*found) && isComplete;
  }
  return isComplete ? S_OK : S_FALSE;
}

/// Each class comes back in the place of the removed one, so that they stay in the order in which they were added.
bool NyxDicInterface::bindLostImplementers(const NyxDictionary& model) {
  // Works on a copy, since `replace` and `erase` change the set that would otherwise be walked.
  std::vector<NyxDicLink<NyxDicClass>> lost;
  for (const NyxDicLink<NyxDicClass>& implementer : _implementingClasses) {
    if (implementer.isLost()) lost.push_back(implementer);
  }
  bool isComplete = true;
  for (const NyxDicLink<NyxDicClass>& removed : lost) {
    auto* const found = nyx_element_cast<NyxDicClass>(model.namesakeOf(*removed.target()));
    // A caller may have added the class that came back already: then the removed one's place goes.
    if (found && !_implementingClasses.replace(removed, NyxDicLink<NyxDicClass>(found))) {
      _implementingClasses.erase(removed);
    }
    // A class with no namesake yet is neither replaced nor erased: its lost link stays for a later
    // attempt.
    isComplete = isComplete && found;
  }
  return isComplete;
}

void NyxDicInterface::leaveSuper() {
  // The link is the only way to the super's list, so the entry there goes first and the link after
  // it.
  if (_super) _super->_subInterfaces.erase(*this);
  _super.reset();
}

std::vector<const NyxDicInterface*> NyxDicInterface::lineage(bool withSupers) const {
  // If C derives from B and B from A, this gives C, B, A, or just C without supers. It is never
  // empty, so callers may use `back()`. The walk ends because `takeSuper` lets no cycle arise.
  std::vector<const NyxDicInterface*> levels{this};
  while (withSupers && levels.back()->_super) levels.push_back(levels.back()->_super.get());
  return levels;
}

bool NyxDicInterface::isOrDerivesFrom(const NyxDicInterface& other) const {
  const auto levels = lineage(true);
  return std::find(levels.begin(), levels.end(), &other) != levels.end();
}

// Services

HRESULT NyxDicInterface::createService(const QAVString* name, const QAVDbBinary* uuid, NyxDicService** created) {
  return createListedChild({name, uuid}, _services, *this, created);
}

HRESULT NyxDicInterface::CreateService(const QAVString* name, const QAVDbBinary* uuid, WEMIDicService** created) {
  NyxDicService* service = nullptr;
  // The result is not used: `service` stays null when the name is taken, and the binding below
  // gives the answer.
  createService(name, uuid, &service);
  return mq::bind_Interface(service, created);
}

HRESULT NyxDicInterface::GetService(const QAVString* name, WEMIDicService** service,
                                    unsigned char withInherited) const {
  if (!name || !service || *service) {
    NYX_TRACE(0, "*** ERROR *** Invalid input argument");
    return E_FAIL;
  }
  // Nearest first, so an own service hides one of the same name in a super.
  for (const NyxDicInterface* level : lineage(withInherited)) {
    const NyxDicObj* found = level->_services.Search(name);
    if (!found) continue;
    if (SUCCEEDED(mq::bind_Interface(found, service))) return S_OK;
    NYX_TRACE(0, "*** ERROR *** Could not recover Service " << *name << " in " << level);
    // A service that is found but cannot be bound ends the search, so a hidden namesake further up
    // is not given in its place.
    break;
  }
  NYX_TRACE(0, "*** ERROR *** Service " << *name << " was not found in " << this);
  return E_FAIL;
}

HRESULT NyxDicInterface::GetServices(QAVListPtrNyxDicObj& services, unsigned char withInherited) const {
  const auto levels = lineage(withInherited);
  // Taken before anything is appended, it compares by address and not by name. A service and the
  // one it hides in a super are therefore both listed.
  const std::unordered_set<const NyxDicObj*> listed(services.begin(), services.end());
  for (const NyxDicInterface* level : levels) {
    for (NyxDicObj* service : level->_services) {
      if (!listed.contains(service)) services.Append(service);
    }
  }
  // An interface with two services under a super with none adds two entries and still returns
  // `S_FALSE`.
  return okUnlessEmpty(levels.back()->_services);
}

HRESULT NyxDicInterface::GetServices(QAVListPtrWEMIDicService& services, unsigned char withInherited) const {
  const auto levels = lineage(withInherited);
  for (const NyxDicInterface* level : levels) {
    if (SUCCEEDED(ToExternalWorld(services, level->_services))) continue;
    NYX_TRACE(0, "*** ERROR *** Could not recover Service in " << level);
    // Entries from the nearer levels stay in the list after this failure.
    return E_FAIL;
  }
  return okUnlessEmpty(levels.back()->_services);
}

// Attributes and classes

HRESULT NyxDicInterface::CreateSimple(const QAVString* name, const QAVDbBinary* uuid, WEMIDicSimple** created) {
  const auto newSimple = []() -> NyxDicObj* { return new NyxDicAttribute(WEMDicSIMPLE, /*isGlobal=*/false); };
  return mq::bind_Interface(NyxDicObjCreateIfNotExists({name, uuid}, _attributes, this, newSimple), created);
}

HRESULT NyxDicInterface::GetAttributes(QAVListPtrWEMIDicAttribute& attributes) const {
  if (SUCCEEDED(ToExternalWorld(attributes, _attributes))) return okUnlessEmpty(_attributes);
  NYX_TRACE(0, "*** ERROR *** Could not recover Attribute in " << this);
  return E_FAIL;
}

HRESULT NyxDicInterface::AddImplementingClass(const NyxDicClass* implementer) {
  if (!implementer) return NYX_ERROR(_INVALID_INPUT);
  // The links need a class that is not const, hence the cast; the class itself is not changed or
  // told here.
  if (_implementingClasses.insert(const_cast<NyxDicClass*>(implementer))) return S_OK;
  NYX_WARNING(implementer << " already implements " << this);
  return S_FALSE;
}

// Writing and removal

HRESULT NyxDicInterface::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  if (!_super) return S_OK;

  // By name, only "SuperName" is written. Otherwise, and also without a dictionary, "SuperRef"
  // carries the uuid, and "SuperName" joins it when the listing is detailed.
  const bool isByName = dictionary() && dictionary()->isSolveRefByName();
  if (!isByName) attributes.add("SuperRef", _super->getUuid().ComputeHexaDCE());
  if (isByName || attributes.isDetailed()) attributes.add("SuperName", _super->name());
  return S_OK;
}

NyxDicInterface::Members NyxDicInterface::exportedMembers() const {
  Members members;
  // Services before attributes: `writeCache` writes the members in this order, after the
  // properties.
  for (const NyxDicObj* service : _services) members.push_back(service);
  for (const NyxDicObj* attribute : _attributes) members.push_back(attribute);
  return members;
}

HRESULT NyxDicInterface::writeCache(NyxDicTagWriter& writer) const {
  writeCacheOpenTag(writer);
  writeCacheOf(properties(), writer);
  writeCacheOf(exportedMembers(), writer);
  return writer.close();
}

void NyxDicInterface::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_services);
  lists.push_back(&_attributes);
}

void NyxDicInterface::collectForeignLists(Lists& lists) {
  // This list belongs to the super and merely has this interface as an entry, so it is kept apart
  // from the child lists.
  if (_super) lists.push_back(&_super->_subInterfaces);
}

HRESULT NyxDicInterface::FlushAll() {
  // Must come while `_super` is still set; otherwise the super would go on listing an interface
  // that has been flushed.
  leaveSuper();
  // The sub interfaces keep it as a lost link, to take the one that a later load may bring.
  _subInterfaces.RemoveAll();
  _implementingClasses.clear();
  // The children leave the dictionary before the base class flushes the interface itself.
  RemoveFromDictionary(_services);
  RemoveFromDictionary(_attributes);
  return NyxDicElement::FlushAll();
}
