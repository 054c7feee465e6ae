#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

/// One of the purposes that a method type serves. A method names a procedure for each.
class NyxDicUsage : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicUsage, NyxDicEmofNamedElement);

 public:
  NyxDicUsage() : NyxDicEmofNamedElement(WEMDicUSAGE) {}

  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeWithContents(writer); }

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override {
    attributes.add("Name", getName().view());
    attributes.add("id", idOrName().view());
    return S_OK;
  }
};
