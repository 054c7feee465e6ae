#pragma once

#include "platform/xml/QAVISAXContentHandler.h"
#include "platform/xml/QAVISAXErrorHandler.h"

/// A handler that ignores all content and warnings, and fails on errors. Derive from it and override what matters:
/// every derived class answers both `QAVISAXContentHandler` and `QAVISAXErrorHandler` with no registration of its own.
class QAVSAXDefaultHandler : public QAVISAXContentHandler {
  QAV_DECLARE_CLASS(QAVSAXDefaultHandler, QAVISAXContentHandler);

  QAVSAXDefaultHandler();

  HRESULT StartDocument() override { return S_OK; }
  HRESULT EndDocument() override { return S_OK; }
  HRESULT StartElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&,
                       const QAVISAXAttributes_var&) override {
    return S_OK;
  }
  HRESULT EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&) override {
    return S_OK;
  }
  HRESULT Characters(const QAVUnicodeString&) override { return S_OK; }
  HRESULT IgnorableWhiteSpace(const QAVUnicodeString&) override { return S_OK; }
  HRESULT ProcessingInstruction(const QAVUnicodeString&, const QAVUnicodeString&) override { return S_OK; }
  HRESULT SetDocumentLocator(const QAVISAXLocator_var&) override { return S_OK; }
  HRESULT StartPrefixMapping(const QAVUnicodeString&, const QAVUnicodeString&) override { return S_OK; }
  HRESULT EndPrefixMapping(const QAVUnicodeString&) override { return S_OK; }
  HRESULT SkippedEntity(const QAVUnicodeString&) override { return S_OK; }

  virtual HRESULT Error(QAVSAXParseException*) { return E_FAIL; }
  virtual HRESULT Warning(QAVSAXParseException*) { return S_OK; }
  virtual HRESULT FatalError(QAVSAXParseException*) { return E_FAIL; }
};
