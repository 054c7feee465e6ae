#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicComment.h"

/// A comment for programmers, which can state its owner's role at length and in short.
class WEMIDicOBRComment : public WEMIDicComment {
  QAV_DECLARE_INTERFACE(WEMIDicOBRComment, WEMIDicComment, "{B4155965-1CC4-0000-0280-0310F6000000}");

  /// Makes the role, in place of any earlier one.
  virtual HRESULT CreateRole(WEMIDicRole** created) = 0;
  /// The role.
  virtual HRESULT GetRole(WEMIDicRole** role) = 0;
  /// Makes the short role, in place of any earlier one.
  virtual HRESULT CreateShortRole(WEMIDicShortRole** created) = 0;
  /// The short role.
  virtual HRESULT GetShortRole(WEMIDicShortRole** shortRole) = 0;
};

inline constexpr const IID& IID_WEMIDicOBRComment = WEMIDicOBRComment::interfaceId;
