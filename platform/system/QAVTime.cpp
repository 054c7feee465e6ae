/*
 * Holds calendar time as whole seconds since the epoch, and measures intervals with numbered
 * timers. The local time zone matters just when a time is formatted. Timers share one locked list
 * of starting readings, and their identifiers are indexes into it.
 */
#include "platform/system/QAVTime.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

/// Milliseconds since arbitrary origins. They wrap around, which leaves their differences right.
QAVTimes readClocks() {
  using namespace std::chrono;
  // Unsigned subtraction survives the wrap: a start of 4294967290 and a reading of 10 differ by
  // 16.
  return {static_cast<unsigned>(std::clock() / (CLOCKS_PER_SEC / 1000)),
          static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count())};
}

struct Timers {
  static Timers& instance() {
    // Never destroyed, so timers still work while other statics are being destroyed.
    static Timers& timers = *new Timers;
    return timers;
  }

  std::mutex mutex;
  std::vector<QAVTimes> starts;
};

}  // namespace

QAVTime QAVTime::GetCurrentLocalTime() {
  QAVTime now;
  now._seconds = QAVGetCurrentTime();
  return now;
}

bool QAVTime::Settime_t(std::int64_t seconds) {
  constexpr std::int64_t endOfYear9999 = 253'402'300'799;
  if (seconds < 0 || seconds > endOfYear9999) return false;
  _seconds = seconds;
  return true;
}

QAVUnicodeString QAVTime::ConvertToString(const char* format) const {
  const auto seconds = static_cast<std::time_t>(_seconds);
  std::tm local{};
  if (!format || !localtime_r(&seconds, &local)) return {};
  char text[256];
  // strftime gives 0 when the result does not fit the buffer, and the text is then empty.
  return {text, std::strftime(text, sizeof text, format, &local)};
}

std::int64_t QAVGetCurrentTime() { return std::time(nullptr); }

unsigned QAVResetTimes(int timer) {
  Timers& timers = Timers::instance();
  const std::lock_guard lock(timers.mutex);
  // QAVNewTimer, -1, becomes the largest size_t, so the minimum picks the end of the list. With
  // three timers, -1 and 7 both make timer 3, while 1 restarts timer 1.
  const std::size_t index = std::min(static_cast<std::size_t>(timer), timers.starts.size());
  if (index == timers.starts.size()) timers.starts.emplace_back();
  timers.starts[index] = readClocks();
  return static_cast<unsigned>(index);
}

QAVTimes QAVGetTimes(unsigned timer) {
  Timers& timers = Timers::instance();
  const std::lock_guard lock(timers.mutex);
  if (timer >= timers.starts.size()) return {};
  // Read under the lock: a reset between reading and subtracting would make the start later than
  // now, and the difference would wrap to a huge number.
  const QAVTimes now = readClocks();
  return {now.processor - timers.starts[timer].processor, now.elapsed - timers.starts[timer].elapsed};
}
