#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLAttributes.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

namespace mqxml {

NyxDicXMLAttributes::NyxDicXMLAttributes(const QAVISAXAttributes_var& attributes) {
  if (!attributes) return;
  for (const auto& [name, value] : attributes->all()) _attributes.emplace_back(mq::string_algo::lower(name), value);
}

HRESULT NyxDicXMLAttributes::getValue(std::string_view name, QAVUnicodeString& value) const {
  for (const auto& [ownName, ownValue] : _attributes) {
    if (!ownName.Compare(name)) continue;
    value = ownValue;
    return S_OK;
  }
  value.clear();
  return E_FAIL;
}

void NyxDicXMLAttributes::serialize(QAVOmxTextStream& stream) const {
  stream << '[';
  const char* separator = "";
  for (const auto& [name, value] : _attributes) stream << std::exchange(separator, ",") << name << ':' << value;
  stream << ']';
}

}  // namespace mqxml
