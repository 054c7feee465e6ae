#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A free text attached to an element or a package.
class WEMIDicComment : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicComment, WEMIDicElement, "{B3ECB5D2-43EC-0000-0280-0310F6000000}");

  /// The text.
  virtual HRESULT GetFreeText(QAVUnicodeString* text) = 0;
  /// Replaces the text.
  virtual HRESULT SetFreeText(const QAVUnicodeString* text) = 0;
};

inline constexpr const IID& IID_WEMIDicComment = WEMIDicComment::interfaceId;
