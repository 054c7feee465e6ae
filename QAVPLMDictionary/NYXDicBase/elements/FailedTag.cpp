#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT reportFailedTag(const NyxDicObj& element, const QAVUnicodeString& tag, const QAVUnicodeString& value) {
  const QAVUnicodeString elementTag = element.GetXNLSTag();
  if (NyxDictionary* dictionary = element.dictionary()) {
    dictionary->logCheckError("FailedToProcessTag", elementTag, QAVListValQAVUnicodeString{tag, value});
  }
  return NYX_ERROR("Failed to process tag " << tag << "='" << value << "' while processing '" << elementTag << "'");
}

HRESULT checkReadBack(const NyxDicElement& element, const QAVUnicodeString& tag, const QAVUnicodeString& value,
                      HRESULT rc) {
  if (FAILED(rc)) return reportFailedTag(element, tag, value);
  if (rc != S_OK) return rc;

  QAVUnicodeString readBack;
  element.getAttribute(tag, readBack);
  if (readBack.empty()) NYX_ERROR("Check if getAttribute('" << tag << "') has been implemented !");
  return S_OK;
}
