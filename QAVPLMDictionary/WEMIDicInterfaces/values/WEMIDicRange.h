#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// The clauses that restrict the values of a simple attribute.
class WEMIDicRange : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicRange, WEMIDicElement, "{B01CD140-A00D-4948-AABB-1980089ADE85}");

  /// The clauses, in order of declaration.
  virtual HRESULT GetRangeClauseList(QAVListPtrIUnknown& clauses) const = 0;
};

inline constexpr const IID& IID_WEMIDicRange = WEMIDicRange::interfaceId;
