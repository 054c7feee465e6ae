#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// One entry of a mask. Where it has no setting of its own, the masked attribute answers.
class WEMIDicUsingAttributeMask : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicUsingAttributeMask, WEMIDicElement, "{AF61D3A2-9B24-0000-0280-031109000000}");

  /// The attribute mask that the entry uses.
  virtual HRESULT GetTarget(WEMIDicAttributeMask** target) = 0;
  /// Sets the attribute mask that the entry uses.
  virtual HRESULT SetTarget(const WEMIDicAttributeMask* target) = 0;
  /// Gives the entry its own access mode; an unknown mode drops it, with E_FAIL.
  virtual HRESULT SetAccessMode(WEMDicACCESSMODE mode) = 0;
  /// Gives the entry its own mandatory flag.
  virtual HRESULT SetMandatory(unsigned char mandatory) = 0;
  /// Sets the entry's rank in the mask.
  virtual HRESULT SetOrder(int order) = 0;
  /// The entry's own access mode, else the attribute's.
  virtual HRESULT GetAccessMode(WEMDicACCESSMODE* mode) = 0;
  /// The values that are allowed.
  virtual HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) = 0;
  /// How the attribute keeps several values.
  virtual HRESULT GetCollectionType(WEMDicCOLLECTION* collection) = 0;
  /// The default value of the attribute mask.
  virtual HRESULT GetDefault(QAVUnicodeString& value, unsigned char translated) = 0;
  /// The values that the attribute mask suggests; E_FAIL without one.
  virtual HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) = 0;
  /// The attribute's least number of values.
  virtual HRESULT GetLower(int* lower) = 0;
  /// The attribute's physical magnitude.
  virtual HRESULT GetMagnitude(QAVUnicodeString* magnitude) = 0;
  /// The entry's own mandatory flag, else the attribute's.
  virtual HRESULT GetMandatory(unsigned char* mandatory) = 0;
  /// The attribute's greatest length of a value.
  virtual HRESULT GetMaxLength(int* length) = 0;
  /// Whether the attribute holds several values.
  virtual HRESULT GetMultiValuated(unsigned char* multiValuated) = 0;
  /// The entry's rank in the mask.
  virtual HRESULT GetOrder(int* order) = 0;
  /// The simple attribute that is masked.
  virtual HRESULT GetTargetSimple(WEMIDicSimple** simple) = 0;
  /// The attribute's primitive type; a string for an enumeration.
  virtual HRESULT GetType(WEMDicPRIMITIVEType* type) = 0;
  /// The attribute's greatest number of values.
  virtual HRESULT GetUpper(int* upper) = 0;
  /// Whether the attribute is shared with the extended enterprise.
  virtual HRESULT GetExtendedEnterprise(unsigned char* extended) = 0;
  /// The attribute's translated label.
  virtual HRESULT GetTargetElementNLSValue(QAVUnicodeString& label) = 0;
  /// The attribute's name.
  virtual HRESULT GetTargetElementName(QAVUnicodeString& name) = 0;
  /// "Class.Attribute", with the class that the mask is for.
  virtual QAVUnicodeString GetQualifiedAttributeName() = 0;
};

inline constexpr const IID& IID_WEMIDicUsingAttributeMask = WEMIDicUsingAttributeMask::interfaceId;
