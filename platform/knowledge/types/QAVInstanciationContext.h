#pragma once

#include "platform/component/HRESULT.h"

/// How an object is to be created: in full at once, or step by step.
class QAVInstanciationContext {
 public:
  enum class Mode { Full, Incremental };

  explicit QAVInstanciationContext(Mode mode) : _mode(mode) {}

  /// `S_OK` for yes and `S_FALSE` for no.
  HRESULT IsIncrementalCreationMode() const { return _mode == Mode::Incremental ? S_OK : S_FALSE; }

 private:
  Mode _mode;
};
