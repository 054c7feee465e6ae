/*
 * Reads package files one after another with a single SAX reader, whose events go to the handler.
 * In build-time mode each file first has its namespace read and checked, its schema preloaded if
 * this object has not done so yet, and validation switched on or off; in the other mode it goes
 * straight to the parse. open() must have succeeded before read(), which uses the factory and the
 * reader made there.
 */
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicPackageFileReader.h"

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"
#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLUtils.h"

namespace {

/// The namespaces that a package may have in build-time mode. Any piece of this text passes.
constexpr std::string_view kAcceptedNamespaces =
    "RODIvoviriradOzuvoru;PLMDictionaryTop;PLMDictionaryCusto;PLMDictionaryResources;VEVUrizozivadEzev;"
    "PLMDictionaryAbstract;PLMDictionaryCustoWM5;PLMDictionaryDeployment";

/// A namespace that begins like this passes too.
constexpr std::string_view kTestNamespacePrefix = "NYXDIC_TST_";

/// An error line, followed by what the platform knows of its failure.
HRESULT platformFailure(const QAVUnicodeString& message) {
  NYX_ERROR(message);
  printLastQAVError(E_FAIL);
  return E_FAIL;
}

/// The namespace names the schema's file, so it must not lead out of the search directories.
bool isAcceptedNamespace(std::string_view urn) {
  // The prefix spares a test namespace the list, but not the check of the name as part of a file
  // name.
  return isSafeFileNamePart(urn) &&
         (kAcceptedNamespaces.find(urn) != urn.npos || urn.starts_with(kTestNamespacePrefix));
}

}  // namespace

NyxDicPackageFileReader::NyxDicPackageFileReader(NyxDicXMLSAX2Handler& handler, bool buildTimeMode,
                                                 SchemaFinder findSchema)
    : _handler(handler), _buildTimeMode(buildTimeMode), _findSchema(std::move(findSchema)) {}

// In build-time mode validation starts switched on, and prepareValidation then sets it anew for
// each file.
HRESULT NyxDicPackageFileReader::open() { return _parser.open(_handler, _buildTimeMode, platformFailure); }

HRESULT NyxDicPackageFileReader::read(const NyxDicFileName& file, const QAVUnicodeString& path) {
  NyxDictionary& dictionary = _handler.dictionary();
  NYX_TRACE(logLevelOf(file.name), "Loading metadata [" << file.text() << "] from '" << path << "'");
  dictionary.AddAbendInfo("Processing '" + file.name + "' from '" + path + "'", /*persistent=*/false);
  // The handler's callbacks run inside Parse, so it must know the current file and level before
  // that call.
  _handler.SetCurrentPackageFileName(file.name);
  _handler.SetCurrentPackageFileExtension(file.extension);
  _handler.SetCurrentPackageLevel(dictionary.getReleaseLevel());

  QAVISAXInputSource_var source;
  if (FAILED(_parser.factory->CreateInputSourceFromFile(path, file.name, source))) {
    return platformFailure("CreateInputSourceFromFile ('" + path + "') failed! ");
  }
  if (!_buildTimeMode) {
    NYX_TRACE(1, "--- INFO ---  BuildTime=false, NameSpaceURN is not processed while loading Package '"
                     << file.name << "' [" << path << "]");
  } else if (FAILED(prepareValidation(file.name, path, source))) {
    return E_FAIL;
  }

  // Lives until the function returns, so that it covers the parse. With the timers off, an empty
  // scope takes its place.
  const NyxDicTimedScope timer =
      NyxDicEnvVarMgr::getInstance().dumpPerfoTimers()
          ? NyxDicTimedScope("WemDicFromXMLSAXReader [" + file.text() + "]", "WemDicFromXMLSAXReader")
          : NyxDicTimedScope();
  return FAILED(_parser.reader->Parse(source)) ? platformFailure("An error occured while parsing file " + path) : S_OK;
}

HRESULT NyxDicPackageFileReader::prepareValidation(const QAVUnicodeString& package, const QAVUnicodeString& path,
                                                   const QAVISAXInputSource_var& source) {
  QAVUnicodeString urn;
  // The namespace is taken from the same source that is parsed afterwards, because schema and
  // validation must be settled before the parse begins.
  if (FAILED(GetNameSpaceURN(source, urn))) return platformFailure("Could not get NameSpaceURN from " + path);
  if (!isAcceptedNamespace(urn)) {
    return NYX_ERROR("Invalid NameSpaceURN '" << urn << "' in Package '" << package << "' [" << path << "]");
  }
  // A second package of the same namespace ends up here and needs neither the search nor the
  // preload.
  if (_preloadedNamespaces.contains(urn)) {
    NYX_TRACE(1, "XML Schema '" << urn << "' is already pre-loaded");
  } else if (FAILED(preloadSchema(urn, package))) {
    return E_FAIL;
  }
  // The feature stays on the reader from one file to the next, so it is set for each: after a
  // checked package, one that is not to be checked must switch it off again.
  return _parser.reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature,
                                    _handler.dictionary().isPackageToBeChecked(package));
}

HRESULT NyxDicPackageFileReader::preloadSchema(const QAVUnicodeString& urn, const QAVUnicodeString& package) {
  // The namespace doubles as the name of the schema's file: "PLMDictionaryTop" is looked for under
  // that name, with "xsd" as the extension.
  const NyxDicFileName schema = NyxDicFileName::parse(urn, "xsd");
  const QAVUnicodeString path = _findSchema(schema);
  NYX_TRACE(logLevelOf(package), "Loading XML Schema [" << schema.text() << "] from " << path);
  // An empty path is the finder's way to say that there is no such file. In build-time mode this
  // fails the package, even one that is not to be checked.
  if (path.empty()) {
    return NYX_ERROR("Could not find '" << schema.text() << "' to load for code level "
                                        << _handler.dictionary().getReleaseLevel());
  }

  QAVISAXInputSource_var source;
  if (FAILED(_parser.factory->CreateInputSourceFromFile(path, schema.name, source))) {
    return NYX_ERROR("Could not create InputSource from '" << path << "'");
  }
  if (FAILED(_parser.schemaLoader->PreloadSchema(urn, source))) {
    return platformFailure("Could not preload schema [" + schema.name + "] '" + urn + "' from '" + path + "'");
  }
  // Remembered only after success, so a schema that failed is tried again if another package asks
  // for it.
  _preloadedNamespaces.insert(urn);
  return S_OK;
}

// A nonzero configured level, or a package that is to be checked, gives the essential level;
// otherwise it is the warning level. The line about a schema follows the package that needs it.
int NyxDicPackageFileReader::logLevelOf(const QAVUnicodeString& package) const {
  const bool isOfInterest =
      NyxDicData::env().loadedMetadataLogLevel() != 0 || _handler.dictionary().isPackageToBeChecked(package);
  return isOfInterest ? NyxDicTrace::kEssentialLevel : NyxDicTrace::kWarningLevel;
}
