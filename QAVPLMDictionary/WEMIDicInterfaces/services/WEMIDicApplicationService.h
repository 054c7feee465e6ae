#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A capability that a package announces; see WEMIDicMgr::IsApplicationServiceAvailable.
class WEMIDicApplicationService : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicApplicationService, WEMIDicElement, "{403E7168-4FA0-4237-AE99-DA2DF9906E7A}");

  /// The release level of the service. The text belongs to the element.
  virtual HRESULT GetReleaseLevel(const char*& level) const = 0;
  /// Sets the release level.
  virtual HRESULT SetReleaseLevel(const char* level) = 0;
};

inline constexpr const IID& IID_WEMIDicApplicationService = WEMIDicApplicationService::interfaceId;
