#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/system/QAVUuid.h"

class NyxDicIdentificator;

/// The least that every object of the dictionary answers, packages included.
class WEMIDicElementH : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicElementH, QAVBaseUnknown, "{8E7B09D8-FEFF-0000-0280-030C2E000000}");

  /// The object's kind.
  virtual HRESULT GetType(WEMDicTYPE* kind) = 0;
  /// The object's uuid.
  virtual QAVUuid getUuid() = 0;
  /// The object's name.
  virtual NyxDicIdentificator getName() = 0;
};

inline constexpr const IID& IID_WEMIDicElementH = WEMIDicElementH::interfaceId;
