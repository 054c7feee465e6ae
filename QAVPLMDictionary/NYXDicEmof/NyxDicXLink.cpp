/*
 * Cuts a cross reference into parts, each taken from the one before: "lib/Geo.proc#Area" gives the
 * document "lib/Geo.proc", the file name "Geo.proc" and the type "proc". The private helpers
 * return views into `_href`, which the getters copy out.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicXLink.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

namespace {

/// The whole text for `npos`.
std::string_view textAfter(std::string_view text, std::size_t separator) {
  return separator == text.npos ? text : text.substr(separator + 1);
}

}  // namespace

// Without a "#", `find` gives `npos` and the document is the whole text, as is the id.
std::string_view NyxDicXLink::document() const { return _href.view().substr(0, _href.view().find('#')); }

std::string_view NyxDicXLink::fileName() const { return textAfter(document(), document().rfind('/')); }

HRESULT NyxDicXLink::getHref(QAVUnicodeString& href) const {
  href = _href;
  return S_OK;
}

HRESULT NyxDicXLink::getDocumentRelativePath(QAVUnicodeString& path) const {
  path = QAVUnicodeString(document());
  return S_OK;
}

HRESULT NyxDicXLink::getId(QAVUnicodeString& id) const {
  id = QAVUnicodeString(textAfter(_href, _href.view().find('#')));
  return S_OK;
}

HRESULT NyxDicXLink::getFileName(QAVUnicodeString& name) const {
  name = QAVUnicodeString(fileName());
  return S_OK;
}

HRESULT NyxDicXLink::getFileType(QAVUnicodeString& type) const {
  type = mq::string_algo::lower(textAfter(fileName(), fileName().rfind('.')));
  return S_OK;
}
