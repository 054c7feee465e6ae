#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/behaviour/WEMIDicSubRoutine.h"

/// A routine that methods of classes and disciplines are bound to.
class WEMIDicProcedure : public WEMIDicSubRoutine {
  QAV_DECLARE_INTERFACE(WEMIDicProcedure, WEMIDicSubRoutine, "{FC338EA9-DA52-48B8-B31F-40DE9FA51763}");
};

inline constexpr const IID& IID_WEMIDicProcedure = WEMIDicProcedure::interfaceId;
