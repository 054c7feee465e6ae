/*
 * Finds the namespace of a document's root element by starting a SAX parse that its own handler
 * breaks off at the first start tag. The noted text, not the result of the parse, decides success.
 * `printLastQAVError` stands apart and only traces.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLUtils.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"
#include "platform/system/QAVError.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"

HRESULT NyxDicXMLUtils::StartElement(const QAVUnicodeString& uri, const QAVUnicodeString&, const QAVUnicodeString&,
                                     const QAVISAXAttributes_var&) {
  _uri = uri;
  return E_FAIL;
}

HRESULT GetNameSpaceURN(const QAVISAXInputSource_var& source, QAVUnicodeString& urn) {
  urn.clear();
  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  // The factory is used only once its creation has succeeded, since `||` stops at the first
  // failure.
  if (FAILED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory)) || FAILED(factory->CreateXMLReader(reader))) {
    return E_FAIL;
  }
  const auto sniffer = QAVMakeRef<NyxDicXMLUtils>();
  reader->SetContentHandler(sniffer.get());
  reader->SetErrorHandler(sniffer.get());
  reader->Parse(source);  // Always fails: that is how the handler stops it.
  urn = sniffer->namespaceURI();
  // A root element without a namespace therefore fails just like a source that cannot be read.
  return urn.empty() ? E_FAIL : S_OK;
}

void printLastQAVError(HRESULT result) {
  const auto error = QAVRef<QAVError>::adopt(QAVError::QAVGetLastError(result));
  if (!error) return;
  NYX_ERROR("pError->GetMsgId()='" << error->GetMsgId() << "', pError->GetMsgCatalog()='" << error->GetMsgCatalog()
                                   << "'");
  NYX_ERROR("pError->GetNLSDiagnostic()='" << error->GetNLSDiagnostic() << "'");
}
