#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicClassElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

/// What stands in the attribute list of a class: an attribute that it declares, or a global one that it reuses.
class NyxDicGenericAttribute : public NyxDicClassElement {
  QAV_DECLARE_CLASS(NyxDicGenericAttribute, NyxDicClassElement);

 public:
  NyxDicGenericAttribute(WEMDicTYPE kind, bool isGlobal) : NyxDicClassElement(kind), _isGlobal(isGlobal) {}

  /// Checks the declaration once its references are resolved.
  virtual HRESULT CheckIntegrity() { return S_OK; }

  /// Whether the attribute is declared by a package, for classes to reuse.
  virtual unsigned char IsGlobal() const { return _isGlobal; }

  /// The inherited attribute that this one redefines, or null. The class sets it when it computes its full list.
  NyxDicGenericAttribute* getSpecializedAttribute() const { return _specializedAttribute.get(); }
  void setSpecializedAttribute(NyxDicGenericAttribute* inherited) { _specializedAttribute = inherited; }

  HRESULT FlushAll() override;

 protected:
  void setGlobal(bool isGlobal) { _isGlobal = isGlobal; }

 private:
  NyxDicLink<NyxDicGenericAttribute> _specializedAttribute;
  bool _isGlobal;
};
