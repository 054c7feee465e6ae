#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Attributes of a class whose values no two objects may share.
class WEMIDicUniqueKey : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicUniqueKey, WEMIDicElement, "{11D95382-68F8-410A-9BA2-918A5B35918E}");

  /// The attributes of the key.
  virtual HRESULT GetUKAttributes(QAVListValWEMIDicSimple_var& simples) const = 0;
  /// Whether the composing object is part of the key.
  virtual unsigned char IsIncludingComposer() const = 0;
};

inline constexpr const IID& IID_WEMIDicUniqueKey = WEMIDicUniqueKey::interfaceId;
