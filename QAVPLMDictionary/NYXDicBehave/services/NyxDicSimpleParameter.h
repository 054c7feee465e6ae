#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicPrimitive;

/// A parameter of a service that has a primitive type. It answers `WEMIDicSimpleParameter`.
class NyxDicSimpleParameter : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicSimpleParameter, NyxDicElement);

 public:
  NyxDicSimpleParameter() : NyxDicElement(WEMDicSIMPLEPARAMETER) {}

  HRESULT GetMaxLength(int* length) const;
  /// Takes any length; it is written only when it is positive and the type has a length.
  HRESULT SetMaxLength(int length);

  /// `E_FAIL` and null until a type has been set.
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) const;
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive);

  /// `E_FAIL`, with the identity listed, until a type has been set.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT FlushAll() override;

 private:
  int _maxLength = 0;
  NyxDicLink<NyxDicPrimitive> _primitive;
};
