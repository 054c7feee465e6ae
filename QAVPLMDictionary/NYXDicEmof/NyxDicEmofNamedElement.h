#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

/// An element of a behaviour file that has a name: its "Name", or else its "id".
class NyxDicEmofNamedElement : public NyxDicEmofElement {
  QAV_DECLARE_CLASS(NyxDicEmofNamedElement, NyxDicEmofElement);

 public:
  using NyxDicEmofElement::NyxDicEmofElement;

  NyxDicIdentificator getName() const override { return _Name; }
  /// What references call the element by.
  const NyxDicIdentificator& idOrName() const { return id().IsNull() ? _Name : id(); }
  void dump(QAVOmxTextStream& stream, unsigned indent) const override;

  using NyxDicEmofElement::addPropertyValue;
  HRESULT addPropertyValue(std::string_view name, std::string_view value) override;

 protected:
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  /// Name and id are mostly one text, which is written once. This adds the other of the two when it says more.
  static void addIfDifferent(NyxDicXMLAttributes& attributes, const char* name, const NyxDicIdentificator& value,
                             const NyxDicIdentificator& written);

 private:
  NyxDicIdentificator _Name;
};
