#include "QAVPLMDictionary/NYXDicTools/NyxDicProfiling.h"

#include <algorithm>
#include <vector>

#include "QAVPLMDictionary/NYXDicTools/NyxDicTimer.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/system/QAVTime.h"
#include "platform/text/QAVOmxTextStream.h"

namespace {

/// Never destroyed: a call that is timed may be made by the destructor of a static object.
std::vector<std::unique_ptr<NyxDicTimer>>& allTimers() {
  static auto& timers = *new std::vector<std::unique_ptr<NyxDicTimer>>;
  return timers;
}

NyxDicTimer* locateOrReport(const QAVString& label, const char* operation) {
  NyxDicTimer* timer = NyxDicProfiling::Locate(label);
  if (!timer) {
    writeLineToStandardError(QAVString("NyxDicProfiling::") + operation + "- *** INFO *** Timer '" + label +
                             "' was not found.");
  }
  return timer;
}

struct TimerTotals {
  explicit TimerTotals(const NyxDicTimer& timer) { timer.GetTime(cpu, elapsed, count); }
  unsigned long average(unsigned long total) const { return count ? total / static_cast<unsigned long>(count) : 0; }

  unsigned long cpu = 0;
  unsigned long elapsed = 0;
  int count = 0;
};

void dumpTimer(const NyxDicTimer& timer, const QAVString& caller) {
  const TimerTotals totals(timer);
  QAVOmxTextStream line;
  line << "*** PERFO *** TimerLabel=" << timer.label() << ", called: " << totals.count << "; CPU=" << totals.cpu
       << "; Elapsed=" << totals.elapsed << "; Avg.CPU=" << totals.average(totals.cpu)
       << "; Avg.Elapsed=" << totals.average(totals.elapsed) << ";  - iCaller='" << caller << "'";
  writeLineToStandardError(line.view());
}

}  // namespace

NyxDicTimer* NyxDicProfiling::Locate(const QAVString& label) {
  for (const auto& timer : allTimers()) {
    if (timer->label() == label) return timer.get();
  }
  return nullptr;
}

void NyxDicProfiling::StepIn(const QAVString& label) {
  NyxDicTimer* timer = Locate(label);
  if (!timer) timer = allTimers().emplace_back(std::make_unique<NyxDicTimer>(QAVResetTimes(QAVNewTimer), label)).get();
  timer->Start();
}

void NyxDicProfiling::StepOut(const QAVString& label) {
  if (NyxDicTimer* timer = locateOrReport(label, "StepOut")) timer->Stop();
}

void NyxDicProfiling::Reset(const QAVString& label) {
  if (NyxDicTimer* timer = locateOrReport(label, "Reset")) timer->Reset();
}

void NyxDicProfiling::ResetAll() { allTimers().clear(); }

void NyxDicProfiling::Dump(const QAVString& label, const QAVString& caller) {
  if (const NyxDicTimer* timer = locateOrReport(label, "Dump")) dumpTimer(*timer, caller);
}

void NyxDicProfiling::DumpAll(const QAVString& caller) {
  auto& timers = allTimers();
  std::stable_sort(timers.begin(), timers.end(),
                   [](const auto& a, const auto& b) { return NyxDicTimer::Compare(a.get(), b.get()) < 0; });
  for (const auto& timer : timers) {
    if (TimerTotals(*timer).count != 0) dumpTimer(*timer, caller);
  }
}

void NyxDicProfiling::GetTimeValues(const QAVString& label, unsigned long* cpu, unsigned long* elapsed) {
  const NyxDicTimer* timer = locateOrReport(label, "GetTimeValues");
  if (!timer) return;
  const TimerTotals totals(*timer);
  if (cpu) *cpu = totals.cpu;
  if (elapsed) *elapsed = totals.elapsed;
}

struct NyxDicTimedScope::Timing {
  QAVString label;
  QAVString caller;
  Totals totals;
};

NyxDicTimedScope::NyxDicTimedScope(std::string_view label, const char* caller, Totals totals)
    : _timing(new Timing{QAVString(label), QAVString(qualifiedMethodName(qav::text::viewOf(caller))), totals}) {
  NyxDicProfiling::StepIn(_timing->label);
}

void NyxDicTimedScope::EndTiming::operator()(Timing* timing) const {
  const std::unique_ptr<Timing> owned(timing);
  NyxDicProfiling::StepOut(timing->label);
  NyxDicProfiling::Dump(timing->label, timing->caller);
  if (timing->totals == Totals::Reset) NyxDicProfiling::Reset(timing->label);
}
