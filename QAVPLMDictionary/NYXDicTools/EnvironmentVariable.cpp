#include "QAVPLMDictionary/NYXDicTools/EnvironmentVariable.h"

#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

EnvironmentVariable::EnvironmentVariable(const QAVUnicodeString& name) : _name(name) {
  using namespace mq::string_algo;
  _value = trim(remove(remove(variableValue(name.c_str()), "\""), "'"));
}

bool EnvironmentVariable::contains(std::string_view text) const { return mq::string_algo::contains(_value, text); }

NyxDicStrings EnvironmentVariable::split(std::string_view separator) const {
  return mq::string_algo::split(_value, separator);
}

NyxDicStrings EnvironmentVariable::split(std::string_view separator1, std::string_view separator2) const {
  return mq::string_algo::split(_value, separator1, separator2);
}

QAVUnicodeString EnvironmentVariable::toPath() const {
  using mq::string_algo::removeTrailing;
  return removeTrailing(removeTrailing(_value, '\\'), '/');
}

void EnvironmentVariable::serialize(QAVOmxTextStream& stream) const {
  stream << "EnvironmentVariable[" << _name << "='" << _value << "']";
}
