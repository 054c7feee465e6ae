#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicParameter.h"

/// The parameters of the procedures and method types that refer to it.
class NyxDicSignature : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicSignature, NyxDicEmofNamedElement);

 public:
  NyxDicSignature() : NyxDicEmofNamedElement(WEMDicSIGNATURE) {}

  /// Appends the parameters in order of declaration; `S_FALSE` when there is none.
  HRESULT getParameters(QAVListPtrNyxDicEmofElement& parameters) const;

  /// These append `WEMIDicParameterB` pointers by ascending "Order", each with one reference for the caller.
  HRESULT getParameters(QAVListPtrIUnknown& list) const { return listParameters(Selection::All, list); }
  HRESULT getInputParameters(QAVListPtrIUnknown& list) const { return listParameters(Selection::Inputs, list); }
  HRESULT getOutputParameters(QAVListPtrIUnknown& list) const { return listParameters(Selection::Outputs, list); }
  HRESULT listParameters(NyxDicParameter::Selection selection, QAVListPtrIUnknown& list) const;

  /// The href by which an element of that package finds the signature.
  QAVUnicodeString hrefFrom(const NyxDicEmofObject* package) const;

  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  using Selection = NyxDicParameter::Selection;

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
};
