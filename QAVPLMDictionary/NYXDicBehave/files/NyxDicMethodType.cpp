/*
 * Builds the usages of a method type as its children and writes them to the cache, followed by the
 * signature. Only a reference to the signature is written, as it is not a child made here.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodType.h"

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSignature.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicMethodType::getSignature(NyxDicSignature** signature) const {
  return getTypedValue("Signature", signature);
}

HRESULT NyxDicMethodType::createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view) {
  if (name == "Usage") return createAndAddPropertyElement(name, "PLMDictionaryUsage", created);
  return NYX_ERROR("Could not create the property " << name);
}

HRESULT NyxDicMethodType::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // The id falls back on the name, and the name is then compared with that same value, so that one
  // text is not written twice.
  attributes.add("id", idOrName().view());
  addIfDifferent(attributes, "Name", getName(), idOrName());
  return S_OK;
}

HRESULT NyxDicMethodType::writeCache(NyxDicTagWriter& writer) const {
  openTag(writer);
  writeValues<NyxDicUsage>(writer, "Usage");
  NyxDicSignature* signature = nullptr;
  // Only `S_OK` will do: `S_FALSE` also counts as success, but means that there is no signature to
  // take an href from.
  if (getSignature(&signature) == S_OK) writeReference(writer, "Signature", signature->hrefFrom(getOwnedBy()));
  return writer.close();
}
