#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicEmofPackage::addPropertyValue(std::string_view name, std::string_view value) {
  if (name != "xmlns") return NyxDicEmofNamedElement::addPropertyValue(name, value);
  _namespace = QAVUnicodeString(value);
  return S_OK;
}

HRESULT NyxDicEmofPackage::registerElementWithID(NyxDicEmofElement* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT);
  if (_ElementsById.insert({element->id(), element})) return S_OK;
  return NYX_ERROR("_ElementsById.Locate('" << *element << "') found an already existing object in '" << *this << "'");
}

HRESULT NyxDicEmofPackage::getElementByID(const QAVString& id, NyxDicEmofElement** element) const {
  if (!element || *element) return NYX_ERROR(_INVALID_INPUT);
  if (const auto* entry = _ElementsById.find(id.view())) *element = entry->value;
  return S_OK;
}

HRESULT NyxDicEmofPackage::FlushAll() {
  _ElementsById.clear();
  return NyxDicEmofNamedElement::FlushAll();
}
