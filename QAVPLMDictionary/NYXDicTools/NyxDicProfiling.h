#pragma once

#include <memory>

#include "platform/text/QAVString.h"

class NyxDicTimer;

/// The named timers of the process. Results go to standard error, and so does a note when a label has no timer.
class NyxDicProfiling {
 public:
  NyxDicProfiling() = delete;

  /// Starts the timer of that label, which is created when there is none.
  static void StepIn(const QAVString& label);
  static void StepOut(const QAVString& label);
  static void Reset(const QAVString& label);
  /// Forgets every timer.
  static void ResetAll();

  static void Dump(const QAVString& label, const QAVString& caller);
  /// Dumps the timers that have been started, by ascending elapsed time.
  static void DumpAll(const QAVString& caller);

  /// Writes nothing to the outputs when the label has no timer.
  static void GetTimeValues(const QAVString& label, unsigned long* cpu, unsigned long* elapsed);
  /// Null when the label has no timer.
  static NyxDicTimer* Locate(const QAVString& label);
};

/// Times a scope: starts a timer, and at the end stops it, dumps it and, unless told to keep its totals, resets it.
class NyxDicTimedScope {
 public:
  enum class Totals { Reset, Keep };

  /// Times nothing.
  NyxDicTimedScope() = default;
  /// `caller` is a qualified name or the compiler's signature of a function.
  [[gnu::cold]] NyxDicTimedScope(std::string_view label, const char* caller, Totals totals = Totals::Reset);

 private:
  struct Timing;
  struct EndTiming {
    void operator()(Timing* timing) const;
  };

  std::unique_ptr<Timing, EndTiming> _timing;
};

/// Times the rest of this scope when `condition` holds. The label is not evaluated otherwise.
#define NYX_TIMED_IF(condition, label) \
  const NyxDicTimedScope nyxTimedScope = (condition) ? NyxDicTimedScope(label, __PRETTY_FUNCTION__) : NyxDicTimedScope()
