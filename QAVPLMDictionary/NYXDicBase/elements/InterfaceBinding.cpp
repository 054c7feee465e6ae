#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"

#include "QAVPLMDictionary/NYXDicEmof/NyxDicTypeMappingTable.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicExtension.h"

namespace {

/// The interface to ask an element for, so that it can be handed out as `wanted`.
const IID& interfaceToQuery(const NyxDicEmofObject& element, const QAVMetaClass& wanted) {
  // An extension may refuse a query for a class, but it is one wherever a lookup of a class has found it.
  const bool isExtensionAsClass = element.kind() == WEMDicEXTENSION && wanted.GetClassId() == WEMIDicClass::ClassId();
  return isExtensionAsClass ? WEMIDicExtension::ClassId() : wanted.GetClassId();
}

}  // namespace

HRESULT mq::bind_Interface(const NyxDicEmofObject* element, const QAVMetaClass* wanted, void** out) {
  if (out) *out = nullptr;
  if (!element || !wanted || !out) return E_FAIL;

  // An attribute answers the interfaces of two kinds, and a base of both must lead to that of its own.
  const QAVMetaClass* own = NyxDicTypeMappingTable::getEntry(element->kind()).interface;
  const IID& iid =
      own->derivesFromInterface(wanted->GetClassId()) ? own->GetClassId() : interfaceToQuery(*element, *wanted);
  if (SUCCEEDED(const_cast<NyxDicEmofObject*>(element)->QueryInterface(iid, out))) return S_OK;
  return NYX_ERROR("Could not bind element " << element->getXNLSTag() << " into " << wanted->IsA());
}

HRESULT mq::appendInterface(const NyxDicEmofObject* element, QAVListPtrIUnknown& list) {
  void* bound = nullptr;
  const HRESULT rc = element ? element->bind_Interface(WEMDicUNDEF, &bound) : E_FAIL;
  if (SUCCEEDED(rc)) list.Append(static_cast<IUnknown*>(bound));
  return rc;
}

NyxDicObj* mq::nyx_safe_cast(WEMDicTYPE kind, const QAVBaseUnknown* object) {
  auto* element = object ? nyx_element_cast<NyxDicObj>(object->GetImpl()) : nullptr;
  return element && isOfKind(*element, kind, false) ? element : nullptr;
}

QAVOmxIter<NyxDicObj> mq::filter_iterator(const QAVOmxIter<NyxDicObj>& elements, WEMDicTYPE kind,
                                          unsigned char isExact) {
  std::vector<NyxDicObj*> kept;
  for (NyxDicObj* element : elements) {
    if (isOfKind(*element, kind, isExact)) kept.push_back(element);
  }
  return QAVOmxIter<NyxDicObj>(std::move(kept));
}

HRESULT mq::refuseNullInterfaceList() {
  return NyxDicTrace::flush(NyxDicTrace(__FILE__, __LINE__, "ToExternalWorld").text() << _ERROR << _INVALID_INPUT);
}
