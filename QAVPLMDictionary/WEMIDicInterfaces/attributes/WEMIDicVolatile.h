#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// An attribute that is not stored: an accessor computes its value.
class WEMIDicVolatile : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicVolatile, WEMIDicElement, "{C6C282D3-59A3-0000-0280-030C35000000}");

  using WEMIDicElement::GetNLSTag;
  using WEMIDicElement::GetNLSValue;

  /// The name of the value's type.
  virtual HRESULT GetTypeName(QAVUnicodeString* name) = 0;
  /// The access mode as declared, such as "ReadOnly" or "ReadWrite".
  virtual HRESULT GetAccessMode(QAVUnicodeString* mode) = 0;
  /// The name of the accessor.
  virtual HRESULT GetAccessor(QAVUnicodeString* accessor) = 0;
  /// The access that a customer's code has; follows from the access mode.
  virtual WEMDicCUSTOUSERACCESS GetCustoUserAccess() const = 0;
  /// The key of the attribute's label as seen in the given class.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const = 0;
  /// The attribute's translated label as seen in the given class.
  virtual HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) = 0;
  /// Names the accessor.
  virtual HRESULT SetAccessor(const QAVUnicodeString* accessor) = 0;
  /// Sets the access mode.
  virtual HRESULT SetAccessMode(const QAVUnicodeString* mode) = 0;
  /// Names the value's type.
  virtual HRESULT SetTypeName(const QAVUnicodeString* name) = 0;
};

inline constexpr const IID& IID_WEMIDicVolatile = WEMIDicVolatile::interfaceId;
