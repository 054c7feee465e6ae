#pragma once

#include <compare>
#include <cstdint>

#include "platform/text/QAVUnicodeString.h"

/// A point in time, to the second, from the epoch (the default value) to the end of the year 9999.
class QAVTime {
 public:
  static QAVTime GetCurrentLocalTime();

  /// Takes seconds since the epoch; false, and no change, for a time out of range.
  bool Settime_t(std::int64_t seconds);
  std::int64_t Gettime_t() const { return _seconds; }

  /// The local time in a format of `strftime`.
  QAVUnicodeString ConvertToString(const char* format) const;

  friend std::strong_ordering operator<=>(const QAVTime&, const QAVTime&) = default;

 private:
  std::int64_t _seconds = 0;
};

/// Seconds since the epoch.
std::int64_t QAVGetCurrentTime();

/// What a timer has counted since its last reset, in milliseconds.
struct QAVTimes {
  unsigned processor = 0;
  unsigned elapsed = 0;
};

/// Asks `QAVResetTimes` for a new timer.
inline constexpr int QAVNewTimer = -1;

/// Restarts a timer, or makes one when given `QAVNewTimer` or an unknown identifier; gives its identifier.
unsigned QAVResetTimes(int timer);
/// Zeros for an unknown timer.
QAVTimes QAVGetTimes(unsigned timer);
