/*
 * Turns a declared text or a variant into the parameter that the knowledge library uses as the
 * default of a type. makeDefaultParameter sets up a maker over the source, defaultOfType picks the
 * method that suits the type, and that method reads the value, names the parameter and marks it
 * unset where needed. An empty optional means that the type has no default, an empty handle that
 * making one failed, and the two must stay apart up to the return code.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/DefaultParameter.h"

#include <optional>

#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/types/QAVIEnumere.h"
#include "platform/knowledge/types/QAVIParmDictionary.h"
#include "platform/knowledge/types/QAVIType.h"
#include "platform/knowledge/values/QAVIHwoParm.h"
#include "platform/knowledge/values/QAVIHwoParmFactory.h"
#include "platform/knowledge/values/QAVVariant.h"
#include "platform/system/QAVTime.h"

namespace {

/// Makes the default parameter of one type at a time. An empty handle is a failure.
class DefaultParameterMaker {
 public:
  explicit DefaultParameterMaker(const NyxDicDefaultSource& source) : _source(source) {}

  QAVIHwoParm_var list() const { return _factory->CreateList("DefaultListValue", _source.itemTypeName); }

  QAVIHwoParm_var text() const {
    const auto value = asText();
    return unsetUnless(value.has_value(), _factory->CreateString(nameFor(value), value.value_or("")));
  }

  QAVIHwoParm_var date() const {
    std::optional<long> seconds = numberIn<long>(_source.text);
    // The variant is read as a string and then converted, so both sources hold a count of seconds
    // in the form that Settime_t takes.
    if (!seconds) seconds = numberIn<long>(fromVariant<QAVUnicodeString>().value_or(""));
    QAVTime time;
    // A number that Settime_t refuses is a failure, unlike a text that is no number, which counts
    // as no value.
    if (seconds && !time.Settime_t(*seconds)) return nullptr;
    return unsetUnless(seconds.has_value(), _factory->CreateDate(nameFor(seconds), time));
  }

  QAVIHwoParm_var integer() const {
    const auto value = asNumber<int>();
    return finish(value, _factory->CreateInteger(nameFor(value), value.value_or(0)));
  }

  QAVIHwoParm_var real() const {
    const auto value = asNumber<double>();
    return finish(value, _factory->CreateReal(nameFor(value), value.value_or(0)));
  }

  QAVIHwoParm_var boolean() const {
    const auto value = _source.text.empty() ? fromVariant<bool>() : _source.text.Compare("TRUE") != 0;
    return finish(value, _factory->CreateBoolean(nameFor(value), value.value_or(false)));
  }

  QAVIHwoParm_var enumerated(const QAVIType_var& type) const {
    const QAVIEnumere_var values = type;
    if (!values) return nullptr;
    const auto value = asText();
    // Without a value the index 1 is passed, so that the parameter can be made before finish
    // decides whether to unset it.
    return finish(value, _factory->CreateEnumere(nameFor(value), type, value ? values->Find(*value) : 1));
  }

 private:
  template <class Value>
  static const char* nameFor(const std::optional<Value>& value) {
    return value ? "DefaultValue" : "DefaultUnsetValue";
  }

  static QAVIHwoParm_var unsetUnless(bool isSet, QAVIHwoParm_var parameter) {
    if (parameter && !isSet) parameter->Unset();
    return parameter;
  }

  // The name and the unset mark can differ: an integer with no value and isUnsetWithoutValue false
  // is called DefaultUnsetValue, yet stays set to 0.
  template <class Value>
  QAVIHwoParm_var finish(const std::optional<Value>& value, QAVIHwoParm_var parameter) const {
    const bool isSet = value.has_value() || !_source.isUnsetWithoutValue;
    return unsetUnless(isSet, std::move(parameter));
  }

  template <class Number>
  static std::optional<Number> numberIn(const QAVUnicodeString& text) {
    Number number = 0;
    return text.ConvertToNum(&number) ? std::optional(number) : std::nullopt;
  }

  template <class Value>
  std::optional<Value> fromVariant() const {
    Value value{};
    if (!_source.variant || FAILED(ConvertVariant(*_source.variant, value))) return std::nullopt;
    return value;
  }

  template <class Number>
  std::optional<Number> asNumber() const {
    // Text that does not convert falls through to the variant: "abc" with a variant of 5 gives 5.
    // In asText, by contrast, a text that is not empty wins outright.
    const auto number = numberIn<Number>(_source.text);
    return number ? number : fromVariant<Number>();
  }

  std::optional<QAVUnicodeString> asText() const {
    return _source.text.empty() ? fromVariant<QAVUnicodeString>() : _source.text;
  }

  // Only a reference, so the source must outlive the maker.
  const NyxDicDefaultSource& _source;
  const QAVIHwoParmFactory_var _factory = QAVHwoGlobalFunctions::GetVolatileFactory();
};

/// Nothing for a type that has no default.
std::optional<QAVIHwoParm_var> defaultOfType(const QAVIType_var& type, const DefaultParameterMaker& make) {
  const QAVIParmDictionary_var types = QAVHwoGlobalFunctions::GetParmDictionary();
  if (type == types->GetListType()) return make.list();
  if (type == types->GetStringType()) return make.text();
  if (type == types->GetDateType()) return make.date();
  if (type == types->GetIntegerType()) return make.integer();
  // Magnitudes and enumerations are families of types and are matched by descent; the others must
  // be the very type.
  if (type == types->GetRealType() || type->IsaSortOf(types->GetMagnitudeType())) return make.real();
  if (type == types->GetBooleanType()) return make.boolean();
  if (type->IsaSortOf(types->GetEnumereType())) return make.enumerated(type);
  return std::nullopt;
}

}  // namespace

HRESULT makeDefaultParameter(const QAVIType_var& type, const NyxDicDefaultSource& source, QAVIHwoParm_var& parameter) {
  if (!type) return E_INVALIDARG;
  const auto made = defaultOfType(type, DefaultParameterMaker(source));
  if (made && !*made) return E_FAIL;
  parameter = made.value_or(nullptr);
  return S_OK;
}
