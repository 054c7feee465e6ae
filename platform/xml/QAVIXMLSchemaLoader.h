#pragma once

#include "platform/xml/QAVISAXInputSource.h"

/// Gives a reader its schemas. Every reader answers this interface.
class QAVIXMLSchemaLoader : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVIXMLSchemaLoader, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B006}");

  /// Compiles the XML schema that validates the documents whose root element is in that namespace. A schema must stand
  /// alone: one that names another file is refused. After a failure the last error (`QAVError`) says why.
  virtual HRESULT PreloadSchema(const QAVUnicodeString& namespaceUri, const QAVISAXInputSource_var& schema) = 0;
};

using QAVIXMLSchemaLoader_var = QAVHandle<QAVIXMLSchemaLoader>;
