#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLErrorHandler.h"

#include <cstdio>

HRESULT NyxDicXMLErrorHandler::report(const char* severity, QAVSAXParseException* exception) {
  if (!exception) return E_FAIL;
  std::fprintf(stderr, "%s%s\n", severity, exception->GetMessage().c_str());
  std::fprintf(stderr, "  in '%s', line %d, column %d\n", exception->GetSystemId().c_str(), exception->GetLineNumber(),
               exception->GetColumnNumber());
  return exception->GetReturn(QAVErrorTypeCritical);
}
