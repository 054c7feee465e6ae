#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLHandler.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

const mqxml::OpenElement* NyxDicXMLHandler::currentElementAt(const QAVListValQAVUnicodeString& path) const {
  return !_open.empty() && path == _path ? &_open.back() : nullptr;
}

HRESULT NyxDicXMLHandler::StartElement(const QAVUnicodeString&, const QAVUnicodeString& localName,
                                       const QAVUnicodeString&, const QAVISAXAttributes_var& attributes) {
  if (!_open.empty() && FAILED(settle())) return E_FAIL;
  _path.Append(mq::string_algo::lower(localName));
  _open.push_back({mqxml::NyxDicXMLAttributes(attributes)});
  return S_OK;
}

HRESULT NyxDicXMLHandler::EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&) {
  if (_open.empty() || FAILED(settle())) return E_FAIL;
  _path.RemovePosition(_path.Size());
  _open.pop_back();
  return S_OK;
}

HRESULT NyxDicXMLHandler::Characters(const QAVUnicodeString& characters) {
  if (!_open.empty()) _open.back().content += characters;
  return S_OK;
}

HRESULT NyxDicXMLHandler::settle() {
  mqxml::OpenElement& element = _open.back();
  const bool isFirstTime = !std::exchange(element.processed, true);
  const bool hasText = !qav::text::trimmed(element.content).empty();
  // What a callback adds is for the elements to come.
  for (std::size_t i = 0, count = _events.size(); i < count; ++i) {
    const mqxml::NyxDicXMLEvent& event = _events[i];
    const bool isDue = isFirstTime || (hasText && event.trigger == mqxml::NyxDicXMLEvent::Trigger::Text);
    if (!isDue || event.path != _path) continue;
    if (FAILED(NyxDicTracer::success(__FILE__, __LINE__, "NyxDicXMLHandler::start", event.process(element),
                                     "xmlEvent.process( context_, name_, *pAttributes_, *pContent_ )", ""))) {
      return E_FAIL;
    }
  }
  element.content.clear();
  return S_OK;
}
