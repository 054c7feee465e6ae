#pragma once

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

/// Gives a new element its identity, attaches it to `owner` and registers it. The creator's reference is taken in every
/// case: after a failure the element is gone.
HRESULT NyxDicObjAdopt(NyxDicObj* element, const NyxDicIdentity& identity, const NyxDicObj& owner);

/// Creates and registers a child that its owner does not list by name; the dictionary owns it. Null on failure.
template <class Element, class... Arguments>
Element* NyxDicObjCreate(const NyxDicIdentity& identity, const NyxDicObj& owner, Arguments&&... arguments) {
  auto* element = new Element(std::forward<Arguments>(arguments)...);
  return SUCCEEDED(NyxDicObjAdopt(element, identity, owner)) ? element : nullptr;
}

/// Creates a child with `creator`, registers it and appends it to `children`; the dictionary owns it. Null, with
/// nothing changed, when `children` has that name already (a warning) or the child is refused (an error line).
NyxDicObj* NyxDicObjCreateIfNotExists(const NyxDicIdentity& identity, NyxHashList& children, const NyxDicObj* owner,
                                      NyxDicObj* (*creator)());

/// The same for a class that needs no constructor argument.
template <class Element>
Element* NyxDicObjCreateIfNotExists(const NyxDicIdentity& identity, NyxHashList& children, const NyxDicObj* owner) {
  const auto creator = []() -> NyxDicObj* { return new Element; };
  return static_cast<Element*>(NyxDicObjCreateIfNotExists(identity, children, owner, creator));
}

/// The same as the body of a create operation: `created`, unless null, receives the child, or null with `E_FAIL`.
template <class Element>
HRESULT createListedChild(const NyxDicIdentity& identity, NyxHashList& children, const NyxDicObj& owner,
                          Element** created) {
  Element* const child = NyxDicObjCreateIfNotExists<Element>(identity, children, &owner);
  if (created) *created = child;
  return child ? S_OK : E_FAIL;
}
