/*
 * Sets the reader up through a parser object that lives only for the call, and assigns the
 * parser's reader reference to the caller's variable once the open has succeeded.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/StreamReader.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicFileParser.h"

HRESULT createStreamReader(QAVSAXDefaultHandler& handler, QAVISAXXMLReader_var& reader) {
  const auto report = [](const QAVUnicodeString& message) { return NYX_ERROR(message); };
  NyxDicFileParser parser;
  parser.validationRefusal = " QAVISAXXMLReader->SetFeature(ValidationFeature, FALSE ) failed";
  if (FAILED(parser.open(handler, /*validate=*/false, report))) return E_FAIL;
  reader = parser.reader;
  return S_OK;
}
