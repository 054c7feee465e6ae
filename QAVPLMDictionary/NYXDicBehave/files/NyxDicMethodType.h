#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofNamedElement.h"

class NyxDicSignature;

/// A named kind of behaviour that the methods of classes realise, with its usages and its signature.
class NyxDicMethodType : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicMethodType, NyxDicEmofNamedElement);

 public:
  NyxDicMethodType() : NyxDicEmofNamedElement(WEMDicMETHODTYPE) {}

  /// Both give `S_FALSE` when there is none.
  HRESULT getSignature(NyxDicSignature** signature) const;
  HRESULT getUsage(QAVListPtrNyxDicEmofElement& usages) const { return getPropertyValues("Usage", usages); }

  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
};
