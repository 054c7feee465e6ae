#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// A column of a `NyxDicFlatTable`. It answers `WEMIDicColumn`.
class NyxDicColumn : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicColumn, NyxDicElement);

 public:
  /// The codes are those of the primitive types, and one more.
  enum ValueType {
    Untyped = 0,
    Boolean = 1,
    Integer = 2,
    Double = 3,
    String = 4,
    Date = 6,
    Clob = 11,
    Identifier = 12
  };
  enum Indexing { None, Unique, NotUnique };

  NyxDicColumn() : NyxDicElement(WEMDicCOLUMN) {}

  /// A refused value leaves the former one. An attribute that then has no value gives an error line, but no failure.
  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  /// Gives the column's own XML attributes, which the virtual form does not know. With `report` an empty value is an
  /// error.
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value, unsigned char report) const;
  using NyxDicElement::getAttribute;
  /// Name and uuid only.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

 private:
  HRESULT readTag(std::string_view tag, std::string_view value);
  HRESULT readMaxLength(std::string_view value);
  HRESULT spellTag(const QAVUnicodeString& tag, QAVUnicodeString& value) const;

  ValueType _type = Untyped;
  int _maxLength = -1;  ///< Positive once it is declared.
  QAVUnicodeString _defaultValue;
  QAVUnicodeString _defaultSelectColumn;
  QAVUnicodeString _defaultSelectable;
  bool _isNullAllowed = true;
  Indexing _indexing = None;
};
