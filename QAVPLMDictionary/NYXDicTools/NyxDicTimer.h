#pragma once

#include "platform/system/QAVTime.h"
#include "platform/text/QAVString.h"

/// A named timer that adds up processor time, elapsed time and calls, in the units of the platform's timing service.
class NyxDicTimer {
 public:
  /// `identifier` names a timer of the platform, as `QAVResetTimes` gives it.
  NyxDicTimer(unsigned identifier, const QAVString& label) : _identifier(identifier), _label(label) {}
  NyxDicTimer(const NyxDicTimer&) = default;
  NyxDicTimer& operator=(const NyxDicTimer&) = default;
  virtual ~NyxDicTimer() = default;

  /// Timers do not nest: a second `Start` counts as a call and replaces the first one's start times.
  void Start();
  void Stop();
  void Reset();

  void GetTime(unsigned long& cpu, unsigned long& elapsed, int& count) const;
  /// No timer has a note: it is always empty.
  void GetValues(unsigned& identifier, QAVString& label, QAVString& note) const;
  const QAVString& label() const { return _label; }

  /// Orders by elapsed time: -1, 0 or 1; 0 when either is null.
  static int Compare(const NyxDicTimer* a, const NyxDicTimer* b);

 private:
  unsigned _identifier;
  QAVString _label;
  int _count = 0;
  QAVTimes _total;
  QAVTimes _start;
};
