/*
 * Answers what a routine takes and fills, either from the signature it refers to or, for a "TLQ"
 * routine, from two parameters made on the spot. `getParameters` tries the signature first and
 * `isTLQ` second, while `listParameters`, behind the input and output queries, does the reverse.
 * Both end in the signature's own lists or in `appendTLQParameters`. `writeCache` writes the
 * contents and a reference to the signature, whose href depends on the package that owns the
 * routine.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSubRoutine.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicImplementation.h"

namespace {

using ParameterSelection = NyxDicParameter::Selection;

HRESULT appendTLQParameters(ParameterSelection selection, QAVListPtrIUnknown& list, const char* listName) {
  for (const auto& [name, direction] : {std::pair("InputIds", "in"), std::pair("OutputIds", "out")}) {
    // Made anew on each call and released at the end of the pass; the list entry lives on by the
    // reference that `appendTo` gives the caller. Both have order 0, so it is this loop that puts
    // the input first.
    const auto parameter = QAVMakeRef<NyxDicParameter>(/*lower=*/0, NyxDicParameter::kUnbounded, /*order=*/0, direction,
                                                       /*isMultiValuated=*/true, "PLMId", name);
    if (parameter->isAmong(selection) && FAILED(parameter->appendTo(list))) {
      return NYX_ERROR("Failed to append parameter in outut argument '" << listName << "'");
    }
  }
  return S_OK;
}

}  // namespace

HRESULT NyxDicSubRoutine::getName(QAVString& name) const {
  name = getName().asInefficientQAVString();
  return S_OK;
}

HRESULT NyxDicSubRoutine::getImplementations(QAVListPtrNyxDicEmofElement& implementations) const {
  return getPropertyValues("Implementation", implementations);
}

HRESULT NyxDicSubRoutine::getImplementations(QAVListPtrIUnknown& implementations) const {
  QAVListPtrNyxDicEmofElement elements;
  const HRESULT rc = getImplementations(elements);
  for (const NyxDicEmofElement* element : elements) {
    QAVBaseUnknown* bound = element->QueryInterface(IID_WEMIDicImplementation);
    // Pointers appended before a failure stay in the list, and the caller still has to release
    // them.
    if (!bound) return NYX_ERROR("Could not make a query interface on an Implementation");
    implementations.Append(bound);
  }
  return rc;
}

HRESULT NyxDicSubRoutine::getSignature(NyxDicSignature** signature) const {
  return getTypedValue("Signature", signature);
}

HRESULT NyxDicSubRoutine::isTLQ(bool& isTLQ) const {
  QAVListPtrNyxDicEmofElement elements;
  getImplementations(elements);
  // The list counts from 1, so `elements[1]` is the first entry. With no implementation, or with
  // two, there is no single language to judge by, and the call fails without setting `isTLQ`.
  const auto* only = elements.Size() == 1 ? nyx_element_cast<NyxDicImplementation>(elements[1]) : nullptr;
  if (!only) return NYX_ERROR("NyxDicSubRoutine::isTLQ() failed");
  isTLQ = only->isTLQ();
  return S_OK;
}

HRESULT NyxDicSubRoutine::getParameters(QAVListPtrIUnknown& parameters) const {
  NyxDicSignature* signature = nullptr;
  // Anything but `S_FALSE` is settled here: a failed lookup leaves the pointer null and becomes an
  // error, and does not fall through to the "TLQ" case. A "TLQ" routine that has a signature thus
  // gets the signature's parameters here, but "InputIds" from `getInputParameters`.
  if (getSignature(&signature) != S_FALSE) {
    if (signature && SUCCEEDED(signature->getParameters(parameters))) return S_OK;
    return NYX_ERROR("Could not get the parameters of the signature for '" << getName() << "'");
  }
  bool inTLQ = false;
  if (FAILED(isTLQ(inTLQ))) return E_FAIL;
  // Neither a signature nor "TLQ" means that nothing describes the parameters, which is an error
  // and not an empty list.
  if (!inTLQ) return NYX_ERROR("NyxDicSubRoutine::isTLQ() returned 'false' for '" << getName() << "'");
  return appendTLQParameters(ParameterSelection::All, parameters, "oListOfParameters");
}

HRESULT NyxDicSubRoutine::getInputParameters(QAVListPtrIUnknown& parameters) const {
  return listParameters(ParameterSelection::Inputs, parameters);
}

HRESULT NyxDicSubRoutine::getOutputParameters(QAVListPtrIUnknown& parameters) const {
  return listParameters(ParameterSelection::Outputs, parameters);
}

HRESULT NyxDicSubRoutine::listParameters(ParameterSelection selection, QAVListPtrIUnknown& parameters) const {
  // Serves only to word the messages; `selection` does the filtering.
  const bool isInput = selection == ParameterSelection::Inputs;
  bool inTLQ = false;
  if (FAILED(isTLQ(inTLQ))) return E_FAIL;
  if (inTLQ)
    return appendTLQParameters(selection, parameters, isInput ? "oListOfInputParameters" : "oListOfOutputParameters");

  NyxDicSignature* signature = nullptr;
  // Here `S_FALSE` is an error too, since a routine that is not "TLQ" has no other source of
  // parameters.
  if (getSignature(&signature) != S_OK) return NYX_ERROR("Could not get the signature for '" << getName() << "'");
  if (SUCCEEDED(signature->listParameters(selection, parameters))) return S_OK;
  return NYX_ERROR("Could not get the " << (isInput ? "input" : "output") << " parameters of the signature for '"
                                        << getName() << "'");
}

HRESULT NyxDicSubRoutine::createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view) {
  if (name == "Implementation") return createAndAddPropertyElement(name, "PLMDictionaryImplementation", created);
  return NYX_ERROR(" Could not create the property " << name << " for " << getName());
}

HRESULT NyxDicSubRoutine::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("Name", getName().view());
  addIfDifferent(attributes, "id", id(), getName());
  return S_OK;
}

HRESULT NyxDicSubRoutine::writeCache(NyxDicTagWriter& writer) const {
  openTag(writer);
  writeContents(writer);
  NyxDicSignature* signature = nullptr;
  const HRESULT rc = getSignature(&signature);
  // The owner is passed so that a signature of the same package can be written as a bare id, and
  // one from elsewhere with its file name.
  if (signature) writeReference(writer, "Signature", signature->hrefFrom(getOwnedBy()));
  writer.close();

  QAVListPtrNyxDicEmofElement implementations;
  // A missing signature is excused only when there are no implementations either: that gives
  // `S_OK`. With a signature or a failed lookup, `rc` is returned unchanged.
  return rc == S_FALSE && getImplementations(implementations) == S_FALSE ? S_OK : rc;
}
