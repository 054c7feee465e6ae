/*
 * Gives a method package its file name, which is the package name followed by the method ending,
 * and limits its children to what a method file may hold.
 */
#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"

/// A ".meth" file: method types and signatures.
class NyxDicMethodPackage : public NyxDicEmofPackage {
  QAV_DECLARE_CLASS(NyxDicMethodPackage, NyxDicEmofPackage);

 public:
  NyxDicMethodPackage() : NyxDicEmofPackage(WEMDicMETHODPACKAGE) {}

  QAVUnicodeString getFileName() const override { return getName().asQUS() + kMethodFileEnding; }
  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
};
