#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Reserved for context keys. No object answers it.
class WEMIDicContextKey : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicContextKey, WEMIDicElement, "{D993A73F-5728-41BB-B1E9-3D5DD7DF9C87}");

  /// The key.
  virtual HRESULT GetKey(QAVUnicodeString& key) = 0;
};

inline constexpr const IID& IID_WEMIDicContextKey = WEMIDicContextKey::interfaceId;
