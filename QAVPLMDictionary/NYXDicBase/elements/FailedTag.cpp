/*
 * Ends the processing of an XML attribute: a refused one becomes a check error and an error line,
 * and an accepted one is read back through `getAttribute`.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"

#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT reportFailedTag(const NyxDicObj& element, std::string_view tag, std::string_view value) {
  logCheckError(element, "FailedToProcessTag", {QAVUnicodeString(tag), QAVUnicodeString(value)});
  return NYX_ERROR("Failed to process tag " << tag << "='" << value << "' while processing '" << element.GetXNLSTag()
                                            << "'");
}

HRESULT checkReadBack(const NyxDicElement& element, std::string_view tag, std::string_view value, HRESULT rc) {
  if (FAILED(rc)) return reportFailedTag(element, tag, value);
  // Another success code, such as `S_FALSE`, goes back to the caller without the read-back.
  if (rc != S_OK) return rc;

  QAVUnicodeString readBack;
  element.getAttribute(QAVUnicodeString(tag), readBack);
  if (readBack.empty()) NYX_ERROR("Check if getAttribute('" << tag << "') has been implemented !");
  return S_OK;
}
