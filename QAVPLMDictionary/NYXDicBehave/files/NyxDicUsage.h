#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

/// One of the purposes that a method type serves. A method names a procedure for each.
class NyxDicUsage : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicUsage, NyxDicEmofNamedElement);

 public:
  NyxDicUsage() : NyxDicEmofNamedElement(WEMDicUSAGE) {}

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeWithContents(writer); }

 private:
  HRESULT listXMLAttributes(XMLAttributes& attributes) const override {
    attributes.emplace_back("Name", getName().view());
    attributes.emplace_back("id", idOrName().view());
    return S_OK;
  }
};
