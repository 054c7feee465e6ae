#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// The base of interfaces, services and parameter groups, whose export holds their members and not their properties.
class NyxDicServiceElement : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicServiceElement, NyxDicElement);

 public:
  using NyxDicElement::NyxDicElement;

  bool hasNestedDeclarations() const override;

  /// A member that fails does not fail the export.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

 protected:
  using Members = std::vector<const NyxDicObj*>;

  /// The children that stand inside the element in a package file, in order.
  virtual Members exportedMembers() const = 0;
};
