/*
 * Lets a step run when its mode is `Any` or matches how the dictionary resolves references.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolutionStep.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

bool NyxDicResolutionStep::appliesTo(const NyxDictionary& dictionary) const {
  return mode == Mode::Any || (mode == Mode::ByName) == dictionary.isSolveRefByName();
}
