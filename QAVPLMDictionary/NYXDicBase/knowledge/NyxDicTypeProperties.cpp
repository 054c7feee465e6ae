#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypeProperties.h"

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "platform/knowledge/QAVGlobalFunctions.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"
#include "platform/knowledge/values/QAVIHwoParm.h"
#include "platform/knowledge/values/QAVIHwoParmFactory.h"

namespace {

/// The value of a name that is known to have none. A property that is declared with it reads as absent too.
constexpr char kAbsentProperty[] = "-1";

}  // namespace

void NyxDicTypeProperties::gather(std::span<NyxDicGenericClass* const> classes) {
  for (const NyxDicGenericClass* owner : classes) {
    QAVListValQAVUnicodeString names;
    QAVListValQAVUnicodeString values;
    owner->getPropertyNamesAndValues(names, values, false);
    for (int i = 1; i <= names.Size(); ++i) {
      // It is the value that is compared with the key: a property named "ManipulationUnit" is published.
      if (!names[i].empty() && values[i] != QAVHwoPropertiesKeysPrivate::ManipulationUnit) set(names[i], values[i]);
    }
  }
}

HRESULT NyxDicTypeProperties::find(const QAVUnicodeString& name, QAVUnicodeString& value) const {
  const auto* entry = _jyrProperties.find(name);
  const bool hasValue = entry && entry->value != kAbsentProperty;
  value.assign(hasValue ? entry->value.view() : "");
  return hasValue ? S_OK : S_FALSE;
}

HRESULT NyxDicTypeProperties::set(const QAVUnicodeString& name, const QAVUnicodeString& value) {
  if (_jyrProperties.insert({name, value})) return S_OK;
  QAVUnicodeString& kept = _jyrProperties.find(name)->value;
  if (kept != kAbsentProperty) return S_FALSE;
  kept = value;
  return S_OK;
}

void NyxDicTypeProperties::markAbsent(const QAVUnicodeString& name) { _jyrProperties.insert({name, kAbsentProperty}); }

QAVListValQAVBaseUnknown_var NyxDicTypeProperties::asParameters() const {
  const QAVIHwoParmFactory_var factory = QAVHwoGlobalFunctions::GetVolatileFactory();
  QAVListValQAVBaseUnknown_var parameters;
  for (const auto& [name, value] : _jyrProperties) {
    if (value != kAbsentProperty) parameters.push_back(factory->CreateString(name, value));
  }
  return parameters;
}
