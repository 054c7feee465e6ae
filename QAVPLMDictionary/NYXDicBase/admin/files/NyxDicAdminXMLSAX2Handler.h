#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminBuilder.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminCacheDraft.h"
#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminTransaction.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicHandlerTimers.h"
#include "platform/component/QAVRef.h"
#include "platform/xml/QAVSAXDefaultHandler.h"

/// Reads an administration document into the dictionary, and copies it into the administration cache on the way.
///
/// The cache is only committed at the end of a document that has a usable "CacheId" and whose references all lead
/// somewhere; otherwise the older caches stay as they are. A document that fails leaves neither the objects that it
/// read nor its "CacheId", so that the corrected one loads.
class NyxDicAdminXMLSAX2Handler : public QAVSAXDefaultHandler {
  QAV_DECLARE_CLASS(NyxDicAdminXMLSAX2Handler, QAVSAXDefaultHandler);

 public:
  explicit NyxDicAdminXMLSAX2Handler(NyxDictionary& dictionary);
  ~NyxDicAdminXMLSAX2Handler() override;

  /// On at first.
  HRESULT setBuildCache(unsigned char buildCache);

  HRESULT SetDocumentLocator(const QAVISAXLocator_var& locator) override;
  HRESULT StartDocument() override;
  /// Resolves the references of the whole administration, and fails when one leads nowhere.
  HRESULT EndDocument() override;
  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                       const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString& qualifiedName) override;
  HRESULT Characters(const QAVUnicodeString& text) override;

  HRESULT Error(QAVSAXParseException* exception) override;
  HRESULT Warning(QAVSAXParseException* exception) override;
  HRESULT FatalError(QAVSAXParseException* exception) override;

 private:
  QAVUnicodeString cleaned(const QAVUnicodeString& text) const;
  void recordCacheId(const QAVUnicodeString& text);
  void closeCache();
  /// Gives up the cache and what was read at once: a caller may keep its reader, and so this handler, long after the
  /// parse has stopped.
  HRESULT stop();
  /// Says where the element is that cannot be read, and stops.
  HRESULT refuse(const QAVUnicodeString& qualifiedName);

  const QAVRef<NyxDictionary> _pDictionary;
  const NyxDicHandlerTimers _timers{"NyxDicAdminXMLSAX2Handler"};
  /// Character data outside "CacheId" is not looked at.
  const bool _charactersOptimize;
  bool _buildCache = true;
  QAVISAXLocator_var _locator;

  // The state of one document.
  std::optional<NyxDicAdminTransaction> _transaction;
  std::optional<NyxDicAdminBuilder> _builder;
  std::optional<NyxDicAdminCacheDraft> _cache;
  std::optional<QAVUnicodeString> _cacheIdSoFar;  ///< Present inside "CacheId", whose text may come in pieces.
  QAVUnicodeString _cacheId;
};
