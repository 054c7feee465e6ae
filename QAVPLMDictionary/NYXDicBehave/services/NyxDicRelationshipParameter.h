#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A parameter of a service that points to an object. It answers `WEMIDicRelationshipParameter`, but has no kind of its
/// own: lists hand it out as a plain `WEMIDicElement`, and no file holds it.
class NyxDicRelationshipParameter : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicRelationshipParameter, NyxDicElement);

 public:
  NyxDicRelationshipParameter() : NyxDicElement(WEMDicUNDEF) {}

  /// Not provided: the target is not recorded.
  HRESULT GetTarget(WEMIDicClass**) const { return E_FAIL; }
  HRESULT SetTarget(const WEMIDicClass*) { return E_FAIL; }

  HRESULT listXMLAttributes(NyxDicXMLAttributes&) const override { return E_FAIL; }
};
