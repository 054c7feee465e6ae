/*
 * Turns parsed XML into calls on the dictionary. The read methods first attach callbacks to
 * elements, and `xml.parse` then runs them, so nothing is loaded or registered before that call.
 * For an environment, the name is kept in `_environmentName`, where the list callbacks find it
 * when they register packages. Environment lists and package lists both load through `load`, which
 * checks the name first.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDictionaryLoader.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXML.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

HRESULT NyxDictionaryLoader::readEnvironnement(mqxml::NyxDicXML& xml) {
  const auto readName = [this](mqxml::NyxDicSubXML& root) {
    root >> mqxml::Attribute("name", _environmentName);
    return S_OK;
  };
  xml >> mqxml::Foreach{"environment", readName};
  xml >> mqxml::start("environment");
  xml >> mqxml::Foreach{"authoringPLMPackage", [this](auto& list) { return readAuthoring(list); }};
  xml >> mqxml::Foreach{"usablePLMPackage", [this](auto& list) { return readUsable(list); }};
  xml >> mqxml::end;

  if (FAILED(NyxDicTracer::success(NYX_HERE, xml.parse(/*validate=*/false), "xml.parse()", ""))) return E_FAIL;
  // Reached only after the whole description was parsed, so a failed one is not completed.
  _dictionary.complete(_environmentName);
  return S_OK;
}

HRESULT NyxDictionaryLoader::readAuthoring(mqxml::NyxDicSubXML& xml) {
  return readList(xml, &NyxDictionary::addAuthoring);
}

HRESULT NyxDictionaryLoader::readUsable(mqxml::NyxDicSubXML& xml) { return readList(xml, &NyxDictionary::addUsable); }

HRESULT NyxDictionaryLoader::readList(mqxml::NyxDicSubXML& xml, Registration addToEnvironment) {
  QAVUnicodeString list;
  xml >> mqxml::Attribute("list", list);
  // For "Products BikeShop", Products is loaded and registered before BikeShop is tried. If
  // BikeShop fails to load, Products stays registered and the rest of the list is dropped. With
  // incremental loading the names are registered without a load.
  for (const QAVUnicodeString& package : mq::string_algo::split(list, " ")) {
    if (!_dictionary.isIncrementalLoading() && FAILED(load(package))) {
      return NyxDicTracer::success(NYX_HERE, E_FAIL, "dictionary_.LoadPackage( package )",
                                   "Could not load package '" + package + "' referenced in environment '" +
                                       _environmentName + "' in file '" + xml.fileLocation() + "'");
    }
    (_dictionary.*addToEnvironment)(_environmentName, package);
  }
  return S_OK;
}

HRESULT NyxDictionaryLoader::readKernel(mqxml::NyxDicXML& xml) {
  // The same callback is attached under each of the three roots, so one method reads all three
  // kinds of list.
  const mqxml::Foreach packages{"package", [this](auto& package) { return readPackage(package); }};
  for (const char* root : {"kernel", "specialization", "deployment"})
    xml >> mqxml::start(root) >> packages >> mqxml::end;

  const HRESULT rc = xml.parse(/*validate=*/false);
  if (FAILED(rc)) NYX_ERROR("(NyxDicXML) xml.parse() failed !");
  return rc;
}

HRESULT NyxDictionaryLoader::readPackage(mqxml::NyxDicSubXML& xml) {
  QAVUnicodeString name;
  xml >> mqxml::Attribute("name", name);
  const HRESULT rc = load(name);
  if (FAILED(rc)) NYX_ERROR("NyxDictionary::LoadPackage('" << name << "') failed !");
  return rc;
}

/// The name comes from a file or a server, and must not lead out of the search directories.
HRESULT NyxDictionaryLoader::load(const QAVUnicodeString& packageName) {
  return isSafeFileNamePart(packageName) ? _dictionary.LoadPackage(packageName) : E_FAIL;
}
