/*
 * Turns one document with many environments into one small document for each, and passes these to
 * the loader. The members hold a single environment at a time: `beginEnvironment` forwards the
 * previous one before it takes the next name, and the list callbacks then fill in the packages.
 * The last environment has no successor to push it out, so `parse` forwards it at the end.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicZ9EnvironmentSplitter.h"

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLBuffer.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

namespace {

mqxml::Foreach::Callback takeListInto(QAVUnicodeString& list) {
  return [&list](mqxml::NyxDicSubXML& xml) {
    xml >> mqxml::Attribute("list", list);
    return list.empty() ? E_FAIL : S_OK;
  };
}

void writePackageList(NyxDicTagWriter& writer, std::string_view tag, std::string_view list) {
  writer.open(tag);
  writer.attribute("List", list);
  writer.close();
}

}  // namespace

HRESULT NyxDicZ9EnvironmentSplitter::parse(mqxml::NyxDicXML& xml) {
  xml >> mqxml::start("environments");
  xml >> mqxml::Foreach{"environment", [this](auto& environment) { return beginEnvironment(environment); }};
  xml >> mqxml::start("environment");
  xml >> mqxml::Foreach{"authoringPLMPackage", takeListInto(_authoring)};
  xml >> mqxml::Foreach{"usablePLMPackage", takeListInto(_usable)};
  xml >> mqxml::end >> mqxml::end;
  // After a failed parse the environment still held in the members is not forwarded.
  return FAILED(xml.parse(/*validate=*/false)) ? E_FAIL : forward();
}

HRESULT NyxDicZ9EnvironmentSplitter::beginEnvironment(mqxml::NyxDicSubXML& xml) {
  if (FAILED(forward())) return E_FAIL;
  // Without this reset, an environment that leaves out a list would inherit its predecessor's.
  _authoring = _usable = "";
  xml >> mqxml::Attribute("name", _name);
  return S_OK;
}

HRESULT NyxDicZ9EnvironmentSplitter::forward() {
  // Before the first environment no name is held, so there is nothing to send.
  if (_name.empty()) return S_OK;

  QAVUnicodeString description = R"(<?xml version="1.0"?>)";
  NyxDicTagWriter writer(description);
  writer.open("Environment");
  writer.attribute("Name", _name);
  writePackageList(writer, "AuthoringPLMPackage", _authoring);
  writePackageList(writer, "UsablePLMPackage", _usable);
  writer.close();

  mqxml::NyxDicXMLBuffer xml(description);
  return NYX_CRITICAL_MESSAGE(_loader.readEnvironnement(xml), "Error while reading " + _name);
}
