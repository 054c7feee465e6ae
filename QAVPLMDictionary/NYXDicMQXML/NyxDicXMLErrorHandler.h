#pragma once

#include "platform/xml/QAVSAXDefaultHandler.h"

/// Writes each diagnostic of the parser to standard error, records it as the last error and fails, even for a warning.
class NyxDicXMLErrorHandler : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicXMLErrorHandler, QAVSAXDefaultHandler);

  HRESULT Error(QAVSAXParseException* exception) override { return report("Error: ", exception); }
  HRESULT FatalError(QAVSAXParseException* exception) override { return report("Fatal error: ", exception); }
  HRESULT Warning(QAVSAXParseException* exception) override { return report("Warning error: ", exception); }

 private:
  static HRESULT report(const char* severity, QAVSAXParseException* exception);
};
