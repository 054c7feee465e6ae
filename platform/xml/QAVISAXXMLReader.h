#pragma once

#include "platform/xml/QAVISAXContentHandler.h"
#include "platform/xml/QAVISAXErrorHandler.h"
#include "platform/xml/QAVISAXInputSource.h"

struct QAVSAXXMLReaderOptions {
  enum Feature {
    /// Validates against the preloaded schema of the root's namespace; without one the document passes. Off at first.
    ValidationFeature,
    /// Resolves prefixes. When off, namespace names are empty and a local name is the qualified name. On at first.
    NamespacesFeature,
    /// Reports the `xmlns` declarations among the attributes. On at first.
    NamespacePrefixFeature,
  };
};

/// Reads XML documents into handlers, any number of them in turn; a handler may itself start another parse.
///
/// It never opens anything but its input: no network, no DTD, no external entity. Nesting, the number of attributes,
/// the size of one text and the expansion of internal entities are bounded.
class QAVISAXXMLReader : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXXMLReader, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B007}");

  virtual HRESULT SetFeature(QAVSAXXMLReaderOptions::Feature feature, bool value) = 0;
  /// The reader holds a reference on its handlers. Either may be empty.
  virtual HRESULT SetContentHandler(const QAVISAXContentHandler_var& handler) = 0;
  virtual HRESULT SetErrorHandler(const QAVISAXErrorHandler_var& handler) = 0;
  /// The handlers in use: a `QAVSAXDefaultHandler` where none was set.
  virtual HRESULT GetContentHandler(QAVISAXContentHandler_var& handler) const = 0;
  virtual HRESULT GetErrorHandler(QAVISAXErrorHandler_var& handler) const = 0;

  /// `S_OK`, the failure of a handler, or `E_FAIL` for a faulty document, whose exception is then the last error.
  virtual HRESULT Parse(const QAVISAXInputSource_var& source) = 0;
  /// The same for a file. One that cannot be opened is a fatal error.
  virtual HRESULT ParseFile(const QAVUnicodeString& path) = 0;
};

using QAVISAXXMLReader_var = QAVHandle<QAVISAXXMLReader>;
