#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminXMLSAX2Handler.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/AdminWriting.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/Environment.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "platform/system/QAVStackTrace.h"

NyxDicAdminXMLSAX2Handler::NyxDicAdminXMLSAX2Handler(NyxDictionary& dictionary)
    : _pDictionary(QAVRef<NyxDictionary>::retain(&dictionary)),
      _charactersOptimize(!isVariableSet("NYXDIC_XMLParser_Forget_Characters_Optimize")),
      _builder(std::in_place, dictionary) {}

NyxDicAdminXMLSAX2Handler::~NyxDicAdminXMLSAX2Handler() = default;

HRESULT NyxDicAdminXMLSAX2Handler::setBuildCache(unsigned char buildCache) {
  _buildCache = buildCache != 0;
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::SetDocumentLocator(const QAVISAXLocator_var& locator) {
  _locator = locator;
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::StartDocument() {
  static const bool printsStack = isVariableSet("NYXDIC_CallStack_NyxDicAdminXMLSAX2Handler_StartDocument");
  if (printsStack) QAVStackTrace().Print();

  _transaction.emplace(*_pDictionary);
  _builder.emplace(*_pDictionary);
  _cacheIdSoFar.reset();
  _cacheId.clear();
  _cache.reset();
  if (_buildCache && FAILED(_cache.emplace(*_pDictionary).open())) {
    _cache.reset();
    _buildCache = false;
    NYX_ERROR("openStreamCache() failed. Cache construction is cancelled.");
  }
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::EndDocument() {
  _pDictionary->SetLastModTimestamp();
  const HRESULT rc = _pDictionary->solveAdminPendingReferences();
  if (FAILED(rc)) {
    NYX_ERROR("Could not solve all pending references after XML parsing");
    // The next process would fail on the same reference: the older cache serves it better.
    _cache.reset();
    _transaction.reset();
  } else if (_transaction) {
    _transaction->commit();
    _transaction.reset();
  }
  if (_cache) closeCache();
  dumpAdminAfter(*_pDictionary, NyxDicAdminEvent::DocumentRead);
  if (NyxDicEnvVarMgr::getInstance().dumpAdminAfterParsing()) QAVStackTrace().Print();
  return rc;
}

HRESULT NyxDicAdminXMLSAX2Handler::StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                                                const QAVUnicodeString& qualifiedName,
                                                const QAVISAXAttributes_var& attributes) {
  const NyxDicHandlerTimers::Scope timed(_timers, NyxDicHandlerTimers::kStartElement);
  if (!attributes) return refuse(qualifiedName);

  if (const WEMDicADMINTYPE type = adminTypeOfTag(qualifiedName); type != WEMDicADMINTYPE_UNDEF) {
    if (FAILED(_builder->process(type, *attributes.get()))) return refuse(qualifiedName);
  } else if (qualifiedName == kAdminCacheIdTag) {
    _cacheIdSoFar.emplace();
  } else if (qualifiedName != kAdminRootTag) {
    NYX_ERROR("Unknown element: iURI=" << uri << ", iLocalName=" << localName << ", iQualifiedName=" << qualifiedName);
    return refuse(qualifiedName);
  }
  if (_cache) _cache->text().startElement(qualifiedName, *attributes.get());
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::EndElement(const QAVUnicodeString&, const QAVUnicodeString&,
                                              const QAVUnicodeString& qualifiedName) {
  const NyxDicHandlerTimers::Scope timed(_timers, NyxDicHandlerTimers::kEndElement);
  if (_cacheIdSoFar && qualifiedName == kAdminCacheIdTag) recordCacheId(*std::exchange(_cacheIdSoFar, std::nullopt));
  if (_cache) _cache->text().endElement(qualifiedName);
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::Characters(const QAVUnicodeString& text) {
  const NyxDicHandlerTimers::Scope timed(_timers, NyxDicHandlerTimers::kCharacters);
  if (_cacheIdSoFar) {
    _cacheIdSoFar->Append(text);
  } else if (_cache && !_charactersOptimize) {
    _cache->text().characters(cleaned(text));
  }
  return S_OK;
}

QAVUnicodeString NyxDicAdminXMLSAX2Handler::cleaned(const QAVUnicodeString& text) const {
  std::string kept = text.str();
  std::erase_if(kept, [this](char c) { return c == '\n' || c == '\t' || (c == '\r' && _charactersOptimize); });
  return QAVUnicodeString(std::move(kept)).Strip(QAVUnicodeString::QAVStripModeBoth);
}

void NyxDicAdminXMLSAX2Handler::recordCacheId(const QAVUnicodeString& text) {
  _cacheId = cleaned(text);
  if (_cacheId.empty()) {
    if (_charactersOptimize) NYX_ERROR("Invalid value for <CacheId> tag was found while processing admin stream");
  } else if (FAILED(_pDictionary->setStreamCacheId(WEMDicCACHETYPE_ADMIN, _cacheId))) {
    // The cache would be filed under the id of another document.
    _cache.reset();
  }
}

void NyxDicAdminXMLSAX2Handler::closeCache() {
  if (_cacheId.empty()) {
    NYX_TRACE(0, "--- INFO --- 'CacheId' is missing : admin cache cannot be created !");
  } else {
    _cache->commit();
  }
  _cache.reset();
}

HRESULT NyxDicAdminXMLSAX2Handler::stop() {
  _cache.reset();
  _transaction.reset();
  return E_FAIL;
}

HRESULT NyxDicAdminXMLSAX2Handler::refuse(const QAVUnicodeString& qualifiedName) {
  NYX_ERROR("Error was encountered while processing element " << qualifiedName << " "
                                                              << NyxDicTracer::location(_locator));
  return stop();
}

HRESULT NyxDicAdminXMLSAX2Handler::Error(QAVSAXParseException* exception) {
  NYX_ERROR("Error was found ! " << NyxDicXMLSAX2Handler::GetMessageFromException(exception));
  return stop();
}

HRESULT NyxDicAdminXMLSAX2Handler::Warning(QAVSAXParseException* exception) {
  NYX_TRACE(0, NyxDicXMLSAX2Handler::GetMessageFromException(exception));
  return S_OK;
}

HRESULT NyxDicAdminXMLSAX2Handler::FatalError(QAVSAXParseException* exception) {
  NYX_ERROR("Fatal error was found ! " << NyxDicXMLSAX2Handler::GetMessageFromException(exception));
  return stop();
}
