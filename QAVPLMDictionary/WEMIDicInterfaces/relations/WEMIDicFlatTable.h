#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A database table that holds attributes of a class side by side.
class WEMIDicFlatTable : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicFlatTable, WEMIDicElement, "{A20E75B8-A2DD-44A6-A122-26460FD05BAA}");
};

inline constexpr const IID& IID_WEMIDicFlatTable = WEMIDicFlatTable::interfaceId;
