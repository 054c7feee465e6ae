#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// What simple and relationship attributes have in common.
class WEMIDicAttribute : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicAttribute, WEMIDicElement, "{91D6CCA3-5646-0000-0280-030C2E000000}");

  /// Whether the attribute holds several values.
  virtual HRESULT GetMultiValuated(unsigned char* multiValuated) = 0;
  /// How several values are kept.
  virtual HRESULT GetCollectionType(WEMDicCOLLECTION* collection) = 0;
  /// The free text that SetDefault stored. For the default value see WEMIDicSimple::GetDefaultValue.
  virtual HRESULT GetDefault(QAVUnicodeString* text) = 0;
  /// The greatest length of a value; -1 when none is declared.
  virtual HRESULT GetMaxLength(int* length) = 0;
  /// Whether the platform itself maintains the attribute.
  virtual HRESULT IsSystemAttribute(unsigned char* isSystem) = 0;
  /// Who may see and change the attribute.
  virtual HRESULT GetProtection(WEMDicPROTECTION* protection) = 0;
  /// Whether end users see the attribute; E_FAIL without a protection.
  virtual HRESULT GetPLMVisibility(WEMDicPLMVISIBILITY* visibility) = 0;
  /// Which code may use the attribute; E_FAIL without a protection.
  virtual HRESULT GetPLMExposition(WEMDicPLMEXPOSITION* exposition) = 0;
  /// Whether a client may change the attribute; E_FAIL without a protection.
  virtual HRESULT GetPLMClientEditability(WEMDicPLMCLIENTEDITABILITY* editability) = 0;
  /// The level of exposure to business rules; L0 unless declared on an attribute that is not internal.
  virtual HRESULT GetOBRExposition(WEMDicOBREXPOSITION* exposition) = 0;
  /// Whether the attribute is part of its class's identifier set.
  virtual HRESULT GetBelongsToIdentifierSet(unsigned char* belongs) = 0;
  /// Sets the protection.
  virtual HRESULT SetProtection(WEMDicPROTECTION protection) = 0;
  /// Sets the level of exposure to business rules.
  virtual HRESULT SetOBRExposition(WEMDicOBREXPOSITION exposition) = 0;
  /// Sets the greatest length of a value.
  virtual HRESULT SetMaxLength(int length) = 0;
  /// Stores a free text, apart from the default value.
  virtual HRESULT SetDefault(const QAVUnicodeString* text) = 0;
  /// Lets the attribute hold several values, or one only.
  virtual HRESULT SetMultiValuated(unsigned char multiValuated) = 0;
  /// Says whether the attribute must have a value.
  virtual HRESULT SetMandatory(unsigned char mandatory) = 0;
  /// Says how several values are kept.
  virtual HRESULT SetCollectionType(WEMDicCOLLECTION collection) = 0;
  /// Says where the targets live; E_FAIL for an unknown scope.
  virtual HRESULT SetScope(WEMDicSCOPE scope) = 0;
  /// Adds a class to the attribute's scope.
  virtual HRESULT AddScope(const WEMIDicElement* element) = 0;
  /// Takes a class out of the attribute's scope.
  virtual HRESULT RemoveScope(const WEMIDicElement* element) = 0;
  /// The classes of the attribute's scope.
  virtual HRESULT GetScopes(QAVListPtrIUnknown* classes) = 0;
  /// Where the targets live.
  virtual HRESULT GetScope(WEMDicSCOPE* scope) = 0;
  /// Accepted and ignored: only masks carry an access mode.
  virtual HRESULT SetAccessMode(WEMDicACCESSMODE mode) = 0;
  /// Always read access.
  virtual HRESULT GetAccessMode(WEMDicACCESSMODE* mode) = 0;
  /// Sets the semantics from its text.
  virtual HRESULT SetSemantics(const QAVUnicodeString* semantics) = 0;
  /// Sets the semantics; E_FAIL for an unknown one.
  virtual HRESULT SetSemantics(WEMDicSEMANTICS semantics) = 0;
  /// The semantics as a text.
  virtual HRESULT GetSemantics(QAVUnicodeString* semantics) = 0;
  /// The semantics as WEMDicSEMANTICS codes.
  virtual HRESULT GetSemantics(QAVRawCollint& codes) = 0;
  /// Sets the least number of values.
  virtual HRESULT SetLower(int lower) = 0;
  /// The least number of values.
  virtual HRESULT GetLower(int* lower) = 0;
  /// Sets the greatest number of values.
  virtual HRESULT SetUpper(int upper) = 0;
  /// The greatest number of values; -1 for no limit.
  virtual HRESULT GetUpper(int* upper) = 0;
  /// The class that declares the attribute; E_FAIL when its owner is not a class.
  virtual HRESULT GetOrigin(WEMIDicClass** origin) = 0;
  /// Sets the primitive, enumeration or class that types the attribute.
  virtual HRESULT SetType(const WEMIDicElement* type) = 0;
  /// The primitive, enumeration or class that types the attribute.
  virtual HRESULT GetType(WEMIDicElement** type) = 0;
  /// Whether the attribute must have a value.
  virtual HRESULT GetMandatory(unsigned char* mandatory) = 0;
};

inline constexpr const IID& IID_WEMIDicAttribute = WEMIDicAttribute::interfaceId;
