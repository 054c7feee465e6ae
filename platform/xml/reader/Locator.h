#pragma once

#include <libxml/SAX2.h>

#include "platform/xml/QAVISAXLocator.h"

namespace qav::xml {

/// Reads the position from the parser at each question. A handler may keep it beyond the parse.
class Locator final : public QAVISAXLocator {
 public:
  explicit Locator(QAVUnicodeString systemId) : _systemId(std::move(systemId)) {}

  /// Starts following a parser or, given null, stays where the last one stopped.
  void follow(xmlParserCtxt* parser) {
    _line = GetLineNumber();
    _column = GetColumnNumber();
    _parser = parser;
  }

  QAVUnicodeString GetSystemId() const override { return _systemId; }
  int GetLineNumber() const override { return _parser ? xmlSAX2GetLineNumber(_parser) : _line; }
  int GetColumnNumber() const override { return _parser ? xmlSAX2GetColumnNumber(_parser) : _column; }

 private:
  QAVUnicodeString _systemId;
  xmlParserCtxt* _parser = nullptr;
  int _line = 1;
  int _column = 1;
};

}  // namespace qav::xml
