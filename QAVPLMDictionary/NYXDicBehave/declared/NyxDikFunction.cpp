/*
 * Ties a declared function to its one implementation, which it creates and removes, and to a
 * signature that is first known only as a reference text. Setting the attribute stores that text
 * and registers the function with the dictionary; solveHref then looks for the target, first in
 * the function's own package and then in a behaviour file. Writing uses the stored text, not the
 * bound signature, so it gives the same reference before and after solving.
 */
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikHref.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikSignature.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicImplementation.h"
#include "platform/host/QAVHost.h"

namespace {

constexpr char kSignatureHrefTag[] = "Signature_href";
// Only names the reference in error lines; the attribute is recognised by the tag above.
constexpr char kSignatureHrefMember[] = "_signatureHref";

}  // namespace

// The implementation

HRESULT NyxDikFunction::createImplementation(const QAVString* name, NyxDikImplementation** created) {
  // Replacing the pointer would lose the first implementation, which FlushAll could then no longer
  // remove.
  if (_implementation) return NYX_ERROR("_implementation data member is already valuated for '" << GetXNLSTag() << "'");
  _implementation = NyxDicObjCreate<NyxDikImplementation>({name, nullptr}, *this);
  if (!_implementation) return E_FAIL;
  // The output is optional, and it is left untouched when the call fails.
  if (created) *created = _implementation;
  return S_OK;
}

HRESULT NyxDikFunction::GetImplementation(WEMIDicImplementation_var& implementation) const {
  if (!_implementation) return E_FAIL;
  if (SUCCEEDED(mq::bind_Interface(_implementation, implementation))) return S_OK;
  return reportBindingFailure("WEMDicIMPLEMENTATION", *_implementation);
}

HRESULT NyxDikFunction::getImplementations(QAVListPtrIUnknown& implementations) const {
  if (QAVDevelopmentStage()) {
    NYX_TRACE(0,
              "--- INFO --- this method is obsolete: you should consider using WEMIDicFunction::GetImplementation ( "
              "WEMIDicImplementation_var & ) instead !");
  }
  if (!_implementation) return E_FAIL;

  WEMIDicImplementation* bound = nullptr;
  if (FAILED(mq::bind_Interface(_implementation, &bound))) {
    return NYX_ERROR("QueryInterface(IID_WEMIDicImplementation) failed for object '" << GetXNLSTag() << "'");
  }
  // The list is added to, not replaced, so entries that the caller already has stay.
  implementations.Append(bound);
  return S_OK;
}

// The signature

NyxDikSignature* NyxDikFunction::getSignature() const { return _signature.get(); }

HRESULT NyxDikFunction::getParameters(QAVListPtrIUnknown&) const { return NYX_ERROR("NOT YET IMPLEMENTED"); }

HRESULT NyxDikFunction::solveHref() {
  return SUCCEEDED(bindSignature()) ? S_OK : NYX_ERROR("Failed to process '" << GetXNLSTag() << "'");
}

HRESULT NyxDikFunction::bindSignature() {
  const NyxDikHref href(_signatureHref, kSignatureHrefMember);
  if (FAILED(href.checkGiven())) return E_FAIL;
  const NyxDicPackage* package = getPackage();
  if (!package) return NYX_ERROR("this->getPackage() failed");

  NyxDikSignature* sibling = nullptr;
  package->getSignature(_signatureHref, &sibling);
  // Assigned before the test, so a lookup that finds nothing in the package also drops a signature
  // bound by an earlier call.
  _signature = sibling;
  if (sibling) return S_OK;

  // Reached only when the package has no such signature. "Rates.proc#Tax" has the type "proc" and
  // is looked up under the id "Tax"; "Rates.meth#Tax" is refused for its file type.
  const auto* foreign = href.find<NyxDicSignature>(NyxDikHref::kProcedureFile, "Signature");
  if (!foreign) return E_FAIL;
  NYX_TRACE(0, "Seriously ?!? Do I really need to solve reference from '" << GetXNLSTag() << "' to '"
                                                                          << foreign->getXNLSTag() << "' ?");
  return S_OK;
}

// Reading, writing and removal

HRESULT NyxDikFunction::setAttribute(std::string_view tag, std::string_view value) {
  if (tag != kSignatureHrefTag) return NyxDicElement::setAttribute(tag, value);
  _signatureHref.assign(value);
  // Nothing is looked up here. Without a dictionary the text is still kept, but the result is
  // E_FAIL.
  return dictionary() ? dictionary()->addPendingRefBy_href(*this) : E_FAIL;
}

HRESULT NyxDikFunction::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != kSignatureHrefTag) return NyxDicElement::getAttribute(tag, value);
  value = _signatureHref;
  return S_OK;
}

HRESULT NyxDikFunction::writeCache(NyxDicTagWriter& writer) const {
  writeCacheOpenTag(writer);
  writer.beginChildren();
  HRESULT rc = _implementation ? _implementation->writeCache(writer)
                               : NYX_ERROR("_implementation data member is NULL for '" << GetXNLSTag() << "'");
  // Runs even when the implementation is missing or failed, and only ever turns the result into a
  // failure, so an earlier error is not lost and the element is still closed.
  if (FAILED(NyxDikHref(_signatureHref, kSignatureHrefMember).write(writer, "Signature", *this))) rc = E_FAIL;
  return closeElement(writer, rc);
}

HRESULT NyxDikFunction::FlushAll() {
  // The member is already null when the removal runs, so code called from there cannot reach the
  // implementation through this function.
  RemoveFromDictionary(std::exchange(_implementation, nullptr));
  // Only the link is dropped; the signature itself is not removed from the dictionary here.
  _signature.reset();
  return NyxDicElement::FlushAll();
}
