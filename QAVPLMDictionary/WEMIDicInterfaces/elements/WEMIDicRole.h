#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"

/// What an element is for, as its comment for programmers tells it.
class WEMIDicRole : public WEMIDicComment {
  QAV_DECLARE_INTERFACE(WEMIDicRole, WEMIDicComment, "{B424810A-77F2-0000-0280-0310F6000000}");
};

inline constexpr const IID& IID_WEMIDicRole = WEMIDicRole::interfaceId;
