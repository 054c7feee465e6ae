/*
 * Keeps the type and the maximum length of a service parameter and lists them as XML attributes.
 * The two setters do not check one against the other, so they may be called in either order; the
 * listing decides whether the length applies.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicSimpleParameter.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicPrimitive.h"

namespace {

bool hasLength(WEMDicPRIMITIVEType type) {
  return type == WEMDicPRIMITIVE_STRING || type == WEMDicPRIMITIVE_BINARY || type == WEMDicPRIMITIVE_CLOB;
}

}  // namespace

HRESULT NyxDicSimpleParameter::GetMaxLength(int* length) const {
  if (!length) return E_FAIL;
  *length = _maxLength;
  return S_OK;
}

HRESULT NyxDicSimpleParameter::SetMaxLength(int length) {
  _maxLength = length;
  return S_OK;
}

HRESULT NyxDicSimpleParameter::GetPrimitive(WEMIDicPrimitive** primitive) const {
  return mq::bind_Interface(_primitive.get(), primitive);
}

HRESULT NyxDicSimpleParameter::SetPrimitive(const WEMIDicPrimitive* primitive) {
  auto* type = mq::nyx_cast<NyxDicPrimitive*>(primitive);
  // A refused argument leaves the former type in place.
  if (!type) return NYX_ERROR(" Invalid input argument");
  _primitive = type;
  return S_OK;
}

HRESULT NyxDicSimpleParameter::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  NyxDicElement::listXMLAttributes(attributes);
  if (!_primitive) return E_FAIL;
  attributes.add("Type", _primitive->name());
  // A length of 80 is listed for a string but not for a type outside `hasLength`; the initial 0 is
  // not listed at all.
  if (_maxLength > 0 && hasLength(_primitive->Primitive())) attributes.add("MaxLength", _maxLength);
  return S_OK;
}

HRESULT NyxDicSimpleParameter::FlushAll() {
  // Only the type is dropped: the length keeps its value.
  _primitive.reset();
  return NyxDicElement::FlushAll();
}
