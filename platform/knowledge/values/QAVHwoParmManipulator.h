#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// One end of a range.
struct QAVHwoBound {
  enum class Kind { Unbounded = 0, Inclusive = 1, Exclusive = 2 };

  double value = 0;
  Kind kind = Kind::Unbounded;

  bool operator==(const QAVHwoBound&) const = default;
};

/// What an editor of a parameter should offer and accept. Empty lists allow any value.
struct QAVHwoParmManipulator {
  QAVListValQAVUnicodeString authorizedTexts;
  QAVListOfDouble authorizedNumbers;
  QAVHwoBound minimum;
  QAVHwoBound maximum;
};
