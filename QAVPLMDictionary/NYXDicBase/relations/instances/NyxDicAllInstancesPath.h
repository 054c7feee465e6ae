#pragma once

#include "QAVPLMDictionary/NYXDicBase/relations/instances/NyxDicPathOfInstancesConstraint.h"

/// The types that every instance of a chain may have. It answers `WEMIDicAllInstancesPath`.
class NyxDicAllInstancesPath : public NyxDicPathOfInstancesConstraint {
  QAV_DECLARE_CLASS(NyxDicAllInstancesPath, NyxDicPathOfInstancesConstraint);

 public:
  NyxDicAllInstancesPath() : NyxDicPathOfInstancesConstraint(WEMDicALLINSTANCESPATH) {}

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override {
    attributes.add("AuthorizedTypeExpr", authorizedTypes());
    return S_OK;
  }
};
