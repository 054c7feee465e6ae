#pragma once

#include <vector>

#include "platform/text/QAVUnicodeString.h"

/// The replacements that make a name safe in XML: the five standard ones, then those of "EscapeToXML.txt".
class NyxDicXMLEscapes {
 public:
  explicit NyxDicXMLEscapes(const QAVUnicodeString& dictionaryPath);

  /// Applies one replacement after the other, so a later one also sees what an earlier one has written.
  void apply(QAVUnicodeString& text) const;

 private:
  struct Escape {
    QAVUnicodeString text;
    QAVUnicodeString replacement;
  };

  std::vector<Escape> _escapes;
};
