/*
 * Keeps a reader's features, handlers and preloaded schemas in one set-up, and starts a
 * DocumentParse with it for each document. Handlers and features are therefore set before Parse.
 * Opening a file can fail before there is a parse, and ParseFile then reports that to the error
 * handler itself.
 */
#include "platform/xml/reader/Reader.h"

#include "platform/component/QAVForwarder.h"
#include "platform/xml/QAVSAXDefaultHandler.h"
#include "platform/xml/reader/InputSources.h"

namespace qav::xml {
namespace {

// Offers the schema loader interface on a Reader by passing the call on to it. The constructor
// registers it.
class SchemaLoaderForwarder : public QAVForwarder<QAVIXMLSchemaLoader, Reader> {
  HRESULT PreloadSchema(const QAVUnicodeString& namespaceUri, const QAVISAXInputSource_var& schema) override {
    return impl().PreloadSchema(namespaceUri, schema);
  }
};

template <class Handle>
Handle orDefaultHandler(const Handle& handler) {
  // A null handler is replaced by a default one, so code that uses the set-up need not test for
  // null.
  return handler ? handler : Handle(QAVMakeRef<QAVSAXDefaultHandler>().get());
}

}  // namespace

Reader::Reader() {
  // The static makes this run once per process, with the first reader, however many follow.
  [[maybe_unused]] static const bool initialised = [] {
    xmlInitParser();
    return QAVFillDictionary({QAVAnswer<SchemaLoaderForwarder>()});
  }();
  SetContentHandler(NULL_var);
  SetErrorHandler(NULL_var);
}

HRESULT Reader::SetFeature(QAVSAXXMLReaderOptions::Feature feature, bool value) {
  switch (feature) {
    case QAVSAXXMLReaderOptions::ValidationFeature: _setup.validation = value; return S_OK;
    case QAVSAXXMLReaderOptions::NamespacesFeature: _setup.namespaces = value; return S_OK;
    case QAVSAXXMLReaderOptions::NamespacePrefixFeature: _setup.namespacePrefixes = value; return S_OK;
  }
  return E_INVALIDARG;
}

HRESULT Reader::SetContentHandler(const QAVISAXContentHandler_var& handler) {
  _setup.content = orDefaultHandler(handler);
  return S_OK;
}

HRESULT Reader::SetErrorHandler(const QAVISAXErrorHandler_var& handler) {
  _setup.errors = orDefaultHandler(handler);
  return S_OK;
}

HRESULT Reader::GetContentHandler(QAVISAXContentHandler_var& handler) const {
  handler = _setup.content;
  return S_OK;
}

HRESULT Reader::GetErrorHandler(QAVISAXErrorHandler_var& handler) const {
  handler = _setup.errors;
  return S_OK;
}

HRESULT Reader::Parse(const QAVISAXInputSource_var& source) {
  if (!source) return E_INVALIDARG;
  // An older error must not pass for the cause of this parse's failure.
  QAVError::QAVCleanLastError();
  return DocumentParse(_setup, source).run();
}

HRESULT Reader::ParseFile(const QAVUnicodeString& path) {
  if (const QAVISAXInputSource_var source = openFileSource(path)) return Parse(source);
  // openFileSource has just recorded why it failed; E_FAIL is the fallback passed along.
  const auto cause = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(E_FAIL));
  // No text was read, so line and column are 0.
  const auto exception = QAVMakeRef<QAVSAXParseException>(cause->GetNLSDiagnostic(), path, 0, 0);
  _setup.errors->FatalError(exception.get());
  return exception->GetReturn();
}

HRESULT Reader::PreloadSchema(const QAVUnicodeString& namespaceUri, const QAVISAXInputSource_var& source) {
  if (!source) return E_INVALIDARG;
  auto schema = Schema::compile(*source);
  if (!schema) return E_FAIL;
  // Reached only after a successful compile: a faulty schema leaves an earlier one for the
  // namespace in place, and a good one replaces it.
  _setup.schemas[namespaceUri.str()] = std::move(schema);
  return S_OK;
}

}  // namespace qav::xml
