#pragma once

#include <string_view>

/// Takes what a class has to say about one of its objects that a leak tracker has found.
class QAVOmxMlkTrackerInfoPrinter {
 public:
  virtual ~QAVOmxMlkTrackerInfoPrinter() = default;
  virtual void Print(std::string_view label, std::string_view value) = 0;
};
