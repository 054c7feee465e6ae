#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"

/// What an element is for, in one line.
class WEMIDicShortRole : public WEMIDicComment {
  QAV_DECLARE_INTERFACE(WEMIDicShortRole, WEMIDicComment, "{B4248483-5527-0000-0280-0310F6000000}");
};

inline constexpr const IID& IID_WEMIDicShortRole = WEMIDicShortRole::interfaceId;
