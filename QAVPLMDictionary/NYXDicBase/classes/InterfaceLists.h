#pragma once

// How the class family hands its elements out in lists.

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

/// `S_FALSE` for an empty list, else `S_OK`.
template <class List>
HRESULT okUnlessEmpty(const List& list) {
  return list.empty() ? S_FALSE : S_OK;
}

/// The error line for an element that could not be handed out. `kindName` is how the line spells the kind asked for.
inline HRESULT reportBindingFailure(const char* kindName, const NyxDicObj& element) {
  return NYX_ERROR("bind_Interface(" << kindName << ") failed for object '" << element.GetXNLSTag() << "'");
}

/// Appends a handle for each element of a range; it is empty for an element that has an interface, but not that one.
/// Stops with `reportBindingFailure` at an element that has none, and else answers `okUnlessEmpty`.
template <class Interface, class Elements>
HRESULT appendHandles(QAVListVal<QAVHandle<Interface>>& handles, const Elements& elements, const char* kindName) {
  for (const NyxDicObj* element : elements) {
    void* bound = nullptr;
    if (FAILED(element->bind_Interface(WEMDicUNDEF, &bound))) return reportBindingFailure(kindName, *element);
    handles.Append(QAVHandle<Interface>(QAVBaseUnknown_var::adopt(static_cast<QAVBaseUnknown*>(bound))));
  }
  return okUnlessEmpty(handles);
}

/// Appends each element of a range as the interface of `kind`, with one reference for the caller. Stops with an error
/// line at the first that refuses. `S_FALSE` for an empty range.
template <class Elements>
HRESULT appendPointers(QAVListPtrIUnknown* pointers, const Elements& elements, WEMDicTYPE kind, const char* kindName) {
  if (!pointers) return NYX_ERROR(_INVALID_INPUT);
  for (const NyxDicObj* element : elements) {
    void* bound = nullptr;
    if (FAILED(element->bind_Interface(kind, &bound))) return NYX_ERROR(" bind_Interface(" << kindName << ") failed");
    pointers->Append(static_cast<QAVBaseUnknown*>(bound));
  }
  return okUnlessEmpty(elements);
}
