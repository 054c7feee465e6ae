#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/attributes/WEMIDicAttribute.h"

/// An attribute that holds values of a primitive type or of an enumeration.
class WEMIDicSimple : public WEMIDicAttribute {
  QAV_DECLARE_INTERFACE(WEMIDicSimple, WEMIDicAttribute, "{8A7E6125-641D-0000-0280-030BF0000000}");

  using WEMIDicElement::GetNLSTag;
  using WEMIDicElement::GetNLSValue;

  /// The type of the values.
  virtual WEMDicPRIMITIVEType GetPrimitiveType() = 0;
  /// The values that the attribute may take.
  virtual HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) = 0;
  /// The physical magnitude of a numeric attribute.
  virtual HRESULT GetMagnitude(QAVUnicodeString* magnitude) = 0;
  /// Whether a change of the attribute counts as a change of its object.
  virtual HRESULT GetPLMImpacting(unsigned char* impacting) = 0;
  /// Whether an enumeration types the attribute.
  virtual HRESULT IsEnumeration(unsigned char* isEnumeration) = 0;
  /// The default value; `index` may be null.
  virtual HRESULT GetDefaultValue(QAVUnicodeString& value, int* index) = 0;
  /// Whether the attribute has a default value.
  virtual unsigned char HasDefaultValue() = 0;
  /// Whether the attribute is shared with the extended enterprise.
  virtual unsigned char IsExtendedEnterprise() = 0;
  /// The opposite of IsExtendedEnterprise.
  virtual unsigned char IsCollaborativeDesign() = 0;
  /// S_OK when a new version starts with the reset value, else S_FALSE.
  virtual HRESULT IsResetOnNewVersion() = 0;
  /// S_OK when a clone starts with the reset value, else S_FALSE.
  virtual HRESULT IsResetOnCloning() = 0;
  /// The key of the attribute's label as seen in the given class.
  virtual HRESULT GetNLSTag(QAVUnicodeString& tag, const WEMIDicGenericClass* context) const = 0;
  /// The attribute's translated label as seen in the given class.
  virtual HRESULT GetNLSValue(QAVUnicodeString& label, const WEMIDicGenericClass* context) = 0;
  /// The range that restricts the values.
  virtual HRESULT GetRange(WEMIDicRange** range) = 0;
  /// Whether searches offer the attribute as a facet.
  virtual unsigned char IsFaceted() const = 0;
  /// The access that a customer's code has.
  virtual WEMDicCUSTOUSERACCESS GetCustoUserAccess() = 0;
  /// Whether the attribute can be set only once, and when.
  virtual WEMDicSETONLYONCE GetSetOnlyOnceStatus() = 0;
  /// Whether a package owns the attribute, for classes to reuse.
  virtual unsigned char IsGlobal() const = 0;
  /// The name in database statements: "Owner.Name", or the bare name of a global attribute.
  virtual QAVUnicodeString AttributeNameForDML() = 0;
  /// The same for the query language, which also leaves out an IRPC owner.
  virtual QAVUnicodeString AttributeNameForDML_PLMQL() = 0;
  /// Restricts the attribute to these values.
  virtual HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) = 0;
  /// Shares the attribute with the extended enterprise; for core packages only.
  virtual HRESULT SetExtendedEnterprise(unsigned char extended) = 0;
  /// Says whether a change of the attribute counts as a change of its object.
  virtual HRESULT SetPLMImpacting(unsigned char impacting) = 0;
  /// Sets the default value.
  virtual HRESULT SetDefaultValue(const QAVUnicodeString& value) = 0;
  /// Makes an enumerator the default value.
  virtual HRESULT SetDefaultValueEnumerator(const WEMIDicEnumerator* enumerator) = 0;
  /// Types the attribute with a primitive.
  virtual HRESULT SetPrimitive(const WEMIDicPrimitive* primitive) = 0;
  /// The primitive that types the attribute.
  virtual HRESULT GetPrimitive(WEMIDicPrimitive** primitive) = 0;
  /// The value that a clone or a new version starts with.
  virtual HRESULT GetResetValue(QAVUnicodeString& value) = 0;
  /// Whether the attribute has a reset value.
  virtual unsigned char HasResetValue() = 0;
  /// Whether a text value may have several lines.
  virtual unsigned char IsMultiLine() const = 0;
  /// Whether a value is kept in the form in which it was given.
  virtual unsigned char IsKeepFormat() const = 0;
  /// Whether the attribute takes its type's default when it declares none.
  virtual unsigned char HasDefaultDefault() const = 0;
};

inline constexpr const IID& IID_WEMIDicSimple = WEMIDicSimple::interfaceId;
