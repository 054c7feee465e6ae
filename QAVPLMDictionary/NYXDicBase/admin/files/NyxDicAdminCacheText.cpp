#include "QAVPLMDictionary/NYXDicBase/admin/files/NyxDicAdminCacheText.h"

#include "QAVPLMDictionary/NYXDicBase/admin/AdminTags.h"
#include "QAVPLMDictionary/NYXDicBase/cache/NyxDicCacheFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "platform/xml/QAVISAXAttributes.h"

NyxDicAdminCacheText::NyxDicAdminCacheText() : _text(kXMLDeclarationLine) {
  _text += "<!-- cache is built while parsing the stream --";
}

void NyxDicAdminCacheText::startElement(std::string_view tag, const QAVISAXAttributes& attributes) {
  const WEMDicADMINTYPE type = adminTypeOfTag(tag);
  _isCopied.push_back(tag != kAdminCacheIdTag && !isIgnoredAdminType(type));
  if (!_isCopied.back()) return;

  beginPiece(Piece::StartTag);
  _text.append("\n<").append(tag);
  for (const auto& [name, value] : attributes.all()) {
    if (isIgnoredAdminAttribute(type, name)) continue;
    _text.append(" ").append(name).append("=\"").append(NyxDicTagWriter::escape(value)).append("\"");
  }
}

void NyxDicAdminCacheText::characters(std::string_view text) {
  if (text.empty() || _isCopied.empty() || !_isCopied.back()) return;
  beginPiece(Piece::Text);
  _text += NyxDicTagWriter::escape(text);
}

void NyxDicAdminCacheText::endElement(std::string_view tag) {
  if (_isCopied.empty()) return;
  const bool isCopied = _isCopied.back();
  _isCopied.pop_back();
  if (!isCopied) return;

  switch (_last) {
    case Piece::StartTag: _text += '/'; break;
    case Piece::Text: _text.append("</").append(tag); break;
    case Piece::EndTag: _text.append(">\n</").append(tag); break;
  }
  _last = Piece::EndTag;
}

std::string_view NyxDicAdminCacheText::finish() {
  return _text += ">\n<!-- cache was built while parsing the stream -->\n";
}

void NyxDicAdminCacheText::beginPiece(Piece piece) {
  // "]]>" is not allowed in character data.
  _text += _text.ends_with("]]") ? "&gt;" : ">";
  _last = piece;
}
