#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicAttributeMask.h"

/// Passes the operations of WEMIDicAttributeMask on to an implementation object.
template <class Interface, class Impl>
class NyxDicAttributeMaskForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTarget(WEMIDicElement** target) override { return this->impl().GetTarget(target); }
  HRESULT GetTarget(WEMIDicSimple** target) override { return this->impl().GetTarget(target); }
  HRESULT SetTarget(const WEMIDicElement* target) override { return this->impl().SetTarget(target); }
  HRESULT SetTarget(const WEMIDicSimple* target) override { return this->impl().SetTarget(target); }
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) override {
    return this->impl().GetAuthorizedValues(values, translated);
  }
  HRESULT SetAuthorizedValue(const WEMIDicEnumerator* enumerator) override {
    return this->impl().SetAuthorizedValue(enumerator);
  }
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) override {
    return this->impl().SetAuthorizedValues(values);
  }
  HRESULT GetAuthorizedValueEnum(WEMIDicEnum** enumeration) override {
    return this->impl().GetAuthorizedValueEnum(enumeration);
  }
  HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) override { return this->impl().GetHelpValues(values); }
  HRESULT GetHelpValueEnum(WEMIDicEnum** enumeration) override { return this->impl().GetHelpValueEnum(enumeration); }
  HRESULT SetHelpValue(const WEMIDicEnumerator* enumerator) override { return this->impl().SetHelpValue(enumerator); }
  HRESULT SetHelpValueEnum(const WEMIDicEnum* enumeration) override {
    return this->impl().SetHelpValueEnum(enumeration);
  }
  HRESULT SetHelpValues(const QAVListValQAVUnicodeString& values) override {
    return this->impl().SetHelpValues(values);
  }
  HRESULT GetDefaultValue(WEMIDicEnumerator** enumerator) override { return this->impl().GetDefaultValue(enumerator); }
  HRESULT GetDefaultValue(QAVUnicodeString& value, int* index, unsigned char translated) override {
    return this->impl().GetDefaultValue(value, index, translated);
  }
  HRESULT SetDefaultValue(const WEMIDicEnumerator* enumerator) override {
    return this->impl().SetDefaultValue(enumerator);
  }
  HRESULT SetDefaultValue(const QAVUnicodeString& value) override { return this->impl().SetDefaultValue(value); }
  HRESULT SetValidValue(const WEMIDicEnumerator* enumerator) override { return this->impl().SetValidValue(enumerator); }
  HRESULT GetValidValueTargets(QAVListPtrIUnknown* enumerators) override {
    return this->impl().GetValidValueTargets(enumerators);
  }
};
