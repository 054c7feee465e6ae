#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"

#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT reportFailedTag(const NyxDicObj& element, const QAVUnicodeString& tag, const QAVUnicodeString& value) {
  logCheckError(element, "FailedToProcessTag", {tag, value});
  return NYX_ERROR("Failed to process tag " << tag << "='" << value << "' while processing '" << element.GetXNLSTag()
                                            << "'");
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
