/*
 * Creates, lists, writes and removes the steps of a chain, and keeps its depth limits. Two kinds
 * of step are held by one plain pointer each, and the numbered ones by a list, so creation,
 * removal and writing treat them apart. A step that goes has to leave its pointer or the list as
 * well, because the getters and the create methods rely on them to tell what exists.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstances.h"

#include <array>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicAllInstancesPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicBeginWithPath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicInstancePath.h"
#include "QAVPLMDictionary/NYXDicBase/relations/semantic/OptionalChildren.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicAllInstancesPath.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicBeginWithPath.h"

HRESULT NyxDicPathOfInstances::GetMinDepth(int& depth) const {
  depth = _minDepth;
  return depth < 0 ? S_FALSE : S_OK;
}

HRESULT NyxDicPathOfInstances::GetMaxDepth(int& depth) const {
  depth = _maxDepth;
  return depth < 0 ? S_FALSE : S_OK;
}

HRESULT NyxDicPathOfInstances::IsEndingWithAMovable(unsigned char& endsWithAMovable) const {
  endsWithAMovable = _endsWithAMovable;
  return S_OK;
}

// Steps

HRESULT NyxDicPathOfInstances::reportFailedCreation() const {
  return NYX_ERROR("Could not create element in " << this);
}

// Refuses a second step of the same kind, so that the pointer to the first is not overwritten.
// `place` is the member itself: a failed creation leaves it null, and a later call may try again.
// `created` may be null when the caller does not need the step.
template <class Step>
HRESULT NyxDicPathOfInstances::createOnlyStep(Step*& place, Step** created) {
  if (place) return NYX_ERROR("A " << place->GetTag() << " element has already been defined for " << this);
  place = NyxDicObjCreate<Step>({NyxDicIdentity::AsGiven, name()}, *this);
  if (!place) return reportFailedCreation();
  if (created) *created = place;
  return S_OK;
}

HRESULT NyxDicPathOfInstances::createAllInstancesPath(NyxDicAllInstancesPath** created) {
  return createOnlyStep(_allInstancesPath, created);
}

HRESULT NyxDicPathOfInstances::createBeginWithPath(NyxDicBeginWithPath** created) {
  return createOnlyStep(_beginWithPath, created);
}

HRESULT NyxDicPathOfInstances::createInstancePath(NyxDicInstancePath** created) {
  // The number is the size of the list before the insertion, plus one: when a path named "P" has
  // two steps, the next is number 3, "P_3".
  const NyxDicIdentity identity(NyxDicIdentity::WithNumber, name(), _instancePaths.Size() + 1);
  auto* const step = NyxDicObjCreateIfNotExists<NyxDicInstancePath>(identity, _instancePaths, this);
  if (!step) return reportFailedCreation();
  if (created) *created = step;
  return S_OK;
}

HRESULT NyxDicPathOfInstances::getAllInstancesPath(NyxDicAllInstancesPath** step) const {
  return giveIfPresent(_allInstancesPath, step);
}

HRESULT NyxDicPathOfInstances::GetAllInstancesPath(WEMIDicAllInstancesPath** step) const {
  return bindIfPresent(_allInstancesPath, step);
}

HRESULT NyxDicPathOfInstances::getBeginWithPath(NyxDicBeginWithPath** step) const {
  return giveIfPresent(_beginWithPath, step);
}

HRESULT NyxDicPathOfInstances::GetBeginWithPath(WEMIDicBeginWithPath** step) const {
  return bindIfPresent(_beginWithPath, step);
}

HRESULT NyxDicPathOfInstances::getInstancePathList(QAVListPtrNyxDicObj& steps) const {
  return replaceByChildren(steps, _instancePaths);
}

HRESULT NyxDicPathOfInstances::GetInstancePathList(QAVListPtrIUnknown* steps) const {
  return replaceByChildren(steps, _instancePaths);
}

// Reading, writing and removal

HRESULT NyxDicPathOfInstances::acceptOwner(const NyxDicObj* owner) const {
  // A missing owner is refused like one of another kind.
  return owner && owner->kind() == WEMDicSRPATTERNCONSTRAINT ? S_OK : E_FAIL;
}

HRESULT NyxDicPathOfInstances::setAttribute(std::string_view tag, std::string_view value) {
  if (tag == "MinDepth") {
    qav::text::parseNumber(value, _minDepth);
  } else if (tag == "MaxDepth") {
    qav::text::parseNumber(value, _maxDepth);
  } else if (tag == "EndsWithAMovable") {
    // Any value but the exact "true" clears the flag, "Yes" and "True" included.
    _endsWithAMovable = value == "true";
  } else {
    return NyxDicElement::setAttribute(tag, value);
  }
  return S_OK;
}

HRESULT NyxDicPathOfInstances::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // Zero is a declared depth and is written; a negative one stands for "not declared" and is left
  // out. With a minimum of 0 and a maximum of -1, "MinDepth" alone is listed.
  if (_minDepth >= 0) attributes.add("MinDepth", _minDepth);
  if (_maxDepth >= 0) attributes.add("MaxDepth", _maxDepth);
  if (_endsWithAMovable) attributes.add("EndsWithAMovable", "true");
  return S_OK;
}

HRESULT NyxDicPathOfInstances::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  // The caller's list may hold entries already, and the base class may add some, so the result
  // comes from comparing sizes: `S_FALSE` means that this call added nothing.
  const int sizeBefore = declarations.Size();
  NyxDicElement::getNestedDeclarations(declarations);
  if (_allInstancesPath) {
    declarations.Append(_allInstancesPath);
  } else if (_beginWithPath) {
    declarations.Append(_beginWithPath);
  } else {
    for (NyxDicObj* step : _instancePaths) declarations.Append(step);
  }
  return declarations.Size() == sizeBefore ? S_FALSE : S_OK;
}

HRESULT NyxDicPathOfInstances::writeCache(NyxDicTagWriter& writer) const {
  // The array is filled without a test, so an absent step is passed on as a null entry. Unlike
  // `getNestedDeclarations`, this passes on the steps of all kinds together.
  const std::array<const NyxDicObj*, 2> onlySteps = {_allInstancesPath, _beginWithPath};
  return writeCacheElement(writer, properties(), onlySteps, _instancePaths);
}

void NyxDicPathOfInstances::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  // The two single steps are in no list, which is why `childRemoved` and `FlushAll` deal with them
  // by name.
  lists.push_back(&_instancePaths);
}

// A single step that is removed on its own must be forgotten here. Otherwise the getters would go
// on handing it out, and `createOnlyStep` would refuse to make a new one.
void NyxDicPathOfInstances::childRemoved(const NyxDicObj& child) {
  NyxDicElement::childRemoved(child);
  forgetChild(_allInstancesPath, child);
  forgetChild(_beginWithPath, child);
}

HRESULT NyxDicPathOfInstances::FlushAll() {
  // `std::exchange` empties the member before the removal starts, so that code that runs during
  // the removal, such as `childRemoved`, no longer finds the step there. The base class comes
  // last, when the steps that belong to this element have been dealt with.
  RemoveFromDictionary(std::exchange(_allInstancesPath, nullptr));
  RemoveFromDictionary(std::exchange(_beginWithPath, nullptr));
  RemoveFromDictionary(_instancePaths);
  return NyxDicElement::FlushAll();
}
