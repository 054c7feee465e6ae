#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"

namespace {

[[maybe_unused]] const NyxDicLoadSwitches& switchesReadAtLoad = NyxDicLoadSwitches::get();

}  // namespace

// Never destroyed: the switches are still asked while the dictionary is flushed at exit.
const NyxDicLoadSwitches& NyxDicLoadSwitches::create() { return *new NyxDicLoadSwitches; }
