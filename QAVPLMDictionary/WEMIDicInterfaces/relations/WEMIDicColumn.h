#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A column of a flat table.
class WEMIDicColumn : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicColumn, WEMIDicElement, "{45CEF04E-20CF-417D-BF8B-0AE9A2CD249B}");
};

inline constexpr const IID& IID_WEMIDicColumn = WEMIDicColumn::interfaceId;
