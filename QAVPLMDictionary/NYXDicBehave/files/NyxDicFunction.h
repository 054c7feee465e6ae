#pragma once

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicSubRoutine.h"

/// A function in the form of the behaviour files, which none of their tags creates. Packages declare `NyxDikFunction`.
class NyxDicFunction : public NyxDicSubRoutine {
  QAV_DECLARE_CLASS(NyxDicFunction, NyxDicSubRoutine);

 public:
  NyxDicFunction() : NyxDicSubRoutine(WEMDicFUNCTION) {}
};
