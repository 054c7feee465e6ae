#pragma once

// Between elements and the public interfaces that callers hold on them, in both directions.

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "platform/component/QAVHandle.h"

namespace mq {

/// Hands the element out as the wanted interface, with one reference for the caller. A null element gives `E_FAIL`; so
/// does one that does not answer the interface, with an error line. `out` is null after a failure.
HRESULT bind_Interface(const NyxDicEmofObject* element, const QAVMetaClass* wanted, void** out);

/// The typed form: `return mq::bind_Interface(findSimple(name), simple);`
template <class Interface>
HRESULT bind_Interface(const NyxDicEmofObject* element, Interface** out) {
  return bind_Interface(element, Interface::MetaClass(), reinterpret_cast<void**>(out));
}

/// The same into a handle, which is empty after a failure.
template <class Interface>
HRESULT bind_Interface(const NyxDicEmofObject* element, QAVHandle<Interface>& out) {
  Interface* bound = nullptr;
  const HRESULT rc = bind_Interface(element, &bound);
  out = QAVHandle<Interface>::adopt(bound);
  return rc;
}

/// Appends a handle on the element to a list of handles; nothing after a failure.
template <class Interface>
HRESULT appendInterface(const NyxDicEmofObject* element, QAVListVal<QAVHandle<Interface>>& list) {
  QAVHandle<Interface> handle;
  const HRESULT rc = bind_Interface(element, handle);
  if (SUCCEEDED(rc)) list.Append(std::move(handle));
  return rc;
}

/// Appends the element to a list of interface pointers, with one reference for the caller; nothing after a failure.
template <class Interface>
HRESULT appendInterface(const NyxDicEmofObject* element, QAVListPtr<Interface>& list) {
  Interface* bound = nullptr;
  const HRESULT rc = bind_Interface(element, &bound);
  if (SUCCEEDED(rc)) list.Append(bound);
  return rc;
}

/// The same as the interface of the element's own kind.
HRESULT appendInterface(const NyxDicEmofObject* element, QAVListPtrIUnknown& list);

/// Replaces the list by the elements that a range of links still points to. Gives null, or else the first element that
/// cannot be handed out, and then leaves the list empty.
template <class Links>
const NyxDicObj* replaceByInterfaces(QAVListPtrIUnknown& list, const Links& links) {
  list.RemoveAll();
  for (const auto& link : links) {
    if (!link || SUCCEEDED(appendInterface(link.get(), list))) continue;
    for (auto* handedOut : std::exchange(list, {})) handedOut->Release();
    return link.get();
  }
  return nullptr;
}

/// The object behind an interface, when it is a dictionary object of that kind; else null. `WEMDicUNDEF` takes any
/// kind, and `WEMDicCLASS` takes extensions too.
NyxDicObj* nyx_safe_cast(WEMDicTYPE kind, const QAVBaseUnknown* object);

/// The object behind an interface, when it is of the class that `Pointer` points to; else null.
///
///     auto* super = mq::nyx_cast<NyxDicClass*>(superInterface);
template <class Pointer>
Pointer nyx_cast(const QAVBaseUnknown* object) {
  return nyx_element_cast<std::remove_pointer_t<Pointer>>(nyx_safe_cast(WEMDicUNDEF, object));
}

/// Whether an element passes a filter by kind: `WEMDicUNDEF` lets all through, and `WEMDicCLASS` lets extensions
/// through unless `isExact`.
inline bool isOfKind(const NyxDicEmofObject& element, WEMDicTYPE kind, bool isExact) {
  return kind == WEMDicUNDEF || element.kind() == kind ||
         (!isExact && kind == WEMDicCLASS && element.kind() == WEMDicEXTENSION);
}

/// The elements that pass `isOfKind`, in order.
QAVOmxIter<NyxDicObj> filter_iterator(const QAVOmxIter<NyxDicObj>& elements, WEMDicTYPE kind, unsigned char isExact);

/// The error line of `ToExternalWorld` for a missing list.
HRESULT refuseNullInterfaceList();

}  // namespace mq

/// Appends a range of element pointers to a list of interfaces (see `mq::appendInterface`). Stops with `E_FAIL` at the
/// first one that cannot be bound; what was appended before stays.
template <class List, class Elements>
HRESULT ToExternalWorld(List& interfaces, const Elements& elements) {
  for (const NyxDicEmofObject* element : elements) {
    if (FAILED(mq::appendInterface(element, interfaces))) return E_FAIL;
  }
  return S_OK;
}

template <class List, class Elements>
HRESULT ToExternalWorld(List* interfaces, const Elements& elements) {
  return interfaces ? ToExternalWorld(*interfaces, elements) : mq::refuseNullInterfaceList();
}
