#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"

class NyxDicGenericAttribute;
class NyxDicPrimitive;

/// A type of a package whose values are a closed list of enumerators. It answers `WEMIDicEnum`.
///
/// Simple attributes of any package take it as their type, and are known to it as its users.
class NyxDicEnum : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicEnum, NyxDicElement);

 public:
  NyxDicEnum() : NyxDicElement(WEMDicENUM) {}

  // Enumerators

  /// In order of creation.
  NyxHashList::Range<NyxDicEnumerator> enumerators() const { return _enumerators.as<NyxDicEnumerator>(); }

  /// Null when there is none.
  NyxDicEnumerator* getEnumerator(std::string_view name) const { return _enumerators.find<NyxDicEnumerator>(name); }

  /// The first enumerator of that value; null when there is none.
  NyxDicEnumerator* findEnumeratorByValue(int value) const;

  /// `E_FAIL` and null when the name or the uuid is taken.
  HRESULT createEnumerator(const QAVString* name, const QAVDbBinary* uuid, NyxDicEnumerator*& enumerator);
  HRESULT CreateEnumerator(const QAVString* name, const QAVDbBinary* uuid, WEMIDicEnumerator** enumerator);
  HRESULT CreateEnumValue(const QAVString* name, int value);

  /// Withdrawn: always fails.
  HRESULT CreateEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator);

  /// `E_FAIL` when there is none of that name.
  HRESULT GetEnumerator(const QAVString* name, WEMIDicEnumerator** enumerator) const;
  HRESULT GetEnumValue(const QAVString* name, int* value) const;

  /// These append. Only `GetEnumerators` fails when there is no enumerator.
  HRESULT getEnumerators(QAVListPtrNyxDicObj& enumerators) const;
  HRESULT GetEnumerators(QAVListPtrIUnknown* enumerators) const;
  HRESULT GetEnumValues(QAVListValQAVString* names) const;

  /// Takes the enumerator off the list; `S_FALSE` when there is none. It stays registered as long as the enumeration.
  HRESULT RemoveEnumerator(const QAVString* name);
  HRESULT RemoveEnumValue(const QAVString* name) { return RemoveEnumerator(name); }

  // The default: the enumerator that was given the smallest value, the earliest among equals

  /// `S_FALSE` and null when there is none.
  HRESULT getDefaultEnumerator(NyxDicEnumerator*& enumerator) const;
  HRESULT setDefaultEnumerator(const NyxDicEnumerator* enumerator);

  /// The name of the default; `E_FAIL` when there is none.
  HRESULT GetDefaultValue(QAVUnicodeString& name) const;

  // The names as a list of values. It is fixed the first time it is asked for with an enumerator in it: callers keep
  // positions in it.

  /// Also fills `labels`, when it is given, as `GetNLSValues` does.
  const QAVListValQAVUnicodeString& Values(QAVListValQAVUnicodeString* labels = nullptr) const;
  HRESULT GetValues(QAVListValQAVUnicodeString& names) const;

  /// The position of a name, counted from 1. An absent one gives 0, and `S_FALSE`.
  int Find(const QAVUnicodeString& name) const;
  HRESULT IndexOf(const QAVUnicodeString& name, int& position) const;

  /// Replaces the list by the labels of the enumerators as they are now.
  HRESULT GetNLSValues(QAVListValQAVUnicodeString& labels) const;

  /// The position of a label, counted from 1; `E_FAIL` when it is absent.
  HRESULT IndexOfNLS(const QAVUnicodeString& label, int& position) const;

  /// Neither is provided.
  HRESULT SetValues(const QAVListValQAVUnicodeString&) { return E_FAIL; }
  HRESULT SetNLSValues(const QAVListValQAVUnicodeString&) { return E_FAIL; }

  // As a type of the knowledge library

  /// Publishes it, exposed or not. `Values` does so for an exposed one when it fixes its list.
  HRESULT ProjectInJYRDico() const;
  /// The library's enumeration type.
  QAVIType* SuperType() override;
  unsigned char IsaSortOf(const QAVIType_var& type) override;

  /// An enumeration has no attributes.
  HRESULT List(QAVListValQAVAttributeInfos*, unsigned char) const { return S_OK; }
  HRESULT FindByName(const QAVUnicodeString& name, QAVAttributeInfos*& found) const;
  HRESULT FindByNLSName(const QAVUnicodeString& label, QAVAttributeInfos*& found) const {
    return FindByName(label, found);
  }

  // The underlying type: "String" unless another is set

  /// Null, and `S_FALSE`, only for an enumeration that is in no dictionary.
  NyxDicPrimitive* getPrimitive() const;
  HRESULT GetPrimitive(WEMIDicPrimitive** primitive) const;
  HRESULT SetPrimitive(const WEMIDicPrimitive* primitive);

  // Users and exposition

  /// `S_FALSE` when the attribute is a user already.
  HRESULT addUsedByAttribute(NyxDicGenericAttribute* attribute);
  void removeUsedByAttribute(NyxDicGenericAttribute* attribute);

  HRESULT GetCustomerExposition(WEMDicCUSTOMEREXPOSITION& exposition) const;
  HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition);

  /// An enumeration that declares no exposition is exposed when one of its users is.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& isExposed) const override;

  // Reading, writing and removal

  HRESULT setAttribute(std::string_view tag, std::string_view value) override;
  HRESULT getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const override;
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;

  /// Writes nothing in most packages: each user carries the enumeration into the cache as a range.
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

  /// The line of the enumeration in the metadata index.
  QAVUnicodeString getIndexData() const;

  HRESULT FlushAll() override;

 protected:
  void collectChildLists(Lists& lists) override;

 private:
  friend NyxDicEnumerator;

  /// Makes the enumerator the default when it is listed and its value is below the default's.
  void proposeAsDefault(NyxDicEnumerator& enumerator);

  HRESULT readAttribute(std::string_view tag, std::string_view value);
  HRESULT setPrimitive(NyxDicPrimitive* primitive);
  NyxDicPrimitive* findPrimitive(WEMDicPRIMITIVEType code) const;

  NyxHashList _enumerators;
  std::vector<NyxDicEnumerator*> _unlistedEnumerators;
  NyxDicLink<NyxDicEnumerator> _defaultEnumerator;
  NyxDicLink<NyxDicPrimitive> _Primitive;
  NyxOrderedSet<NyxDicLink<NyxDicGenericAttribute>> _users;
  mutable QAVListValQAVUnicodeString _values;
  WEMDicCUSTOMEREXPOSITION _CustomerExposition = WEMDicCUSTOMEREXPOSITION_UNDEF;
};
