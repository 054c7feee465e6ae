/*
 * Forwards each item of a description to the implementation, which keeps the current position, and
 * connects the result to a platform SAX reader. The order of the items matters, since start, end
 * and setContext change the element to which later items apply. The description's handler is what
 * the platform reader calls during the parse.
 */
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXML.h"

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLErrorHandler.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLImpl.h"

namespace mqxml {

NyxDicSubXML& NyxDicXML::operator>>(const Foreach& loop) {
  impl().bind(loop);
  return *this;
}

NyxDicSubXML& NyxDicXML::operator>>(const Content& text) {
  impl().bind(text);
  return *this;
}

NyxDicSubXML& NyxDicXML::operator>>(const Start& element) {
  impl().enter(element.name);
  return *this;
}

NyxDicSubXML& NyxDicXML::operator>>(Manipulator manipulator) {
  // Reached by writing the bare function name, as in ">> mqxml::end".
  if (manipulator) manipulator(impl());
  return *this;
}

void NyxDicXML::setContext(const QAVListValQAVUnicodeString& path) { impl().moveTo(path); }

HRESULT NyxDicXML::getHandler(QAVISAXContentHandler_var& handler) const {
  handler = &impl().handler();
  return S_OK;
}

HRESULT NyxDicXML::getError(QAVISAXErrorHandler_var& handler) const {
  // Made anew on each call, whereas the content handler comes from the implementation that holds
  // the description.
  handler = QAVMakeRef<NyxDicXMLErrorHandler>().get();
  return S_OK;
}

HRESULT NyxDicXML::createReader(bool validate, QAVIXMLSAX2Factory_var& factory, QAVISAXXMLReader_var& reader) const {
  QAVISAXContentHandler_var contentHandler;
  QAVISAXErrorHandler_var errorHandler;
  // Each step needs the one before it, and && stops at the first failure. The factory or reader
  // may then already be set although the answer is E_FAIL, so the caller must go by the answer.
  const bool ready = SUCCEEDED(CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory)) &&
                     SUCCEEDED(factory->CreateXMLReader(reader)) &&
                     SUCCEEDED(reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, validate)) &&
                     SUCCEEDED(getHandler(contentHandler)) && SUCCEEDED(reader->SetContentHandler(contentHandler)) &&
                     SUCCEEDED(getError(errorHandler)) && SUCCEEDED(reader->SetErrorHandler(errorHandler));
  return ready ? S_OK : E_FAIL;
}

}  // namespace mqxml
