/*
 * Creates the implementation behind a reader and forwards attribute requests to it.
 */
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicSubXML.h"

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLImpl.h"

namespace mqxml {

NyxDicSubXML::NyxDicSubXML() : _impl(std::make_unique<NyxDicXMLImpl>(*this)) {}

// Defined here because deleting the implementation needs its complete type, which the header only
// declares.
NyxDicSubXML::~NyxDicSubXML() = default;

NyxDicSubXML& NyxDicSubXML::operator>>(const Attribute& attribute) {
  _impl->bind(attribute);
  return *this;
}

}  // namespace mqxml
