#pragma once

#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicMask.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicUsingAttributeMask.h"

/// What a caller holds for one entry of a mask: the mask and a position. It answers from the entry, its attribute mask
/// or the masked attribute.
///
/// It keeps the mask alive, but not the entry. Once the mask is removed the getters answer as for a blank entry, and
/// the setters fail.
class NyxDicUsingAttributeMaskExt final : public WEMIDicUsingAttributeMask {
  QAV_DECLARE_CLASS(NyxDicUsingAttributeMaskExt, WEMIDicUsingAttributeMask);

 public:
  NyxDicUsingAttributeMaskExt(NyxDicMask* mask, int position);

  /// The object as one of these; null when it is null or anything else.
  static NyxDicUsingAttributeMaskExt* from(const QAVBaseUnknown* object);

  NyxDicMask* mask() const { return _Mask.get(); }
  int position() const { return _position; }
  const NyxDicUsingAttributeMask& entry() const;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QAVBaseUnknown::QueryInterface;
  /// Whether the mask has been removed.
  bool IsNull() const override { return _Mask && _Mask->isNull(); }

  // As an element

  WEMDicTYPE Type() override { return WEMDicUSINGATTRIBUTEMASK; }
  HRESULT GetName(QAVString* name) const override;
  HRESULT GetPackage(WEMIDicPackage** package) override;
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override;
  HRESULT GetNLSValue(QAVUnicodeString& label) override { return GetTargetElementNLSValue(label); }
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values,
                           int full) const override;
  /// The fourth argument has no effect.
  HRESULT GetAllAttributes(QAVListValQAVUnicodeString& names, QAVListValQAVUnicodeString& values, int full, int) const {
    return GetAllAttributes(names, values, full);
  }
  /// An entry has no uuid: these two draw a new one at each call.
  HRESULT GetUuid(QAVDbBinary* uuid) const override;
  HRESULT GetURL(QAVDbBinary& url) override;

  // The entry

  HRESULT GetTarget(WEMIDicAttributeMask** target) override;
  HRESULT SetTarget(const WEMIDicAttributeMask* target) override;
  HRESULT setTarget(const NyxDicAttributeMask* target);
  HRESULT GetAccessMode(WEMDicACCESSMODE* mode) override;
  HRESULT SetAccessMode(WEMDicACCESSMODE mode) override;
  HRESULT GetMandatory(unsigned char* mandatory) override;
  HRESULT SetMandatory(unsigned char mandatory) override;
  HRESULT GetOrder(int* order) override;
  HRESULT SetOrder(int order) override;
  unsigned char IsVolatile() const { return entry().IsVolatile(); }

  // Its attribute mask

  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) override;
  HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) override;
  HRESULT GetDefault(QAVUnicodeString& value, unsigned char translated) override;
  unsigned char IsEnumeration() const;

  // The masked attribute. Only its name and label are known for a volatile one.

  HRESULT GetTargetSimple(WEMIDicSimple** simple) override;
  HRESULT GetTargetElementName(QAVUnicodeString& name) override;
  HRESULT GetTargetElementNLSValue(QAVUnicodeString& label) override;
  QAVUnicodeString GetQualifiedAttributeName() override;
  HRESULT GetType(WEMDicPRIMITIVEType* type) override;
  HRESULT GetCollectionType(WEMDicCOLLECTION* collection) override;
  HRESULT GetLower(int* lower) override;
  HRESULT GetUpper(int* upper) override;
  HRESULT GetMagnitude(QAVUnicodeString* magnitude) override;
  HRESULT GetMaxLength(int* length) override;
  HRESULT GetMultiValuated(unsigned char* multiValuated) override;
  HRESULT GetExtendedEnterprise(unsigned char* extended) override;

  // Declined

  HRESULT GetPackageName(QAVString*) override { return E_FAIL; }
  QAVUnicodeString GetPackageName() override { return "-NOT IMPLEMENTED-"; }
  HRESULT GetOwnedBy(WEMIDicElement_var&) const override { return E_FAIL; }
  HRESULT GetComment(WEMIDicComment**) override { return E_FAIL; }
  HRESULT GetOBRComment(WEMIDicOBRComment**) override { return E_FAIL; }
  HRESULT CreateComment(WEMIDicComment**) override { return E_FAIL; }
  HRESULT CreateOBRComment(WEMIDicOBRComment**) override { return E_FAIL; }

  HRESULT SetName(const QAVString*) override { return E_NOTIMPL; }
  HRESULT SetUuid(const QAVDbBinary*) override { return E_NOTIMPL; }
  HRESULT GetVisibility(WEMDicVISIBILITY*) override { return E_NOTIMPL; }
  HRESULT SetVisibility(WEMDicVISIBILITY) override { return E_NOTIMPL; }
  HRESULT GetAlias(QAVUnicodeString*) override { return E_NOTIMPL; }
  HRESULT SetAlias(const QAVUnicodeString*) override { return E_NOTIMPL; }
  HRESULT getPropertyValue(const QAVUnicodeString&, QAVUnicodeString&, unsigned char) const override {
    return E_NOTIMPL;
  }
  HRESULT getPropertyNamesAndValues(QAVListValQAVUnicodeString&, QAVListValQAVUnicodeString&,
                                    unsigned char) const override {
    return E_NOTIMPL;
  }

 private:
  /// Null when the mask does not have the entry, or no longer.
  NyxDicUsingAttributeMask* editEntry() { return _Mask ? _Mask->editUsingAttributeMask(_position) : nullptr; }
  QAVRef<NyxDicAttributeMask> attributeMask() const;

  /// These write an error line when they give null.
  QAVRef<NyxDicAttributeMask> VerboseGetTarget() const;
  NyxDicElement* VerboseMaskedElement() const;
  NyxDicAttribute* VerboseMaskedAttribute() const;

  template <class Value>
  HRESULT askAttribute(HRESULT (NyxDicAttribute::*get)(Value*) const, Value* value) const;

  QAVRef<NyxDicMask> _Mask;
  int _position;
};

/// The name of the entry, then the masked attribute in parentheses.
QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicUsingAttributeMaskExt& entry);
