/*
 * Ties one usage to the procedure that serves it, named either by an href or by a file location
 * and language. While a file is read, `addPropertyValue` fills the code location and
 * `addPendingHypertextReference` keeps the text of both hrefs. `getUsedProcedure` asks for the
 * referenced procedure first and turns to the code location only when there is none. `writeCache`
 * needs no resolved elements, since it writes the kept hrefs back.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedureForUsage.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"

NyxDicProcedureForUsage::NyxDicProcedureForUsage() : NyxDicEmofElement(WEMDicPROCEDUREFORUSAGE) {
  NYX_TRACE(0, "*** SHOULD NOT BE USED ANY MORE ! (replaced by NyxDikProcedureForUsage) ***");
  QAVStackTrace().Print();
}

HRESULT NyxDicProcedureForUsage::getUsage(NyxDicUsage** usage) const { return getTypedValue("Usage", usage); }

HRESULT NyxDicProcedureForUsage::getUsedProcedure(NyxDicProcedure** procedure) const {
  const HRESULT rc = getTypedValue("UsedProcedure", procedure);
  // Only `S_FALSE`, no reference at all, leads to a local procedure; a found procedure or a
  // failure is returned as it is. Two calls give two separate local procedures, because nothing
  // here keeps the new one.
  if (rc != S_FALSE || !makesLocalProcedure()) return rc;
  *procedure = new NyxDicProcedure(_code.fileLocation, _code.language);
  return S_OK;
}

bool NyxDicProcedureForUsage::makesLocalProcedure() const {
  QAVListPtrNyxDicEmofElement referenced;
  return !_code.fileLocation.empty() && !_code.language.empty() &&
         getPropertyValues("UsedProcedure", referenced) == S_FALSE;
}

HRESULT NyxDicProcedureForUsage::addPropertyValue(std::string_view name, std::string_view value) {
  // The code location has first claim on a name, and only what it does not take reaches the base
  // class.
  return _code.set(name, value) ? S_OK : NyxDicEmofElement::addPropertyValue(name, value);
}

HRESULT NyxDicProcedureForUsage::createPropertyElement(std::string_view name, NyxDicEmofElement*& created,
                                                       std::string_view) {
  const auto usage = name == "Usage" ? NyxDicEmofFactory::createWithCurrent("PLMDictionaryUsage") : nullptr;
  if (!usage) return NYX_ERROR("Could not create the new 'Usage'");
  NYX_TRACE(0, "creating a 'Usage' for '" << getXNLSTag() << "'");
  QAVStackTrace().Print();
  // The vector holds the reference that keeps the usage alive; `created` is a plain pointer to it.
  created = _nestedUsages.emplace_back(usage).get();
  return S_OK;
}

HRESULT NyxDicProcedureForUsage::addPendingHypertextReference(const QAVUnicodeString& href,
                                                              const QAVUnicodeString& propertyName) {
  // The text is copied before the base class deals with the reference. A second href for the same
  // property replaces the first.
  if (propertyName == "Usage") _usageHref = href;
  if (propertyName == "UsedProcedure") _usedProcedureHref = href;
  return NyxDicEmofElement::addPendingHypertextReference(href, propertyName);
}

HRESULT NyxDicProcedureForUsage::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  _code.listIn(attributes);
  return S_OK;
}

HRESULT NyxDicProcedureForUsage::writeCache(NyxDicTagWriter& writer) const {
  openTag(writer);
  writer.beginChildren();
  // Both references are tried and the tag is closed before either result counts, so a missing
  // usage href does not keep the procedure out. When both fail, the usage's error is the one
  // returned.
  const HRESULT usageRc = writeHref(writer, "Usage", _usageHref);
  const HRESULT procedureRc = writeHref(writer, "UsedProcedure", _usedProcedureHref);
  writer.close();
  return FAILED(usageRc) ? usageRc : procedureRc;
}

HRESULT NyxDicProcedureForUsage::writeHref(NyxDicTagWriter& writer, const char* propertyName,
                                           const QAVUnicodeString& href) const {
  if (href.empty()) return NYX_ERROR("failed to recover " << propertyName << " href for '" << getXNLSTag() << "'");
  return writeReference(writer, propertyName, href);
}
