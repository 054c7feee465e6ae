/*
 * Defines the package for procedure files, which differs from its base in file name, nested
 * elements and XML attributes.
 */
#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"

/// A ".proc" file: procedures and signatures.
class NyxDicProcedurePackage : public NyxDicEmofPackage {
  QAV_DECLARE_CLASS(NyxDicProcedurePackage, NyxDicEmofPackage);

 public:
  NyxDicProcedurePackage() : NyxDicEmofPackage(WEMDicPROCEDUREPACKAGE) {}

  // `NyxDicSignature::hrefFrom` puts this name before the '#', so references from other packages
  // depend on it.
  QAVUnicodeString getFileName() const override { return getName().asQUS() + kProcedureFileEnding; }
  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
};
