#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstancesConstraint.h"

/// A constraint that holds for every instance of a chain.
class WEMIDicAllInstancesPath : public WEMIDicPathOfInstancesConstraint {
  QAV_DECLARE_INTERFACE(WEMIDicAllInstancesPath, WEMIDicPathOfInstancesConstraint,
                        "{CFF05A7A-3718-0000-020A-E83044000000}");
};

inline constexpr const IID& IID_WEMIDicAllInstancesPath = WEMIDicAllInstancesPath::interfaceId;
