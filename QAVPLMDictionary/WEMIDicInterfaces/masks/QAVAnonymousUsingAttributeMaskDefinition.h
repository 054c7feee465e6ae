#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/AttributeEnumerations.h"

/// The settings of the entry that WEMIDicMask::CreateAnonymousUsingAttributeMask appends.
struct QAVAnonymousUsingAttributeMaskDefinition {
  /// The entry's rank in the mask.
  int order = 0;
  /// How many entries the caller expects to append; only a hint.
  int capacityHint = 0;
  unsigned char mandatory = false;
  /// Any value that is not an access mode leaves the entry with that of its attribute.
  WEMDicACCESSMODE accessMode{};
};
