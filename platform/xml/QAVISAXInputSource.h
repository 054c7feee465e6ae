#pragma once

#include <span>

#include "platform/component/QAVHandle.h"
#include "platform/text/QAVUnicodeString.h"

/// A document to read. It may be read any number of times.
class QAVISAXInputSource : public QAVBaseUnknown {
  QAV_DECLARE_INTERFACE(QAVISAXInputSource, QAVBaseUnknown, "{5B0E7C41-93D2-4A68-B1F7-2C8E6D40B005}");

  /// The name of the document in locations and errors.
  virtual QAVUnicodeString GetSystemId() const = 0;

  /// Fills `buffer` with the bytes from `offset` on. `count` is smaller than the buffer only at the end.
  virtual HRESULT Read(std::size_t offset, std::span<char> buffer, std::size_t& count) const = 0;
};

using QAVISAXInputSource_var = QAVHandle<QAVISAXInputSource>;
