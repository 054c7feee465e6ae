#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"

HRESULT NyxDicImplementation::getFileLocation(QAVString& location) const {
  location = _fileLocation;
  return S_OK;
}

HRESULT NyxDicImplementation::getLanguage(QAVString& language) const {
  language = _language;
  return S_OK;
}

HRESULT NyxDicImplementation::addPropertyValue(std::string_view name, std::string_view value) {
  if (name == "FileLocation") {
    _fileLocation = QAVString(value);
  } else if (name == "Language") {
    _language = QAVString(value);
  } else {
    return NyxDicEmofNamedElement::addPropertyValue(name, value);
  }
  return S_OK;
}

HRESULT NyxDicImplementation::listXMLAttributes(XMLAttributes& attributes) const {
  attributes.emplace_back("Name", getName().view());
  attributes.emplace_back("FileLocation", _fileLocation.view());
  attributes.emplace_back("Language", _language.view());
  addIfDifferent(attributes, "id", id(), getName());
  return S_OK;
}
