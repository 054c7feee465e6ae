/*
 * Turns a schema's text into libxml2's compiled form, and plugs that form into a validation driven
 * by parser events. Compiling goes in three steps: read the document, refuse it if it names
 * another file, then compile. The first error met on the way becomes the reason for refusal.
 */
#include "platform/xml/reader/Schema.h"

#include "platform/component/QAVRef.h"
#include "platform/xml/QAVSAXParseException.h"

namespace qav::xml {
namespace {

/// Feeds libxml2 a schema's text, and keeps the first thing it finds wrong.
struct SchemaReading {
  const QAVISAXInputSource& source;
  std::size_t offset = 0;
  std::string problem = {};
  int line = 0;

  // libxml2 calls this repeatedly. It expects the number of bytes given, 0 at the end and -1 on
  // failure.
  static int read(void* self, char* buffer, int size) {
    auto& reading = *static_cast<SchemaReading*>(self);
    std::size_t count = 0;
    if (FAILED(reading.source.Read(reading.offset, {buffer, static_cast<std::size_t>(size)}, count))) return -1;
    reading.offset += count;
    return static_cast<int>(count);
  }

  void onError(const xmlError& error) {
    // Warnings do not refuse a schema, and later errors are often consequences of the first.
    if (error.level == XML_ERR_WARNING || !problem.empty()) return;
    problem = messageOf(error);
    line = error.line;
  }

  std::nullptr_t refuse(std::string_view reason) const {
    // GetReturn is called for its effect, recording the error; its result is dropped. The null
    // returned lets compile refuse in one statement.
    QAVMakeRef<QAVSAXParseException>(QAVUnicodeString(reason), source.GetSystemId(), line, 0)->GetReturn();
    return nullptr;
  }
};

/// libxml2 would follow an include or an import anywhere, the network included.
bool namesAnotherFile(xmlDoc& schema) {
  xmlNode* root = xmlDocGetRootElement(&schema);
  // Include and import stand directly below the root, so its children are enough. An import
  // without a schemaLocation passes.
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (xmlHasProp(child, reinterpret_cast<const xmlChar*>("schemaLocation"))) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const Schema> Schema::compile(const QAVISAXInputSource& source) {
  SchemaReading reading{source};
  const xmlStructuredErrorFunc onError = errorCallback<SchemaReading, &SchemaReading::onError>;
  // Declared after reading, so that it is undone before the object it points to goes.
  const ErrorCapture capture(&reading, onError);

  auto schema = std::make_shared<Schema>();
  schema->_document.reset(xmlReadIO(SchemaReading::read, nullptr, &reading, nullptr, nullptr, XML_PARSE_NONET));
  if (!schema->_document) return reading.refuse(reading.problem);
  // This must come before compiling, which is when libxml2 would load the other file.
  if (namesAnotherFile(*schema->_document)) return reading.refuse("A schema may not include or import another file");

  const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> compiler(
      xmlSchemaNewDocParserCtxt(schema->_document.get()));
  xmlSchemaSetParserStructuredErrors(compiler.get(), onError, &reading);
  schema->_compiled.reset(xmlSchemaParse(compiler.get()));
  if (!schema->_compiled) return reading.refuse(reading.problem);
  return schema;
}

Validator::Validator(std::shared_ptr<const Schema> schema, void* receiver, xmlStructuredErrorFunc onViolation)
    : _schema(std::move(schema)), _context(xmlSchemaNewValidCtxt(_schema->_compiled.get())) {
  xmlSchemaSetValidStructuredErrors(_context.get(), onViolation, receiver);
  // Fills _events and _eventContext, which notify uses. On failure _plug stays null and isReady
  // tells.
  _plug = xmlSchemaSAXPlug(_context.get(), &_events, &_eventContext);
}

Validator::~Validator() {
  // Runs before the members are destroyed, so the context is still there to be unplugged from.
  if (_plug) xmlSchemaSAXUnplug(_plug);
}

}  // namespace qav::xml
