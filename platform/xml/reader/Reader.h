#pragma once

#include "platform/xml/QAVIXMLSchemaLoader.h"
#include "platform/xml/reader/DocumentParse.h"

namespace qav::xml {

/// The platform's SAX reader. It keeps the set-up; each document is read by a `DocumentParse` of its own.
class Reader final : public QAVISAXXMLReader {
  QAV_DECLARE_CLASS(Reader, QAVISAXXMLReader);

  Reader();

  HRESULT SetFeature(QAVSAXXMLReaderOptions::Feature feature, bool value) override;
  HRESULT SetContentHandler(const QAVISAXContentHandler_var& handler) override;
  HRESULT SetErrorHandler(const QAVISAXErrorHandler_var& handler) override;
  HRESULT GetContentHandler(QAVISAXContentHandler_var& handler) const override;
  HRESULT GetErrorHandler(QAVISAXErrorHandler_var& handler) const override;
  HRESULT Parse(const QAVISAXInputSource_var& source) override;
  HRESULT ParseFile(const QAVUnicodeString& path) override;

  HRESULT PreloadSchema(const QAVUnicodeString& namespaceUri, const QAVISAXInputSource_var& source);

 private:
  ReaderSetup _setup;
};

}  // namespace qav::xml
