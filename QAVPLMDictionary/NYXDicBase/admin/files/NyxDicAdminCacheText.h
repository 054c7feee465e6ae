#pragma once

#include <string>
#include <string_view>
#include <vector>

class QAVISAXAttributes;

/// The text of an administration cache: a copy of the document being read, one tag a line, without its cache id and
/// without what a reader would ignore.
///
/// Each piece leaves its last ">" to the next one, which then knows whether to write "/>". Two pieces of character data
/// therefore have a ">" between them: it is only text, which no reader of the cache looks at.
class NyxDicAdminCacheText {
 public:
  NyxDicAdminCacheText();

  void startElement(std::string_view tag, const QAVISAXAttributes& attributes);
  void characters(std::string_view text);
  void endElement(std::string_view tag);
  /// The whole text. Nothing may be added afterwards.
  std::string_view finish();

 private:
  enum class Piece { StartTag, Text, EndTag };

  void beginPiece(Piece piece);

  std::string _text;
  Piece _last = Piece::EndTag;
  std::vector<bool> _isCopied;  ///< For each open element.
};
