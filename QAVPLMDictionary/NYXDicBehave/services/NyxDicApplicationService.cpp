/*
 * Adds a release level to the plain dictionary element, reachable by its own accessors and, under
 * one tag, by the generic attribute calls.
 */
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicApplicationService.h"

#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"

namespace {

constexpr char kReleaseLevelTag[] = "ReleaseLevel";

}  // namespace

HRESULT NyxDicApplicationService::GetReleaseLevel(const char*& level) const {
  level = _releaseLevel.ConvertToChar();
  return S_OK;
}

HRESULT NyxDicApplicationService::SetReleaseLevel(const char* level) {
  _releaseLevel = QAVString(level);
  return S_OK;
}

HRESULT NyxDicApplicationService::setAttribute(std::string_view tag, std::string_view value) {
  // A string view need not end in a null character, so a temporary string supplies one. It lasts
  // until the call returns, by which time the text has been copied into `_releaseLevel`.
  const HRESULT rc = tag == kReleaseLevelTag ? SetReleaseLevel(QAVUnicodeString(value).c_str())
                                             : NyxDicElement::setAttribute(tag, value);
  return checkReadBack(*this, tag, value, rc);
}

HRESULT NyxDicApplicationService::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != kReleaseLevelTag) return NyxDicElement::getAttribute(tag, value);
  value.assign(_releaseLevel);
  return S_OK;
}

HRESULT NyxDicApplicationService::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  // Comes after the base attributes, and is left out when listing those failed.
  if (SUCCEEDED(rc)) attributes.add(kReleaseLevelTag, _releaseLevel);
  return rc;
}
