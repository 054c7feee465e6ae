#pragma once

#include "platform/component/QAVHandle.h"
#include "platform/text/QAVUnicodeString.h"

/// Where the reader is now: at the end of the markup it is reporting. After the parse it keeps its last position.
class QAVISAXLocator : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXLocator, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B002}");

  virtual QAVUnicodeString GetSystemId() const = 0;
  /// Both count from 1.
  virtual int GetLineNumber() const = 0;
  virtual int GetColumnNumber() const = 0;
};

using QAVISAXLocator_var = QAVHandle<QAVISAXLocator>;
