#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// Where the code of a function or a procedure lies, and in which language.
/// It is a kind of element, but has none of the operations of WEMIDicElement.
class WEMIDicImplementation : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicImplementation, WEMIDicElement, "{49DA4C38-D919-4559-9318-0B59201FEA3A}");

  /// The file that holds the code.
  virtual HRESULT getFileLocation(QAVString& location) = 0;
  /// The language of the code.
  virtual HRESULT getLanguage(QAVString& language) = 0;
};

inline constexpr const IID& IID_WEMIDicImplementation = WEMIDicImplementation::interfaceId;
