#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

#include "platform/text/QAVOmxTextStream.h"

void NyxDicEmofNamedElement::dump(QAVOmxTextStream& stream, unsigned indent) const {
  NyxDicEmofElement::dump(stream, indent);
  stream << ", _Name=" << _Name;
}

HRESULT NyxDicEmofNamedElement::addPropertyValue(std::string_view name, std::string_view value) {
  if (name == "Name" || (name == "id" && _Name.IsNull())) _Name = NyxDicIdentificator(value);
  return name == "Name" ? S_OK : NyxDicEmofElement::addPropertyValue(name, value);
}

HRESULT NyxDicEmofNamedElement::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", _Name);
  return S_OK;
}

void NyxDicEmofNamedElement::addIfDifferent(NyxDicXMLAttributes& attributes, const char* name,
                                            const NyxDicIdentificator& value, const NyxDicIdentificator& written) {
  if (!value.IsNull() && value != written) attributes.add(name, value);
}
