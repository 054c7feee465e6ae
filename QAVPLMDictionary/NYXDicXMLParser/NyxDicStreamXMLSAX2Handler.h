#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheIdentity.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicHandlerTimers.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicLoadTransaction.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"

class NyxDicEmofSAXHandler;

/// Reads a dictionary stream: the packages of a server or of a cache, in one document.
///
///     <QAVPLMDictionaryStream>
///       <CacheId>2417</CacheId>
///       <Package Name="Parts">...</Package>
///       <ProcedurePackage Name="Checks">...</ProcedurePackage>
///     </QAVPLMDictionaryStream>
///
/// Packages that are loaded already are passed over. References are resolved once, at the end of the root element, so
/// the order of the packages does not matter. A stream whose model fails anywhere, up to its disciplines at the end of
/// the document, leaves none of its packages behind, and the cache id as it was; so does one whose `CacheId` the
/// dictionary refuses, once a server id names its caches.
class NyxDicStreamXMLSAX2Handler : public NyxDicXMLSAX2Handler {
  QAV_DECLARE_CLASS(NyxDicStreamXMLSAX2Handler, NyxDicXMLSAX2Handler);

 public:
  explicit NyxDicStreamXMLSAX2Handler(NyxDictionary& dictionary);
  ~NyxDicStreamXMLSAX2Handler() override;

  /// Whether the end of the document writes the metadata cache, as it does by default.
  HRESULT setBuildCache(unsigned char buildCache);

  HRESULT StartDocument() override;
  /// Creates the disciplines, writes the cache and publishes the packages. A cache that cannot be written fails the
  /// document, but its packages stay loaded and published; so does one that would hold a package that came neither
  /// from a stream nor from the server's cache (one loaded from the installation's files before the stream, say, and
  /// passed over by it), which a later start would take for the server's. The cache holds the server's packages only:
  /// the installation's resource packages and what a starter stream carried over are left out of it.
  HRESULT EndDocument() override;
  HRESULT StartElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                       const QAVUnicodeString& iQualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString& iURI, const QAVUnicodeString& iLocalName,
                     const QAVUnicodeString& iQualifiedName) override;
  HRESULT Characters(const QAVUnicodeString& iCharacters) override;
  HRESULT Error(QAVSAXParseException* exception) override;
  HRESULT FatalError(QAVSAXParseException* exception) override;

 private:
  /// Who reads an element.
  enum class Reader { Nobody, ThisHandler, Builders, BehaviourHandler };

  Reader route(const QAVUnicodeString& tag, const QAVISAXAttributes& attributes);
  Reader beginPackage(const QAVUnicodeString& name);
  void markPackageXMLUnsafe();
  HRESULT applyCacheId();
  HRESULT closeElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName, const QAVUnicodeString& tag);
  HRESULT resolve();
  HRESULT undoIfFailed(HRESULT result);
  HRESULT finishDocument();
  HRESULT writeServerCache();
  HRESULT createAsDisciplines();

  /// What is known of the document being read.
  struct Document {
    int depth = 0;
    /// The open elements of a subtree that nobody reads, its root included.
    int skipDepth = 0;
    /// The same for a procedure or method package.
    int behaviourDepth = 0;
    QAVUnicodeString currentPackage;
    /// The packages passed over because one of that name was loaded before the document.
    NyxOrderedSet<QAVUnicodeString> loadedBefore;
    /// Present inside `CacheId`.
    std::optional<QAVUnicodeString> cacheIdText;
    NyxOrderedSet<QAVUnicodeString> disciplineNames;
  };

  const QAVRef<NyxDicEmofSAXHandler> _behaviourHandler;
  bool _buildCache = true;
  Document _document;
  /// Present from the start of the document until its disciplines are created, or something fails.
  std::optional<NyxDicLoadTransaction> _transaction;
  /// As long as the transaction: the `CacheId` of a stream that leaves nothing names no cache.
  std::optional<NyxDicCacheIdentity::IdScope> _cacheIdBefore;
  const NyxDicHandlerTimers _timers{"NyxDicStreamXMLSAX2Handler"};
};
