#pragma once

#include "platform/xml/QAVISAXInputSource.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

/// A handler that notes the namespace of the root element, and stops the parse there.
class NyxDicXMLUtils : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicXMLUtils, QAVSAXDefaultHandler);

 public:
  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString&, const QAVUnicodeString&,
                       const QAVISAXAttributes_var&) override;

  /// Empty until an element with a namespace has been read.
  const QAVUnicodeString& namespaceURI() const { return _uri; }

 private:
  QAVUnicodeString _uri;
};

/// The namespace of the source's first element. `E_FAIL`, and an empty text, when it has none or cannot be read.
HRESULT GetNameSpaceURN(const QAVISAXInputSource_var& source, QAVUnicodeString& urn);

/// Writes the platform's last error, when there is one, as error lines.
void printLastQAVError(HRESULT result);
