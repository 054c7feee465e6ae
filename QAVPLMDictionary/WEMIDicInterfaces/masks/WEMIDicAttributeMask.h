#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Narrows the values of one attribute, and can give it another default, for the masks that use it.
class WEMIDicAttributeMask : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicAttributeMask, WEMIDicElement, "{AF1CBCF9-B1B6-0000-0280-031109000000}");

  /// The simple or volatile attribute that is masked.
  virtual HRESULT GetTarget(WEMIDicElement** target) = 0;
  /// The same, when it is a simple attribute.
  virtual HRESULT GetTarget(WEMIDicSimple** target) = 0;
  /// Sets the attribute that is masked.
  virtual HRESULT SetTarget(const WEMIDicElement* target) = 0;
  /// The same, for a simple attribute.
  virtual HRESULT SetTarget(const WEMIDicSimple* target) = 0;
  /// The values that the mask allows.
  virtual HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) = 0;
  /// Deprecated, and fails: use SetAuthorizedValues.
  virtual HRESULT SetAuthorizedValue(const WEMIDicEnumerator* enumerator) = 0;
  /// Sets the values that the mask allows.
  virtual HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) = 0;
  /// The enumeration that holds the allowed values. Deprecated: prefer GetAuthorizedValues.
  virtual HRESULT GetAuthorizedValueEnum(WEMIDicEnum** enumeration) = 0;
  /// The values that the mask suggests.
  virtual HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) = 0;
  /// The enumeration that holds the suggested values.
  virtual HRESULT GetHelpValueEnum(WEMIDicEnum** enumeration) = 0;
  /// Adds a suggested value.
  virtual HRESULT SetHelpValue(const WEMIDicEnumerator* enumerator) = 0;
  /// Takes the suggested values from an enumeration.
  virtual HRESULT SetHelpValueEnum(const WEMIDicEnum* enumeration) = 0;
  /// Sets the suggested values.
  virtual HRESULT SetHelpValues(const QAVListValQAVUnicodeString& values) = 0;
  /// The default enumerator; E_FAIL when there is none.
  virtual HRESULT GetDefaultValue(WEMIDicEnumerator** enumerator) = 0;
  /// The default value; S_FALSE when there is none.
  virtual HRESULT GetDefaultValue(QAVUnicodeString& value, int* index, unsigned char translated) = 0;
  /// Makes an enumerator the default value.
  virtual HRESULT SetDefaultValue(const WEMIDicEnumerator* enumerator) = 0;
  /// Sets the default value.
  virtual HRESULT SetDefaultValue(const QAVUnicodeString& value) = 0;
  /// Adds a suggested value; fails for an attribute that an enumeration types.
  virtual HRESULT SetValidValue(const WEMIDicEnumerator* enumerator) = 0;
  /// Replaces the list's content with the enumerators that are valid values.
  virtual HRESULT GetValidValueTargets(QAVListPtrIUnknown* enumerators) = 0;
};

inline constexpr const IID& IID_WEMIDicAttributeMask = WEMIDicAttributeMask::interfaceId;
