#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/component/QAVRef.h"
#include "platform/xml/QAVISAXXMLReader.h"
#include "platform/xml/reader/AttributeList.h"
#include "platform/xml/reader/Locator.h"
#include "platform/xml/reader/Schema.h"

namespace qav::xml {

/// What a reader has been told. A parse takes a copy, so that its handlers may change the reader.
struct ReaderSetup {
  /// Never empty.
  QAVISAXContentHandler_var content;
  QAVISAXErrorHandler_var errors;
  Schemas schemas;
  bool validation = false;
  bool namespaces = true;
  bool namespacePrefixes = true;
};

/// One reading of one document: turns the callbacks of libxml2 into those of the handlers.
///
/// Stopping libxml2 from inside a callback frees buffers that it is still using. So after the first failure its events
/// are dropped and its input ends, and it comes to rest by itself.
class DocumentParse {
 public:
  DocumentParse(ReaderSetup setup, QAVISAXInputSource_var source);

  HRESULT run();

 private:
  using InternedName = std::array<const xmlChar*, 3>;

  struct Prefix {
    QAVUnicodeString name;
    /// The depth of the element that declares it.
    int depth;
  };

  static xmlSAXHandler callbacks();

  bool failed() const { return FAILED(_result); }
  /// Keeps the first failure, and the locator at its place; gives whether the parse goes on.
  bool proceed(HRESULT result);
  void reportFatal(std::string_view message);
  QAVRef<QAVSAXParseException> exceptionHere(std::string_view message) const;

  int read(char* buffer, int size);
  void startElement(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                    const xmlChar** namespaces, int attributeCount, int defaultedCount, const xmlChar** attributes);
  void endElement(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri);
  void characters(const xmlChar* text, int size);
  void processingInstruction(const xmlChar* target, const xmlChar* data);
  void declareEntity(const xmlChar* name, int type, const xmlChar* publicId, const xmlChar* systemId, xmlChar* content);
  xmlEntity* entity(const xmlChar* name);
  void onParserError(const xmlError& error);
  void onInputError(const xmlError& error);
  void onViolation(const xmlError& error);

  bool flushText();
  void startValidation(std::string_view rootNamespace);
  void declareNamespace(std::string_view prefix, std::string_view uri);
  void setNames(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri);
  std::string_view currentStartTag() const;

  const ReaderSetup _setup;
  const QAVISAXInputSource_var _source;
  const QAVRef<Locator> _locator;
  const QAVRef<AttributeList> _attributes = QAVMakeRef<AttributeList>();
  const QAVISAXAttributes_var _attributesHandle = _attributes.get();

  xmlParserCtxt* _parser = nullptr;
  std::optional<Validator> _validator;
  /// Holds the internal entities, the only part of a DTD that is kept.
  Owned<xmlDoc, xmlFreeDoc> _entities;
  std::size_t _bytesRead = 0;
  std::size_t _bytesExpanded = 0;
  int _depth = 0;
  std::vector<Prefix> _prefixes;
  /// Why the input ended early. The parser reads ahead, so this is reported once it gets there.
  std::string _inputError;
  HRESULT _result = S_OK;

  /// Reused from one event to the next.
  InternedName _internedName{};
  QAVUnicodeString _uri;
  QAVUnicodeString _localName;
  QAVUnicodeString _qualifiedName;
  QAVUnicodeString _text;
};

}  // namespace qav::xml
