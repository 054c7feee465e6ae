#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLFile.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace mqxml {

HRESULT NyxDicXMLFile::parse(bool validate) {
  NYX_TRACE(0, "file='" << fileLocation() << "', validate='" << (validate ? "true" : "false") << "'");
  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  if (FAILED(createReader(validate, factory, reader))) return E_FAIL;
  return reader->ParseFile(fileLocation());
}

}  // namespace mqxml
