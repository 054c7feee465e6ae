#pragma once

#include <vector>

#include "platform/text/QAVUnicodeString.h"

/// The call stack at the point of construction.
class QAVStackTrace {
 public:
  QAVStackTrace();

  /// The function and address of a frame, 0 being the innermost; empty beyond the outermost.
  QAVUnicodeString GetFrame(int number) const;

  /// Writes one line per frame to standard error.
  void Print() const;

 private:
  std::vector<void*> _frames;
};
