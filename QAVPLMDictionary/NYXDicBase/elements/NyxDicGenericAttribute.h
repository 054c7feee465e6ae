#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicClassElement.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

/// What stands in the attribute list of a class: an attribute that it declares, or a global one that it reuses.
class NyxDicGenericAttribute : public NyxDicClassElement {
  QAV_DECLARE_CLASS(NyxDicGenericAttribute, NyxDicClassElement);

 public:
  NyxDicGenericAttribute(WEMDicTYPE kind, bool isGlobal) : NyxDicClassElement(kind), _isGlobal(isGlobal) {}

  /// Whether the attribute is declared by a package, for classes to reuse.
  virtual unsigned char IsGlobal() const { return _isGlobal; }

  /// The inherited attribute that this one redefines, or null. The class sets it when it computes its full list.
  NyxDicGenericAttribute* getSpecializedAttribute() const;
  void setSpecializedAttribute(NyxDicGenericAttribute* inherited);

  HRESULT FlushAll() override;

  /// The plain setter: the lists that know the attribute keep its old name.
  HRESULT setName(const NyxDicIdentificator& name) override;
  /// Whether any attribute of the process has been given a name by `setName` since its creation. Until one is, every
  /// list of attributes files each under its own name, so a walk of a list need not read the attributes for them.
  static bool isAnyRenamed() { return _isAnyRenamed; }

 protected:
  /// The fields that few attributes use, in the element's block of rare fields. A kind with rare fields of its own
  /// derives its block from this one and makes it in `makeDetails`.
  struct Details : KindDetails {
    NyxDicLink<NyxDicGenericAttribute> _specializedAttribute;
  };
  virtual std::unique_ptr<Details> makeDetails() const { return std::make_unique<Details>(); }

  void setGlobal(bool isGlobal) { _isGlobal = isGlobal; }

 private:
  /// Null while the attribute has no block of its own.
  Details* genericDetails() const { return static_cast<Details*>(kindDetails()); }

  static inline bool _isAnyRenamed = false;

  bool _isGlobal;
};
