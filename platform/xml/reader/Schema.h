#pragma once

#include <libxml/xmlschemas.h>

#include <functional>
#include <map>
#include <string>

#include "platform/xml/QAVISAXInputSource.h"
#include "platform/xml/reader/LibXml.h"

namespace qav::xml {

/// A compiled XML schema.
class Schema {
 public:
  /// Null, with the last error recorded, when the source is not a valid schema that stands alone.
  static std::shared_ptr<const Schema> compile(const QAVISAXInputSource& source);

 private:
  friend class Validator;

  /// The compiled form points into the document.
  Owned<xmlDoc, xmlFreeDoc> _document;
  Owned<xmlSchema, xmlSchemaFree> _compiled;
};

/// By namespace.
using Schemas = std::map<std::string, std::shared_ptr<const Schema>, std::less<>>;

/// Checks one document against a schema, from the parser's events.
class Validator {
 public:
  Validator(std::shared_ptr<const Schema> schema, void* receiver, xmlStructuredErrorFunc onViolation);
  Validator(const Validator&) = delete;
  Validator& operator=(const Validator&) = delete;
  ~Validator();

  /// False when libxml2 could not set the validation up.
  bool isReady() const { return _plug != nullptr; }

  /// Passes on one event, named by its place in the parser's table of callbacks.
  template <class Callback, class... Arguments>
  void notify(Callback xmlSAXHandler::*event, Arguments... arguments) {
    (_events->*event)(_eventContext, arguments...);
  }

 private:
  std::shared_ptr<const Schema> _schema;
  Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> _context;
  xmlSAXHandler* _events = nullptr;
  void* _eventContext = nullptr;
  xmlSchemaSAXPlugPtr _plug = nullptr;
};

}  // namespace qav::xml
