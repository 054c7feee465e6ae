#pragma once

#include "QAVPLMDictionary/NYXDicBase/forwarders/elements/NyxDicElementForwarder.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/masks/WEMIDicAttributeMask.h"

/// Passes the operations of WEMIDicAttributeMask on to an implementation object.
template <class Interface, class Impl>
class NyxDicAttributeMaskForwarder : public NyxDicElementForwarder<Interface, Impl> {
 public:
  HRESULT GetTarget(WEMIDicElement** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT GetTarget(WEMIDicSimple** target) override { NYX_FORWARD(GetTarget(target)); }
  HRESULT SetTarget(const WEMIDicElement* target) override { NYX_FORWARD(SetTarget(target)); }
  HRESULT SetTarget(const WEMIDicSimple* target) override { NYX_FORWARD(SetTarget(target)); }
  HRESULT GetAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char translated) override {
    NYX_FORWARD(GetAuthorizedValues(values, translated));
  }
  HRESULT SetAuthorizedValue(const WEMIDicEnumerator* enumerator) override {
    NYX_FORWARD(SetAuthorizedValue(enumerator));
  }
  HRESULT SetAuthorizedValues(const QAVListValQAVUnicodeString& values) override {
    NYX_FORWARD(SetAuthorizedValues(values));
  }
  HRESULT GetAuthorizedValueEnum(WEMIDicEnum** enumeration) override {
    NYX_FORWARD(GetAuthorizedValueEnum(enumeration));
  }
  HRESULT GetHelpValues(QAVListValQAVUnicodeString& values) override { NYX_FORWARD(GetHelpValues(values)); }
  HRESULT GetHelpValueEnum(WEMIDicEnum** enumeration) override { NYX_FORWARD(GetHelpValueEnum(enumeration)); }
  HRESULT SetHelpValue(const WEMIDicEnumerator* enumerator) override { NYX_FORWARD(SetHelpValue(enumerator)); }
  HRESULT SetHelpValueEnum(const WEMIDicEnum* enumeration) override { NYX_FORWARD(SetHelpValueEnum(enumeration)); }
  HRESULT SetHelpValues(const QAVListValQAVUnicodeString& values) override { NYX_FORWARD(SetHelpValues(values)); }
  HRESULT GetDefaultValue(WEMIDicEnumerator** enumerator) override { NYX_FORWARD(GetDefaultValue(enumerator)); }
  HRESULT GetDefaultValue(QAVUnicodeString& value, int* index, unsigned char translated) override {
    NYX_FORWARD(GetDefaultValue(value, index, translated));
  }
  HRESULT SetDefaultValue(const WEMIDicEnumerator* enumerator) override { NYX_FORWARD(SetDefaultValue(enumerator)); }
  HRESULT SetDefaultValue(const QAVUnicodeString& value) override { NYX_FORWARD(SetDefaultValue(value)); }
  HRESULT SetValidValue(const WEMIDicEnumerator* enumerator) override { NYX_FORWARD(SetValidValue(enumerator)); }
  HRESULT GetValidValueTargets(QAVListPtrIUnknown* enumerators) override {
    NYX_FORWARD(GetValidValueTargets(enumerators));
  }
};
