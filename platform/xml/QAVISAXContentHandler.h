#pragma once

#include "platform/xml/QAVISAXAttributes.h"
#include "platform/xml/QAVISAXLocator.h"

/// Receives a document as it is read. Any failing result stops the parse and becomes its result; `EndDocument` is then
/// not called. The arguments last only as long as the call.
class QAVISAXContentHandler : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXContentHandler, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B003}");

  virtual HRESULT StartDocument() = 0;
  virtual HRESULT EndDocument() = 0;
  virtual HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                               const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) = 0;
  virtual HRESULT EndElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                             const QAVUnicodeString& qualifiedName) = 0;
  /// Text, white space included. The platform's reader gives the text between two tags at once; other sources may not.
  virtual HRESULT Characters(const QAVUnicodeString& characters) = 0;
  /// The platform's reader never calls this one nor `SkippedEntity`: it gives all white space as text, and replaces
  /// every entity. Other sources may call them.
  virtual HRESULT IgnorableWhiteSpace(const QAVUnicodeString& characters) = 0;
  virtual HRESULT ProcessingInstruction(const QAVUnicodeString& target, const QAVUnicodeString& data) = 0;
  /// Comes before `StartDocument`.
  virtual HRESULT SetDocumentLocator(const QAVISAXLocator_var& locator) = 0;
  virtual HRESULT StartPrefixMapping(const QAVUnicodeString& prefix, const QAVUnicodeString& uri) = 0;
  virtual HRESULT EndPrefixMapping(const QAVUnicodeString& prefix) = 0;
  virtual HRESULT SkippedEntity(const QAVUnicodeString& name) = 0;
};

using QAVISAXContentHandler_var = QAVHandle<QAVISAXContentHandler>;
