#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicStreamXMLSAX2Handler.h"

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheWriter.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/DeclaredDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofSAXHandler.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVAbendInfo.h"
#include "platform/system/QAVStackTrace.h"

namespace {

constexpr std::string_view kStreamRootTag = "QAVPLMDictionaryStream";

int countOfKind(const NyxDictionary& dictionary, WEMDicTYPE kind) {
  int count = 0;
  for (const NyxDicPackage* package : dictionary.getPackages()) count += package->children().ofKind(kind).Size();
  return count;
}

}  // namespace

NyxDicStreamXMLSAX2Handler::NyxDicStreamXMLSAX2Handler(NyxDictionary& dictionary)
    : NyxDicXMLSAX2Handler(dictionary), _behaviourHandler(QAVMakeRef<NyxDicEmofSAXHandler>()) {}

NyxDicStreamXMLSAX2Handler::~NyxDicStreamXMLSAX2Handler() {
  if (!_timers.isOn()) return;
  NYX_TRACE(0, "*** PERFO *** Nb(Package)="
                   << dictionary().packages().Size() << ", Nb(Class)=" << countOfKind(dictionary(), WEMDicCLASS)
                   << ", Nb(Extension)=" << countOfKind(dictionary(), WEMDicEXTENSION)
                   << ", Nb(RelationClass)=" << countOfKind(dictionary(), WEMDicRELATIONCLASS));
}

HRESULT NyxDicStreamXMLSAX2Handler::setBuildCache(unsigned char buildCache) {
  _buildCache = buildCache != 0;
  return S_OK;
}

HRESULT NyxDicStreamXMLSAX2Handler::StartDocument() {
  static const bool showsCallStack = isVariableSet("NYXDIC_CallStack_NyxDicStreamXMLSAX2Handler_StartDocument");
  if (showsCallStack) QAVStackTrace().Print();
  _document = {};
  _transaction.emplace(dictionary());
  _cacheIdBefore.emplace(dictionary().cacheIdentity(), WEMDicCACHETYPE_METADATA);
  dictionary().AddAbendInfo("START: NyxDicStreamXMLSAX2Handler::StartDocument(" + location() + ")",
                            /*persistent=*/true);

  const NyxDicEnvVarMgr& settings = NyxDicEnvVarMgr::getInstance();
  if (_buildCache && (settings.buildStreamCacheWhileParsing() || settings.buildStreamCacheWhileParsingForDebug())) {
    NYX_TRACE(0, "*** Sorry, the capability to build the cache while reading the stream has been removed ! ***");
  }
  _behaviourHandler->StartDocument();
  return NyxDicXMLSAX2Handler::StartDocument();
}

HRESULT NyxDicStreamXMLSAX2Handler::StartElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                                                 const QAVUnicodeString& iQualifiedName,
                                                 const QAVISAXAttributes_var& attributes) {
  const NyxDicHandlerTimers::Scope timer(_timers, NyxDicHandlerTimers::kStartElement);
  if (!_transaction || !attributes) return undoIfFailed(NYX_ERROR(_INVALID_INPUT << location()));
  if (++_document.depth == 1 && iQualifiedName == kStreamRootTag) return S_OK;

  switch (route(iQualifiedName, *attributes)) {
    case Reader::Nobody: ++_document.skipDepth; break;
    case Reader::ThisHandler: break;
    case Reader::BehaviourHandler:
      ++_document.behaviourDepth;
      return undoIfFailed(_behaviourHandler->StartElement(iURI, iLocalName, iQualifiedName, attributes));
    case Reader::Builders:
      return undoIfFailed(NyxDicXMLSAX2Handler::StartElement(iURI, iLocalName, iQualifiedName, attributes));
  }
  return S_OK;
}

NyxDicStreamXMLSAX2Handler::Reader NyxDicStreamXMLSAX2Handler::route(const QAVUnicodeString& qualifiedName,
                                                                     const QAVISAXAttributes& attributes) {
  if (_document.skipDepth > 0) return Reader::Nobody;
  if (_document.behaviourDepth > 0) return Reader::BehaviourHandler;

  const std::string_view tag = qualifiedName;
  if (tag == "Package") return beginPackage(attributes.GetValue("Name"));
  if (tag == "ProcedurePackage" || tag == "MethodPackage") {
    if (NyxDicEnvVarMgr::getInstance().logLoadedMetadata())
      NYX_TRACE(0, "Loading " << tag << " '" << attributes.valueOf("Name") << "' from stream");
    return Reader::BehaviourHandler;
  }
  if (tag == "NewTyping") {
    const std::string_view isActive = attributes.valueOf("IsActive");
    NYX_TRACE(0, "NewTyping:IsActive='" << isActive << "'");
    dictionary().setNewTyping(isActive == "Yes");
    return Reader::Nobody;
  }
  if (tag == "IsXMLUnsafe") {
    markPackageXMLUnsafe();
    return Reader::Nobody;
  }
  if (tag == "CacheId") {
    _document.cacheIdText.emplace();
    return Reader::ThisHandler;
  }
  if ((tag == "Class" || tag == "Extension" || tag == "RelationClass") && attributes.valueOf("Discipline") == "Yes") {
    if (QAVUnicodeString name = attributes.GetValue("Name"); !name.empty())
      _document.disciplineNames.insert(std::move(name));
  }
  return Reader::Builders;
}

NyxDicStreamXMLSAX2Handler::Reader NyxDicStreamXMLSAX2Handler::beginPackage(const QAVUnicodeString& name) {
  _document.currentPackage.clear();
  // The global functions belong to the installation, whatever the server has.
  if (name == SiteData::kGlobalFunctionsPackage) return Reader::Nobody;
  if (_transaction->packages().contains(name)) {
    NYX_TRACE(0, "*** Oops ! Package '" << name << "' is unexpectedly already loaded !" << location());
    dictionary().AddAbendInfo("Warning: Package '" + name + "' is unexpectedly already loaded !" + location(),
                              /*persistent=*/false);
    return Reader::Nobody;
  }
  if (dictionary().isPackageLoaded(name)) {
    NYX_TRACE(1, "--- INFO --- Package '" << name << "' was already loaded before processing" << location());
    _document.loadedBefore.insert(name);
    return Reader::Nobody;
  }

  const QAVUnicodeString event = "Loading Package '" + name + "' from stream";
  if (NyxDicEnvVarMgr::getInstance().logLoadedMetadata()) NYX_TRACE(0, event);
  dictionary().AddAbendInfo(event, /*persistent=*/false);
  _document.currentPackage = name;
  _transaction->beginPackage(name, name);
  return Reader::Builders;
}

void NyxDicStreamXMLSAX2Handler::markPackageXMLUnsafe() {
  const QAVUnicodeString& name = _document.currentPackage;
  NyxDicPackage* package = dictionary().findPackage(name);
  const QAVString property = "IsXMLUnsafe";
  const QAVString yes = "Yes";
  if (!package) {
    NYX_ERROR("Failed to recover Package '" << name << "' in odrer to call setXMLUnsafe()");
  } else if (FAILED(package->createProperty(&property, &yes, nullptr))) {
    NYX_ERROR("NyxDicPackage::createProperty ( 'IsXMLUnsafe', 'Yes' ) failed for Package '" << name << "'");
  }
}

HRESULT NyxDicStreamXMLSAX2Handler::Characters(const QAVUnicodeString& iCharacters) {
  const NyxDicHandlerTimers::Scope timer(_timers, NyxDicHandlerTimers::kCharacters);
  if (_document.skipDepth > 0 || _document.behaviourDepth > 0) return S_OK;
  if (!_document.cacheIdText) return NyxDicXMLSAX2Handler::Characters(iCharacters);
  *_document.cacheIdText += iCharacters;
  return S_OK;
}

HRESULT NyxDicStreamXMLSAX2Handler::applyCacheId() {
  const QAVUnicodeString cacheId = CleanString(std::exchange(_document.cacheIdText, std::nullopt).value_or(""));
  if (cacheId.empty()) {
    if (optimizesCharacters()) {
      NYX_ERROR("Invalid value for <CacheId> tag was found while processing metadata stream." << location());
    }
    return S_OK;
  }
  const HRESULT rc = dictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, cacheId);
  // A refused id fails the stream where ids name caches: its packages would be cached under the id in force, as a
  // version they are not. Without a server id no cache is written or read, and the packages are all there is.
  return dictionary().cacheIdentity().hasServerId() ? rc : S_OK;
}

HRESULT NyxDicStreamXMLSAX2Handler::EndElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                                               const QAVUnicodeString& iQualifiedName) {
  const NyxDicHandlerTimers::Scope timer(_timers, NyxDicHandlerTimers::kEndElement);
  if (!_transaction) return NYX_ERROR(_INVALID_INPUT << location());
  const bool isOutermost = --_document.depth == 0;
  HRESULT rc = isOutermost && iQualifiedName == kStreamRootTag ? S_OK : closeElement(iURI, iLocalName, iQualifiedName);
  if (SUCCEEDED(rc) && isOutermost) rc = resolve();
  if (SUCCEEDED(rc)) return rc;

  const QAVUnicodeString failure = "Failed while processing iURI='" + iURI + "', iLocalName='" + iLocalName +
                                   "', iQualifiedName='" + iQualifiedName + "'";
  NYX_TRACE(0, failure);
  QAVSysLogAbend(failure);
  return undoIfFailed(rc);
}

HRESULT NyxDicStreamXMLSAX2Handler::closeElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                                                 const QAVUnicodeString& tag) {
  if (_document.skipDepth > 0) {
    --_document.skipDepth;
    return S_OK;
  }
  if (_document.behaviourDepth > 0) {
    --_document.behaviourDepth;
    return _behaviourHandler->EndElement(uri, localName, tag);
  }
  if (tag != "CacheId") return NyxDicXMLSAX2Handler::EndElement(uri, localName, tag);
  return applyCacheId();
}

HRESULT NyxDicStreamXMLSAX2Handler::resolve() {
  if (const HRESULT rc = dictionary().SolvePendingReferences(); FAILED(rc)) return rc;
  _transaction->resolved();
  NYX_TRACE(0, "Publishing in JYR Dico will later be triggered from NyxDicStreamXMLSAX2Handler::EndDocument...");
  return S_OK;
}

HRESULT NyxDicStreamXMLSAX2Handler::Error(QAVSAXParseException* exception) {
  return undoIfFailed(NyxDicXMLSAX2Handler::Error(exception));
}

HRESULT NyxDicStreamXMLSAX2Handler::FatalError(QAVSAXParseException* exception) {
  return undoIfFailed(NyxDicXMLSAX2Handler::FatalError(exception));
}

HRESULT NyxDicStreamXMLSAX2Handler::undoIfFailed(HRESULT result) {
  if (SUCCEEDED(result) || !_transaction) return result;
  NYX_TRACE(0, "*** An error was encountered while loading the Dictionary from a stream");
  dropOpenElements();
  _transaction.reset();
  _cacheIdBefore.reset();
  _behaviourHandler->withdrawPackages();
  return result;
}

HRESULT NyxDicStreamXMLSAX2Handler::EndDocument() {
  const HRESULT rc = finishDocument();
  const QAVUnicodeString event = "NyxDicStreamXMLSAX2Handler::EndDocument(" + location() + ")";
  dictionary().AddAbendInfo((FAILED(rc) ? "FAILED: " : "SUCCEEDED: ") + event, /*persistent=*/true);
  return rc;
}

HRESULT NyxDicStreamXMLSAX2Handler::finishDocument() {
  if (!_transaction) return NYX_ERROR(_INVALID_INPUT << location());
  if (const HRESULT rc = NyxDicXMLSAX2Handler::EndDocument(); FAILED(rc)) return undoIfFailed(rc);
  if (const HRESULT rc = createAsDisciplines(); FAILED(rc)) return undoIfFailed(rc);
  _transaction->commit();
  for (const auto& [name, source] : _transaction->packages()) {
    if (NyxDicPackage* package = dictionary().findPackage(name)) package->setFromServer();
  }
  _transaction.reset();
  _cacheIdBefore->keep();
  _cacheIdBefore.reset();
  _behaviourHandler->settlePackages();

  // The model is sound by now: a cache that cannot be written leaves it loaded, and a later start reads the server.
  const HRESULT rc = _buildCache ? writeServerCache() : S_OK;
  NYX_TRACE(0, "Publishing in JYR Dico...");
  for (NyxDicPackage* package : dictionary().packages().as<NyxDicPackage>()) package->PublishInJyr(false);
  return rc;
}

HRESULT NyxDicStreamXMLSAX2Handler::writeServerCache() {
  // The cache is written from memory, and stands for the server's model: it holds the server's packages only. What
  // the process holds beside them without having asked for it is left out; anything else would stand in the place of,
  // or beside, the server's packages as the server's.
  HRESULT rc = S_OK;
  for (const NyxDicPackage* package : dictionary().getPackages()) {
    if (package->isFromServer()) continue;
    const QAVUnicodeString name = package->getName().asQUS();
    if (_document.loadedBefore.contains(name)) {
      rc = NYX_ERROR("Package '" << name << "' of the stream was passed over for the one loaded before it: no "
                                 << "metadata cache is written, since it would give that one as the server's");
    } else if (!isLeftOutOfServerCache(dictionary(), *package)) {
      rc = NYX_ERROR("Package '" << name << "' came neither from a stream nor from the cache: no metadata cache is "
                                 << "written, since it would give that package as the server's");
    }
  }
  return FAILED(rc) ? rc : dictionary().buildStreamCache(WEMDicCACHETYPE_METADATA);
}

HRESULT NyxDicStreamXMLSAX2Handler::createAsDisciplines() {
  HRESULT rc = S_OK;
  for (const QAVUnicodeString& name : _document.disciplineNames) {
    NyxDicGenericClass* type = dictionary().getGenericClass(name, /*loadIfNeeded=*/false, /*forConvergenceOnly=*/false);
    if (type && FAILED(createDeclaredDiscipline(*type))) rc = E_FAIL;
  }
  return rc;
}
