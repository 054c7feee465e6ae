#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLBuffer.h"

namespace mqxml {

HRESULT NyxDicXMLBuffer::parse(bool validate) {
  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  QAVISAXInputSource_var source;
  if (FAILED(createReader(validate, factory, reader))) return E_FAIL;
  if (FAILED(factory->CreateInputSourceFromString(_text, "", source))) return E_FAIL;
  return reader->Parse(source);
}

}  // namespace mqxml
