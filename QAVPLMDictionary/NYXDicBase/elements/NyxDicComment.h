#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

/// Free text that documents an element or a package. It is written to package files, never to caches.
class NyxDicComment : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicComment, NyxDicElement);

 public:
  explicit NyxDicComment(WEMDicTYPE kind = WEMDicCOMMENT) : NyxDicElement(kind) {}

  const QAVUnicodeString& freeText() const { return _freeText; }
  HRESULT GetFreeText(QAVUnicodeString* text) const;
  HRESULT SetFreeText(const QAVUnicodeString* text);

  /// The tags and the text alone: no attribute, property or comment of its own.
  HRESULT writeXML(NyxDicTagWriter& writer) const override;

 protected:
  void openWithText(NyxDicTagWriter& writer) const;

 private:
  QAVUnicodeString _freeText;
};
