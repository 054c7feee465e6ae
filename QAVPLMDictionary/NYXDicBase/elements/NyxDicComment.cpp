/*
 * Holds a free text and writes it as an element with that text as its only content.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"

#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

HRESULT NyxDicComment::GetFreeText(QAVUnicodeString* text) const {
  if (!text) return E_FAIL;
  *text = _freeText;
  return S_OK;
}

HRESULT NyxDicComment::SetFreeText(const QAVUnicodeString* text) {
  if (!text) return E_FAIL;
  _freeText = *text;
  return S_OK;
}

HRESULT NyxDicComment::writeXML(NyxDicTagWriter& writer) const {
  openWithText(writer);
  return writer.close();
}

// Leaves the tag open: the caller must close it, as `writeXML` does straight away.
void NyxDicComment::openWithText(NyxDicTagWriter& writer) const {
  writer.open(GetTag());
  writer.prose(_freeText);
}
