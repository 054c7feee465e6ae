#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicClassElement.h"

/// An attribute whose value is not stored: an accessor computes it. It answers `WEMIDicVolatile`.
///
/// The dictionary knows three texts of it, and interprets none but the access mode. Its "ServerAccessor" is a property.
class NyxDicVolatile : public NyxDicClassElement {
  QAV_DECLARE_CLASS(NyxDicVolatile, NyxDicClassElement);

 public:
  NyxDicVolatile() : NyxDicClassElement(WEMDicVOLATILE) {}

  // What it declares. A null pointer gives `E_FAIL`.

  HRESULT GetAccessor(QAVUnicodeString* accessor) const;
  HRESULT SetAccessor(const QAVUnicodeString* accessor);
  HRESULT GetAccessMode(QAVUnicodeString* mode) const;
  HRESULT SetAccessMode(const QAVUnicodeString* mode);
  /// The name of a knowledge type, a class or a relation class.
  HRESULT GetTypeName(QAVUnicodeString* typeName) const;
  HRESULT SetTypeName(const QAVUnicodeString* typeName);
  /// None for any access mode but "ReadOnly" and "ReadWrite".
  WEMDicCUSTOUSERACCESS GetCustoUserAccess() const;

  /// The description for the knowledge library, which the caller deletes. A type name that is unknown gives an error
  /// line and null, but `S_OK`.
  HRESULT ProduceJyrAttribute(QAVAttributeInfos*& description) const;

  // Labels

  QAVUnicodeString GetNLSValue() const override;
  using NyxDicClassElement::GetNLSValue;

  // Reading and writing

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override { return writeCacheElement(writer, properties()); }

 private:
  struct Field {
    const char* tag;
    QAVUnicodeString NyxDicVolatile::*text;
  };
  /// In the order in which they are written.
  static const Field kFields[3];

  QAVUnicodeString _accessor;
  QAVUnicodeString _accessMode;
  QAVUnicodeString _typeName;
};
