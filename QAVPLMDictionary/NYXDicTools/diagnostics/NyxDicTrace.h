#pragma once

// Trace lines. Use the macros at the end of this file: they name the place, and test the level before any text is
// built. Their text is whatever a `QAVOmxTextStream` takes, joined with `<<`.
//
//   if (!super) return NYX_ERROR("No Class was found for Name='" << name << "'");
//   NYX_TRACE(2, _START << name);
//
// Levels: 0 essential, 1 warnings, 2 entry and exit of operations, 3 details.

#include <cstddef>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVOmxTextStream.h"

// The markers that begin the standard kinds of line.
inline constexpr char _START[] = "=== start === ";
inline constexpr char _EXIT[] = "=== exit === ";
inline constexpr char _ERROR[] = "*** ERROR *** - ";
inline constexpr char _WARNING[] = "*** WARNING *** - ";
inline constexpr char _DEPRECATED_METHOD[] = "--- DEPRECATED METHOD --- ";
inline constexpr char _INVALID_INPUT[] = "Invalid input argument";

/// Whether `NYXDIC_EnableTraces`, `NYXDIC_EnablePrintCallStack` or `NYXDIC_TRACE_METHODS` is set.
bool isNyxdicTraceEnabled();

/// Whether `level` is within `NYXDIC_TRACE_LEVEL`, or `method` is listed in the file that `NYXDIC_TRACE_METHODS` names.
bool isNyxdicTraceActive(int level, const char* method);

/// Writes the call stack as level-0 lines when `NYXDIC_EnablePrintCallStack` is set.
void NYXDIC_TRACE_CALL_STACK();

/// One trace line in the making: constructed, filled with `<<`, written by `flush` or by the destructor.
///
/// Wherever a `method` is asked for, it is a qualified name ("NyxDicData::Flush") or the compiler's signature of the
/// function, from which that name is then taken.
class NyxDicTrace : public QAVOmxTextStream {
 public:
  static constexpr int kEssentialLevel = 0;
  static constexpr int kWarningLevel = 1;
  static constexpr int kCallLevel = 2;
  static constexpr int kDetailLevel = 3;

  /// An ordinary line. It is written when its level or its method is active.
  [[gnu::cold]] NyxDicTrace(unsigned level, const char* file, unsigned line, const char* method);
  /// An error line. It is always written, and kept in the crash information.
  [[gnu::cold]] NyxDicTrace(const char* file, unsigned line, const char* method);
  NyxDicTrace(const NyxDicTrace&) = delete;
  NyxDicTrace& operator=(const NyxDicTrace&) = delete;
  ~NyxDicTrace();

  /// Writes the line, once. Gives `E_FAIL` for an error line and `S_OK` for any other.
  HRESULT flush();

  // What the macros expand to.

  /// False once tracing is known to be off. It starts out true, so that a line written while the library is still
  /// loading goes on to the full test.
  static bool mayBeEnabled;
  /// The full test: tracing is enabled, and active for this level or method.
  [[gnu::cold]] static bool isWanted(int level, const char* method);
  QAVOmxTextStream& text() { return *this; }
  /// Flushes the line whose `text()` is given.
  static HRESULT flush(QAVOmxTextStream& text);

 private:
  void writePrefix(const char* file, unsigned line, const char* method, bool withLineNumber);

  std::size_t _prefixLength = 0;
  bool _isError = false;
  bool _toTrace = false;
  bool _toWarnings = false;
};

/// The file, line and method of a statement, as the trace classes take them.
#define NYX_HERE __FILE__, __LINE__, __PRETTY_FUNCTION__

/// Whether a line of this level would be written here. For work that is done only to be traced.
#define NYX_IS_TRACED(level) \
  (__builtin_expect(NyxDicTrace::mayBeEnabled, false) && NyxDicTrace::isWanted(level, __PRETTY_FUNCTION__))

/// Writes an error line, marker included, and yields `E_FAIL`.
#define NYX_ERROR(...) NyxDicTrace::flush(NyxDicTrace(NYX_HERE).text() << _ERROR << __VA_ARGS__)

/// Writes a line of the given level. The text is not evaluated unless the line is written.
#define NYX_TRACE(level, ...) \
  (NYX_IS_TRACED(level) ? void(NyxDicTrace::flush(NyxDicTrace(level, NYX_HERE).text() << __VA_ARGS__)) : void())

/// Writes a level-1 line with the warning marker.
#define NYX_WARNING(...) NYX_TRACE(NyxDicTrace::kWarningLevel, _WARNING << __VA_ARGS__)

/// `NYXDIC_TRACE_CALL_STACK()` for the price of one branch when tracing is off.
#define NYX_CALL_STACK() (__builtin_expect(NyxDicTrace::mayBeEnabled, false) ? NYXDIC_TRACE_CALL_STACK() : void())

/// `NYX_CALL_STACK()` the first time that the process comes to this statement.
#define NYX_CALL_STACK_ONCE()          \
  do {                                 \
    static bool nyxWasHere = false;    \
    if (!nyxWasHere) NYX_CALL_STACK(); \
    nyxWasHere = true;                 \
  } while (false)
