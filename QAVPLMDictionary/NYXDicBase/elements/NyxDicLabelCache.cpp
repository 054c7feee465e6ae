#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelCache.h"

#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

const QAVUnicodeString* NyxDicLabelCache::find(const NyxDicEmofObject& context) const {
  const auto* entry = _contexts.find(context.sequenceNumber());
  if (!entry) return nullptr;
  const std::size_t number = entry->value.labelNumber;
  return number == kDeclaredLabel ? &*_NLSValue : &_overloadedLabels.at(number - 1).key;
}

void NyxDicLabelCache::add(const NyxDicEmofObject& context, const QAVUnicodeString& label) {
  _contexts.insert({context.sequenceNumber(), {context.getName(), numberOf(label)}});
}

std::size_t NyxDicLabelCache::numberOf(const QAVUnicodeString& label) {
  if (_NLSValue && *_NLSValue == label) return kDeclaredLabel;
  _overloadedLabels.insert({label, _overloadedLabels.size() + 1});
  return _overloadedLabels.find(label)->value;
}

void NyxDicLabelCache::dump(const QAVUnicodeString& memberTag) const {
  constexpr char kRule[] = "----------------------------";
  const QAVUnicodeString declared = _NLSValue && _NLSValue->empty() ? "$" : _NLSValue.value_or("");
  QAVListValQAVUnicodeString overloaded;
  for (const auto& label : _overloadedLabels) overloaded.Append(label.key);

  NYX_TRACE(0, kRule);
  NYX_TRACE(0, "this='" << memberTag << "', _NLSValue='" << declared << "'");
  NYX_TRACE(0, "_NLSValue_OverloadedValueList[" << overloaded.Size() << "]='" << concatNameList(overloaded) << "'");
  for (std::size_t i = 0; i < _contexts.size(); ++i) {
    const Context& context = _contexts.at(i).value;
    NYX_TRACE(
        0, "[" << i + 1 << "/" << _contexts.size() << "] - " << context.labelNumber << " - '" << context.name << "'");
  }
  NYX_TRACE(0, kRule);
}
