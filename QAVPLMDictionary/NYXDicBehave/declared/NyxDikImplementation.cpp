/*
 * Serves the attributes that describe the code from one location record and passes those it does
 * not take to the base class.
 */
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikImplementation.h"

namespace {

HRESULT giveUnlessEmpty(std::string_view text, QAVString& out) {
  // Assigned even when empty, so that no old text stays beside E_FAIL.
  out.assign(text);
  return text.empty() ? E_FAIL : S_OK;
}

}  // namespace

HRESULT NyxDikImplementation::getFileLocation(QAVString& location) const {
  return giveUnlessEmpty(_code.fileLocation, location);
}

HRESULT NyxDikImplementation::getLanguage(QAVString& language) const {
  return giveUnlessEmpty(_code.language, language);
}

HRESULT NyxDikImplementation::setAttribute(std::string_view tag, std::string_view value) {
  return _code.set(tag, value) ? S_OK : NyxDicElement::setAttribute(tag, value);
}

HRESULT NyxDikImplementation::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  return _code.get(tag, value) ? S_OK : NyxDicElement::getAttribute(tag, value);
}

HRESULT NyxDikImplementation::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  const HRESULT rc = NyxDicElement::listXMLAttributes(attributes);
  // Added after the base attributes even if listing those failed; the result speaks for the base
  // alone.
  _code.listIn(attributes);
  return rc;
}
