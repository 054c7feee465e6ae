#pragma once

#include "platform/system/QAVError.h"

/// What is wrong with a document, and where. It is passed to the error handler, never thrown.
class QAVSAXParseException : public QAVError {
  QAV_DECLARE_CLASS(QAVSAXParseException, QAVError);

  QAVSAXParseException(QAVUnicodeString message, QAVUnicodeString systemId, int line, int column)
      : QAVError("ParseError", "QAVXMLParser", std::move(message)),
        _systemId(std::move(systemId)),
        _line(line),
        _column(column) {}

  QAVUnicodeString GetMessage() const { return GetNLSDiagnostic(); }
  const QAVUnicodeString& GetSystemId() const { return _systemId; }
  int GetLineNumber() const { return _line; }
  int GetColumnNumber() const { return _column; }

 private:
  QAVUnicodeString _systemId;
  int _line;
  int _column;
};
