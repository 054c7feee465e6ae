#pragma once

// How constraints and their parts are handed out. All of them are optional, so a miss is `S_FALSE` and no failure.

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"

/// Gives the child. `S_FALSE`, and `out` is untouched, when it is null.
template <class Child>
HRESULT giveIfPresent(Child* child, Child** out) {
  if (!child) return S_FALSE;
  if (!out) return E_FAIL;
  *out = child;
  return S_OK;
}

/// The same as an interface, into a pointer with one reference for the caller; `out` is untouched when it is null.
template <class Out>
HRESULT bindIfPresent(const NyxDicObj* child, Out& out) {
  return child ? mq::bind_Interface(child, out) : S_FALSE;
}

/// The same into a handle, which a miss leaves null: it would read as an earlier answer.
template <class Interface>
HRESULT bindIfPresent(const NyxDicObj* child, QAVHandle<Interface>& out) {
  out = NULL_var;
  return child ? mq::bind_Interface(child, out) : S_FALSE;
}

/// Gives the child of that name; null and `S_FALSE` for a miss.
template <class Child>
HRESULT giveChildNamed(const NyxHashList& children, const QAVString& name, Child** out) {
  if (!out) return E_FAIL;
  *out = children.find<Child>(&name);
  return *out ? S_OK : S_FALSE;
}

/// Replaces the list by the children; `S_FALSE` when there is none.
inline HRESULT replaceByChildren(QAVListPtrNyxDicObj& list, const NyxHashList& children) {
  list.RemoveAll();
  for (NyxDicObj* child : children) list.Append(child);
  return okUnlessEmpty(list);
}

/// The same as interfaces, each with one reference for the caller.
inline HRESULT replaceByChildren(QAVListPtrIUnknown* list, const NyxHashList& children) {
  if (!list) return E_FAIL;
  list->RemoveAll();
  return FAILED(ToExternalWorld(*list, children)) ? E_FAIL : okUnlessEmpty(*list);
}
