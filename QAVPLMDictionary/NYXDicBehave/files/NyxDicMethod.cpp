/*
 * Fills a method from attributes, child elements and references, and writes it back to the cache.
 * The implementation type is held as an enum and translated from and to its word at the edges. The
 * reference to the method type goes to the base class as pending, and its text is also kept here,
 * because `writeCache` writes that text and fails without it.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodType.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"

NyxDicMethod::NyxDicMethod() : NyxDicEmofElement(WEMDicMETHOD) {
  NYX_TRACE(0, "*** SHOULD NOT BE USED ANY MORE ! (replaced by NyxDikMethod) ***");
  QAVStackTrace().Print();
}

HRESULT NyxDicMethod::getImplementationType(QAVString& type) const {
  if (_implementationType == NyxDicImplementationType::NotSet) return E_FAIL;
  type = implementationTypeWord(_implementationType);
  return S_OK;
}

HRESULT NyxDicMethod::getRealizeMethodType(NyxDicMethodType** type) const {
  return getTypedValue("RealizeMethodType", type);
}

HRESULT NyxDicMethod::getProcedureForUsage(QAVListPtrNyxDicEmofElement& proceduresForUsage) const {
  return getPropertyValues("ProcedureForUsage", proceduresForUsage);
}

HRESULT NyxDicMethod::addPropertyValue(std::string_view name, std::string_view value) {
  if (name != _ImplementationTypeATT) return NyxDicEmofElement::addPropertyValue(name, value);
  const NyxDicImplementationType type = parseImplementationType(value);
  // An unknown word is refused and the former type stays: after "Self", the value "self" gives
  // `E_FAIL` and leaves `Self` in place.
  if (type == NyxDicImplementationType::NotSet) return E_FAIL;
  _implementationType = type;
  return S_OK;
}

HRESULT NyxDicMethod::createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view) {
  if (name == "ProcedureForUsage") return createAndAddPropertyElement(name, "PLMDictionaryProcedureForUsage", created);
  return NYX_ERROR("Could not create the new 'ProcedureForUsage'");
}

HRESULT NyxDicMethod::addPendingHypertextReference(const QAVUnicodeString& href, const QAVUnicodeString& propertyName) {
  // Without this copy `writeCache` would have no href to write, even once the method type itself
  // is found.
  if (propertyName == "RealizeMethodType") _realizeMethodTypeHref = href;
  return NyxDicEmofElement::addPendingHypertextReference(href, propertyName);
}

HRESULT NyxDicMethod::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (_implementationType != NyxDicImplementationType::NotSet) {
    attributes.add(_ImplementationTypeATT, implementationTypeWord(_implementationType));
  }
  return S_OK;
}

HRESULT NyxDicMethod::writeCache(NyxDicTagWriter& writer) const {
  openTag(writer);
  writer.beginChildren();
  if (_realizeMethodTypeHref.empty()) {
    // The tag is open by now, so it is closed before the error is returned; otherwise the writer
    // would be left inside it.
    writer.close();
    return NYX_ERROR("failed to recover RealizeMethodType href for '" << getXNLSTag() << "'");
  }
  writeReference(writer, "RealizeMethodType", _realizeMethodTypeHref);
  writeValues<NyxDicProcedureForUsage>(writer, "ProcedureForUsage");
  return writer.close();
}
