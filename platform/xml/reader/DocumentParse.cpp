#include "platform/xml/reader/DocumentParse.h"

#include <libxml/entities.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstddef>

namespace qav::xml {
namespace {

constexpr int maxDepth = 256;
constexpr std::size_t maxTextSize = 10'000'000;

/// libxml2 compares each attribute of a tag with all those before it.
constexpr int maxAttributes = 10'000;
constexpr char tooManyAttributes[] = "An element has too many attributes";

/// What libxml2 keeps of each attribute of a start tag.
enum AttributeField { LocalName, NamePrefix, Uri, ValueStart, ValueEnd, FieldCount };

/// Whether the parser is well past the limit, in a tag that it has not reported yet. Its tables grow by doubling.
bool isGatheringTooManyAttributes(const xmlParserCtxt& parser) {
  return parser.maxatts > 4 * FieldCount * maxAttributes || parser.nsNr > 2 * maxAttributes;
}
/// Entities may add this much to a document, plus a multiple of what has been read. Each reference has a price of its
/// own, or empty entities could be nested for free.
constexpr std::size_t freeExpansion = 1'000'000;
constexpr std::size_t expansionPerByteRead = 5;
constexpr std::size_t costOfReference = 64;

/// The C callback that calls a member of the parse.
template <auto member>
constexpr auto call =
    [](void* parse, auto... arguments) { return (static_cast<DocumentParse*>(parse)->*member)(arguments...); };

void freeParser(xmlParserCtxt* parser) {
  // libxml2 makes a document of its own when it meets an entity declaration.
  xmlFreeDoc(parser->myDoc);
  xmlFreeParserCtxt(parser);
}

}  // namespace

DocumentParse::DocumentParse(ReaderSetup setup, QAVISAXInputSource_var source)
    : _setup(std::move(setup)), _source(std::move(source)), _locator(QAVMakeRef<Locator>(_source->GetSystemId())) {}

xmlSAXHandler DocumentParse::callbacks() {
  xmlSAXHandler table{};
  table.initialized = XML_SAX2_MAGIC;
  table.startElementNs = call<&DocumentParse::startElement>;
  table.endElementNs = call<&DocumentParse::endElement>;
  table.characters = table.ignorableWhitespace = table.cdataBlock = call<&DocumentParse::characters>;
  table.processingInstruction = call<&DocumentParse::processingInstruction>;
  table.entityDecl = call<&DocumentParse::declareEntity>;
  table.getEntity = call<&DocumentParse::entity>;
  table.serror = errorCallback<DocumentParse, &DocumentParse::onParserError>;
  return table;
}

HRESULT DocumentParse::run() {
  const ErrorCapture capture(this, errorCallback<DocumentParse, &DocumentParse::onInputError>);
  xmlSAXHandler table = callbacks();
  const Owned<xmlParserCtxt, freeParser> parser(
      xmlCreateIOParserCtxt(&table, this, call<&DocumentParse::read>, nullptr, this, XML_CHAR_ENCODING_NONE));
  if (!parser) return E_OUTOFMEMORY;
  _parser = parser.get();
  // Replacing entities is safe here: entity() never gives an external one.
  xmlCtxtUseOptions(_parser, XML_PARSE_NOENT | XML_PARSE_NONET);

  _locator->follow(_parser);
  if (proceed(_setup.content->SetDocumentLocator(_locator.get())) && proceed(_setup.content->StartDocument())) {
    if (xmlParseDocument(_parser) != 0 || !_inputError.empty()) reportFatal("The document is not well-formed");
    // libxml2 takes a NUL after the root element for the end of the input.
    if (!failed() && _parser->input->cur < _parser->input->end) reportFatal("Extra content at the end of the document");
    if (!failed()) proceed(_setup.content->EndDocument());
  }
  _locator->follow(nullptr);
  return _result;
}

bool DocumentParse::proceed(HRESULT result) {
  if (failed()) return false;
  if (SUCCEEDED(result)) return true;
  _result = result;
  _locator->follow(nullptr);
  return false;
}

QAVRef<QAVSAXParseException> DocumentParse::exceptionHere(std::string_view message) const {
  return QAVMakeRef<QAVSAXParseException>(QAVUnicodeString(message), _locator->GetSystemId(), _locator->GetLineNumber(),
                                          _locator->GetColumnNumber());
}

void DocumentParse::reportFatal(std::string_view message) {
  if (failed()) return;
  const auto exception = exceptionHere(_inputError.empty() ? message : _inputError);
  _setup.errors->FatalError(exception.get());
  proceed(exception->GetReturn());
}

void DocumentParse::onParserError(const xmlError& error) {
  // A namespace name need not be an absolute URI, nor a URI at all.
  if (failed() || error.code == XML_WAR_NS_URI || error.code == XML_WAR_NS_URI_RELATIVE) return;
  if (error.domain == XML_FROM_NAMESPACE && !_setup.namespaces) return;
  if (error.level != XML_ERR_WARNING) return reportFatal(messageOf(error));
  proceed(_setup.errors->Warning(exceptionHere(messageOf(error)).get()));
}

void DocumentParse::onInputError(const xmlError& error) {
  const bool aboutInput = error.domain == XML_FROM_I18N || error.domain == XML_FROM_IO;
  if (aboutInput && _inputError.empty()) _inputError = messageOf(error);
}

void DocumentParse::onViolation(const xmlError& error) {
  if (failed()) return;
  const auto exception = exceptionHere(messageOf(error));
  QAVISAXErrorHandler& errors = *_setup.errors;
  if (!proceed(error.level == XML_ERR_WARNING ? errors.Warning(exception.get()) : errors.Error(exception.get()))) {
    exception->GetReturn();
  }
}

int DocumentParse::read(char* buffer, int size) {
  if (failed()) return 0;
  if (_parser && isGatheringTooManyAttributes(*_parser)) {
    _inputError = tooManyAttributes;
    return 0;
  }
  std::size_t count = 0;
  if (FAILED(_source->Read(_bytesRead, {buffer, static_cast<std::size_t>(size)}, count))) {
    _inputError = "The document could not be read";
    return 0;
  }
  _bytesRead += count;
  return static_cast<int>(count);
}

void DocumentParse::startElement(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                                 int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                                 const xmlChar** attributes) {
  if (!flushText()) return;
  if (++_depth > maxDepth) return reportFatal("Elements are nested too deeply");
  if (attributeCount + namespaceCount > maxAttributes) return reportFatal(tooManyAttributes);
  if (_depth == 1 && _setup.validation) startValidation(viewOf(uri));
  if (_validator && !failed()) {
    _validator->notify(&xmlSAXHandler::startElementNs, localName, prefix, uri, namespaceCount, namespaces,
                       attributeCount, defaultedCount, attributes);
  }

  for (std::ptrdiff_t i = 0; i < namespaceCount; ++i)
    declareNamespace(viewOf(namespaces[2 * i]), viewOf(namespaces[2 * i + 1]));
  // The attributes that a DTD supplies by default come last.
  for (std::ptrdiff_t i = 0; i < attributeCount - defaultedCount; ++i) {
    const xmlChar** field = attributes + i * FieldCount;
    _attributes->add(viewOf(field[NamePrefix]), viewOf(field[LocalName]), viewOf(field[ValueStart], field[ValueEnd]));
  }
  // libxml2 gives the namespace declarations apart from the other attributes.
  if (namespaceCount > 0 && attributeCount > 0) _attributes->orderAsIn(currentStartTag());

  setNames(localName, prefix, uri);
  if (!failed()) proceed(_setup.content->StartElement(_uri, _localName, _qualifiedName, _attributesHandle));
  _attributes->clear();
}

void DocumentParse::endElement(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
  if (!flushText()) return;
  if (_validator) _validator->notify(&xmlSAXHandler::endElementNs, localName, prefix, uri);
  setNames(localName, prefix, uri);
  if (!failed()) proceed(_setup.content->EndElement(_uri, _localName, _qualifiedName));
  for (; !failed() && !_prefixes.empty() && _prefixes.back().depth == _depth; _prefixes.pop_back()) {
    proceed(_setup.content->EndPrefixMapping(_prefixes.back().name));
  }
  --_depth;
}

void DocumentParse::characters(const xmlChar* text, int size) {
  if (failed()) return;
  _text += viewOf(text, text + size);
  if (_text.size() > maxTextSize) reportFatal("A text is too long");
}

void DocumentParse::processingInstruction(const xmlChar* target, const xmlChar* data) {
  if (!flushText()) return;
  proceed(_setup.content->ProcessingInstruction(QAVUnicodeString(viewOf(target)), QAVUnicodeString(viewOf(data))));
}

void DocumentParse::declareEntity(const xmlChar* name, int type, const xmlChar*, const xmlChar*, xmlChar* content) {
  if (type != XML_INTERNAL_GENERAL_ENTITY) return;
  // The tags inside an entity are parsed without a call to read().
  if (std::ranges::count(viewOf(content), '=') > maxAttributes) return reportFatal(tooManyAttributes);
  if (!_entities) {
    _entities.reset(xmlNewDoc(nullptr));
    xmlCreateIntSubset(_entities.get(), nullptr, nullptr, nullptr);
  }
  xmlAddDocEntity(_entities.get(), name, type, nullptr, nullptr, content);
}

xmlEntity* DocumentParse::entity(const xmlChar* name) {
  xmlEntity* found = failed() ? nullptr : xmlGetDocEntity(_entities.get(), name);
  if (!found) return nullptr;
  _bytesExpanded += costOfReference + static_cast<std::size_t>(found->length);
  if (_bytesExpanded <= freeExpansion + expansionPerByteRead * _bytesRead) return found;
  reportFatal("Entities expand to too much text");
  return nullptr;
}

bool DocumentParse::flushText() {
  if (failed() || _text.empty()) return !failed();
  if (_validator) {
    _validator->notify(&xmlSAXHandler::characters, reinterpret_cast<const xmlChar*>(_text.c_str()),
                       _text.GetLengthInByte());
  }
  if (!failed()) proceed(_setup.content->Characters(_text));
  _text.clear();
  return !failed();
}

void DocumentParse::startValidation(std::string_view rootNamespace) {
  const auto schema = _setup.schemas.find(rootNamespace);
  if (schema == _setup.schemas.end()) return;
  _validator.emplace(schema->second, this, errorCallback<DocumentParse, &DocumentParse::onViolation>);
  if (!_validator->isReady()) reportFatal("The validation could not be started");
}

void DocumentParse::declareNamespace(std::string_view prefix, std::string_view uri) {
  if (_setup.namespacePrefixes || !_setup.namespaces) {
    _attributes->add(prefix.empty() ? "" : "xmlns", prefix.empty() ? "xmlns" : prefix, uri);
  }
  if (failed() || !_setup.namespaces) return;
  _prefixes.push_back({QAVUnicodeString(prefix), _depth});
  proceed(_setup.content->StartPrefixMapping(_prefixes.back().name, QAVUnicodeString(uri)));
}

void DocumentParse::setNames(const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
  // libxml2 interns names, and neighbouring elements mostly have the same one. The pointers are compared one by one:
  // gathered into a value on the stack first, they would be read back whole before the stores that made them had
  // reached the cache, which the processor cannot forward and waits for, at every start and end tag.
  if (localName == _internedName[0] && prefix == _internedName[1] && uri == _internedName[2]) return;
  _internedName = {localName, prefix, uri};
  _localName.assign(viewOf(localName));
  if (prefix) {
    _qualifiedName.assign(viewOf(prefix)).Append(':').Append(_localName);
  } else {
    _qualifiedName = _localName;
  }
  if (_setup.namespaces) {
    _uri.assign(viewOf(uri));
  } else {
    _localName = _qualifiedName;
  }
}

std::string_view DocumentParse::currentStartTag() const {
  // The parser stands at the end of the tag and still holds all of it; a value cannot contain "<".
  const std::string_view consumed = viewOf(_parser->input->base, _parser->input->cur);
  return consumed.substr(consumed.rfind('<') + 1);
}

}  // namespace qav::xml
