#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicEnum;

/// One value of an enumeration: a name and an integer.
class NyxDicEnumerator : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicEnumerator, NyxDicElement);

 public:
  static constexpr char kValueTag[] = "Value";

  NyxDicEnumerator() : NyxDicElement(WEMDicENUMERATOR) {}

  HRESULT acceptOwner(const NyxDicObj* owner) const override;
  NyxDicEnum* get_Enum() const;

  /// 0 until a value is set.
  int value() const { return _value.value_or(0); }
  bool hasValue() const { return _value.has_value(); }
  HRESULT GetValue(int* value) const;

  /// Also makes this the default of its enumeration when the value is the smallest. Without an enumeration the value
  /// is stored, and the result is `E_FAIL`.
  HRESULT SetValue(int value);

  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  std::optional<int> _value;
};
