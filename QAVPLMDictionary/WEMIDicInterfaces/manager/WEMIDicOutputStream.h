#pragma once

#include <cstddef>

#include "platform/component/HRESULT.h"

/// A sink of bytes. It is a plain class, not a component interface, and the dictionary itself writes to none.
class WEMIDicOutputStream {
 public:
  WEMIDicOutputStream() = default;
  virtual ~WEMIDicOutputStream() = default;

  /// Appends `size` bytes.
  virtual HRESULT Write(const char* bytes, std::size_t size) = 0;
  /// Passes on whatever is still buffered.
  virtual HRESULT Flush() = 0;
};
