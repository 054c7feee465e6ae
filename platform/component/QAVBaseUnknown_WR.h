#pragma once

#include "platform/component/QAVHandle.h"

/// A weak reference to a component: it does not keep the object alive, and reads as empty once the object is gone.
class QAVBaseUnknown_WR {
 public:
  QAVBaseUnknown_WR() = default;
  /// Refers to the implementation object behind any of its interfaces.
  explicit QAVBaseUnknown_WR(const IUnknown* object);

  QAVBaseUnknown_var GetComponent() const;

 private:
  class Anchor;

  QAVBaseUnknown_var _anchor;
};
