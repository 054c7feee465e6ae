#pragma once

#include "platform/component/QAVHandle.h"
#include "platform/xml/QAVSAXParseException.h"

/// Receives what is wrong with a document. The exception stays the caller's: take a reference to keep it.
class QAVISAXErrorHandler : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXErrorHandler, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B004}");

  /// The document breaks its schema. The parse goes on when the result is a success.
  virtual HRESULT Error(QAVSAXParseException* exception) = 0;
  /// The parse goes on when the result is a success.
  virtual HRESULT Warning(QAVSAXParseException* exception) = 0;
  /// The document is unreadable or not well-formed. The parse fails whatever the result.
  virtual HRESULT FatalError(QAVSAXParseException* exception) = 0;
};

using QAVISAXErrorHandler_var = QAVHandle<QAVISAXErrorHandler>;
