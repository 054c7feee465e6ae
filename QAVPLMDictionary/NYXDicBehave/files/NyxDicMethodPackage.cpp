/*
 * Accepts two kinds of child in a method package, method types and signatures, and refuses other
 * property names with an error, creating nothing.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethodPackage.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicMethodPackage::createPropertyElement(std::string_view name, NyxDicEmofElement*& created,
                                                   std::string_view) {
  if (name == "MethodType") return createAndAddPropertyElement(name, "PLMDictionaryMethodType", created);
  if (name == "Signature") return createAndAddPropertyElement(name, "PLMDictionarySignature", created);
  return NYX_ERROR(" Could not create the property " << name);
}

HRESULT NyxDicMethodPackage::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // Added before the base class adds its own attributes, so the namespace precedes them.
  attributes.add("xmlns", "PLMDictionaryMethod");
  return NyxDicEmofPackage::listXMLAttributes(attributes);
}
