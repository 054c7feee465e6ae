#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"

/// The part of a programmer comment that tells what the element is for.
class NyxDicRole : public NyxDicComment {
  QAV_DECLARE_CLASS(NyxDicRole, NyxDicComment);

 public:
  NyxDicRole() : NyxDicComment(WEMDicROLE) {}
};
