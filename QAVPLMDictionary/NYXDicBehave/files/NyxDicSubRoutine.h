#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicParameter.h"

class NyxDicSignature;

/// A routine of a behaviour file: its implementations, and the signature that it refers to.
///
/// A routine whose one implementation is in the language "TLQ" needs no signature: it takes "InputIds" and fills
/// "OutputIds". Lists of interfaces are appended to, with one reference for the caller on each entry.
class NyxDicSubRoutine : public NyxDicEmofNamedElement {
  QAV_DECLARE_CLASS(NyxDicSubRoutine, NyxDicEmofNamedElement);

 public:
  using NyxDicEmofNamedElement::NyxDicEmofNamedElement;

  using NyxDicEmofNamedElement::getName;
  HRESULT getName(QAVString& name) const;

  /// `S_FALSE` when there is none.
  HRESULT getImplementations(QAVListPtrNyxDicEmofElement& implementations) const;
  HRESULT getImplementations(QAVListPtrIUnknown& implementations) const;
  HRESULT getSignature(NyxDicSignature** signature) const;

  /// Those of the signature; without one, those of a "TLQ" routine.
  HRESULT getParameters(QAVListPtrIUnknown& parameters) const;
  /// These look at the implementations first: they need exactly one, and pass over the signature when it is "TLQ".
  HRESULT getInputParameters(QAVListPtrIUnknown& parameters) const;
  HRESULT getOutputParameters(QAVListPtrIUnknown& parameters) const;

  HRESULT createPropertyElement(std::string_view name, NyxDicEmofElement*& created, std::string_view type) override;
  /// `S_FALSE` for a routine that has implementations and no signature.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  /// Fails unless there is exactly one implementation.
  HRESULT isTLQ(bool& isTLQ) const;
  HRESULT listParameters(NyxDicParameter::Selection selection, QAVListPtrIUnknown& parameters) const;
};
