#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicPathOfInstancesConstraint.h"

/// A constraint on the instance at one position of a chain.
class WEMIDicInstancePath : public WEMIDicPathOfInstancesConstraint {
  QAV_DECLARE_INTERFACE(WEMIDicInstancePath, WEMIDicPathOfInstancesConstraint,
                        "{CFF06FDD-5050-0000-020A-E83044000000}");

  /// The position.
  virtual HRESULT GetPositionInPath(int& position) const = 0;
};

inline constexpr const IID& IID_WEMIDicInstancePath = WEMIDicInstancePath::interfaceId;
