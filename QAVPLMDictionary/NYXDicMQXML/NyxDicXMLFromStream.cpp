#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLFromStream.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicStream.h"

namespace mqxml {

HRESULT NyxDicXMLFromStream::parse(bool) {
  QAVISAXContentHandler_var content;
  QAVISAXErrorHandler_var errors;
  if (FAILED(getHandler(content)) || FAILED(getError(errors))) return E_FAIL;
  return NYX_CRITICAL_MESSAGE(_stream.LoadEnvironmentStream(content, errors),
                              "WEMIDicStream::LoadEnvironmentStream failed");
}

}  // namespace mqxml
