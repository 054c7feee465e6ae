/*
 * Keeps the file location and language in `_code`, which is offered each attribute first and
 * leaves the others to the base class.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"

HRESULT NyxDicImplementation::getFileLocation(QAVString& location) const {
  location.assign(_code.fileLocation);
  return S_OK;
}

HRESULT NyxDicImplementation::getLanguage(QAVString& language) const {
  language.assign(_code.language);
  return S_OK;
}

HRESULT NyxDicImplementation::addPropertyValue(std::string_view name, std::string_view value) {
  return _code.set(name, value) ? S_OK : NyxDicEmofNamedElement::addPropertyValue(name, value);
}

// Both code attributes are added even when empty, unlike in `NyxDicCodeLocation::listIn`, which
// leaves empty ones out.
HRESULT NyxDicImplementation::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", getName().view());
  attributes.add("FileLocation", _code.fileLocation);
  attributes.add("Language", _code.language);
  addIfDifferent(attributes, "id", id(), getName());
  return S_OK;
}
