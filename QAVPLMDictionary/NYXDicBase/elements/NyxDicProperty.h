#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A free name and value on an element or a package: a `Property` declaration, or an XML attribute that its owner does
/// not know.
class NyxDicProperty : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicProperty, NyxDicElement);

 public:
  /// The two properties under which a cache carries the enumeration of an attribute.
  static constexpr char kRangeAsEnumName[] = "RangeAsEnumName";
  static constexpr char kRangeAsEnumAuthorizedValues[] = "RangeAsEnumAuthorizedValues";

  NyxDicProperty() : NyxDicElement(WEMDicPROPERTY) {}

  const QAVUnicodeString& getValue() const { return _value; }
  void setValue(const QAVUnicodeString& value) { _value = value; }

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  /// Always an empty element, and no line in the label file.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

  /// Writes nothing for a property that its owner derives, or writes itself.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  bool isLeftOutOfCache() const;

  QAVUnicodeString _value;
};
