#pragma once

#include <string_view>

#include "platform/text/QAVUnicodeString.h"

/// Builds a record of the metadata index, and keeps it to one line with a fixed number of fields, whatever the values
/// hold.
class IndexRecordBuilder {
 public:
  void add(std::string_view field) {
    for (const char c : field) _record += c == ';' ? '|' : c == '\n' || c == '\r' ? ' ' : c;
    _record += ';';
  }
  void addOptional(std::string_view field) { add(field.empty() ? "?" : field); }
  void addLetter(char letter) { add({&letter, 1}); }
  void addFlag(bool flag) { addLetter(flag ? 'Y' : 'N'); }

  const QAVUnicodeString& record() const { return _record; }

 private:
  QAVUnicodeString _record;
};
