#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// A family of packages that stand on one root package.
class WEMIDicModeler : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicModeler, QAVBaseUnknown, "{CBCB0F1E-A23A-0000-0280-030C35000000}");

  /// The name of the root package.
  virtual HRESULT GetRootPackageName(QAVUnicodeString& name) const = 0;
};

inline constexpr const IID& IID_WEMIDicModeler = WEMIDicModeler::interfaceId;
