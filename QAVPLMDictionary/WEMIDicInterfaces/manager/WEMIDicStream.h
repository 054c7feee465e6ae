#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// A source of the model, such as a server. The caller implements it, and the dictionary pulls from it.
class WEMIDicStream : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(WEMIDicStream, QAVBaseUnknown, "{CC1626BE-12CD-4BFA-892D-ECBF377D5CE7}");

  /// Feeds the dictionary stream to the two handlers.
  virtual HRESULT LoadMetadataStream(QAVISAXContentHandler_var& content, QAVISAXErrorHandler_var& errors) = 0;
  /// Feeds the environment stream to the two handlers.
  virtual HRESULT LoadEnvironmentStream(QAVISAXContentHandler_var& content, QAVISAXErrorHandler_var& errors) = 0;
};

inline constexpr const IID& IID_WEMIDicStream = WEMIDicStream::interfaceId;
