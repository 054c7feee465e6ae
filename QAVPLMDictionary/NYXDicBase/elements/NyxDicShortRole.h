#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"

/// The part of a programmer comment that sums up its role in a few words.
class NyxDicShortRole : public NyxDicComment {
  QAV_DECLARE_CLASS(NyxDicShortRole, NyxDicComment);

 public:
  NyxDicShortRole() : NyxDicComment(WEMDicSHORTROLE) {}
};
