/*
 * Maps the two property names that a procedure file can nest to the element classes made for them,
 * and refuses other names.
 */
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedurePackage.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicProcedurePackage::createPropertyElement(std::string_view name, NyxDicEmofElement*& created,
                                                      std::string_view) {
  if (name == "Procedure") return createAndAddPropertyElement(name, "PLMDictionaryProcedure", created);
  if (name == "Signature") return createAndAddPropertyElement(name, "PLMDictionarySignature", created);
  return NYX_ERROR("Could not create the property '" << name << "'");
}

HRESULT NyxDicProcedurePackage::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // Added ahead of the base package's attributes, whose result is the one returned.
  attributes.add("xmlns", "PLMDictionaryProcedure");
  return NyxDicEmofPackage::listXMLAttributes(attributes);
}
