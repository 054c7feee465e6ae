/*
 * Builds an ordered table of replacements and runs them over a text in place.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicXMLEscapes.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/SettingsTextFile.h"
#include "platform/text/QAVToken.h"

// "&" has to come first: "<" then ends as "&lt;", where a later "&" step would turn it into
// "&amp;lt;".
NyxDicXMLEscapes::NyxDicXMLEscapes(const QAVUnicodeString& dictionaryPath)
    : _escapes{{"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#039;"}, {"<", "&lt;"}, {">", "&gt;"}} {
  const SettingsTextFile file("EscapeToXML.txt", dictionaryPath);
  for (const QAVUnicodeString& line : file.entries()) {
    QAVToken words(line);
    // Braces evaluate from left to right, so the first word is the text and the second its
    // replacement.
    _escapes.push_back({words.GetNextToken(), words.GetNextToken()});
  }
}

void NyxDicXMLEscapes::apply(QAVUnicodeString& text) const {
  for (const Escape& escape : _escapes) text.ReplaceSubString(escape.text, escape.replacement);
}
