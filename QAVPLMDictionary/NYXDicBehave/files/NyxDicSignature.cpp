/*
 * Serves a signature's parameters, as raw elements or as sorted interface pointers, and builds the
 * href that other elements write to refer to it. Every interface list goes through
 * `listParameters`, which filters, sorts and then appends.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicSignature::getParameters(QAVListPtrNyxDicEmofElement& parameters) const {
  return getPropertyValues("Parameter", parameters);
}

HRESULT NyxDicSignature::listParameters(Selection selection, QAVListPtrIUnknown& list) const {
  constexpr char kNoParameter[] = "QueryInterface(IID_WEMIDicParameterB) failed !";
  QAVListPtrNyxDicEmofElement values;
  // The result is not needed: without parameters the list stays empty, both loops are skipped and
  // the answer is `S_OK`.
  getParameters(values);

  std::vector<NyxDicParameter*> parameters;
  for (NyxDicEmofElement* value : values) {
    auto* parameter = nyx_element_cast<NyxDicParameter>(value);
    // All casts are done before the first append, so a value of another type fails with the
    // caller's list untouched.
    if (!parameter) return NYX_ERROR(kNoParameter);
    if (parameter->isAmong(selection)) parameters.push_back(parameter);
  }
  // Stable, so parameters of equal order stay as declared: orders 2, 1, 1 come out as second,
  // third, first.
  std::ranges::stable_sort(parameters, {}, &NyxDicParameter::order);
  for (NyxDicParameter* parameter : parameters) {
    if (FAILED(parameter->appendTo(list))) return NYX_ERROR(kNoParameter);
  }
  return S_OK;
}

QAVUnicodeString NyxDicSignature::hrefFrom(const NyxDicEmofObject* package) const {
  const std::string_view id = idOrName().view();
  const auto* home = nyx_element_cast<NyxDicEmofPackage>(getOwnedBy());
  if (!getOwnedBy()) {
    NYX_ERROR("getOwnedBy() returned NULL for '" << *this << "' !");
  } else if (!home) {
    NYX_ERROR("Invalid localization: ownedBy='" << getOwnedBy() << "' for '" << *this << "'... and this is weird!");
  } else if (home != package || id.find('#') != id.npos) {
    // From its own package the id "S" stays "S"; from another it becomes the home file's name
    // followed by "#S". An id that has a '#' already gets the file name even at home. Without a
    // usable home, the bare id is returned after the error is logged.
    return home->getFileName() + "#" + id;
  }
  return QAVUnicodeString(id);
}

HRESULT NyxDicSignature::createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view) {
  if (name == "Parameter") return createAndAddPropertyElement(name, "PLMDictionaryParameter", created);
  return NYX_ERROR(" Could not create the property " << name);
}

HRESULT NyxDicSignature::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("id", id().view());
  addIfDifferent(attributes, "Name", getName(), id());
  return S_OK;
}

HRESULT NyxDicSignature::writeCache(NyxDicTagWriter& writer) const {
  openTag(writer);
  writeValues<NyxDicParameter>(writer, "Parameter");
  return writer.close();
}
