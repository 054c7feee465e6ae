#pragma once

#include <span>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolutionStep.h"

/// The steps that end a load, in the order in which they run.
std::span<const NyxDicResolutionStep> resolutionOrder();
