#pragma once

#include "platform/xml/QAVIXMLSAX2Factory.h"

class QAVSAXDefaultHandler;

/// The platform's objects that it takes to parse files which may have a schema.
struct NyxDicFileParser {
  /// Writes the error lines for a platform call that failed, and gives the failure to return.
  using FailureReporter = HRESULT (*)(const QAVUnicodeString& message);

  /// Creates them, with namespaces on. Content and errors go to `handler`, which the reader keeps alive.
  HRESULT open(QAVSAXDefaultHandler& handler, bool validate, FailureReporter fail);

  /// The error line for a reader that refuses the choice of validation.
  const char* validationRefusal = " QAVISAXXMLReader->SetFeature(ValidationFeature, TRUE ) failed";

  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  QAVIXMLSchemaLoader_var schemaLoader;
};
