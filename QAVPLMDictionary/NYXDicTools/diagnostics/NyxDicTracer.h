#pragma once

#include <memory>
#include <string_view>

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/text/QAVUnicodeString.h"

class QAVISAXLocator;
template <class Interface>
class QAVHandle;

/// The entry and exit lines of a public operation, and the check of a critical statement. The lines depend on the
/// level (2) or the method alone, not on the switches that enable the other traces.
///
///   NYX_TRACER(name);
///   if (!found) return NYX_RETURNS(S_FALSE);
class NyxDicTracer final : public NyxDicNonCopyable {
 public:
  /// A tracer that writes nothing.
  NyxDicTracer() = default;

  /// Writes the entry line, with the arguments joined by ";". The destructor writes an exit line unless `returns` has.
  template <class... Arguments>
  NyxDicTracer(const QAVUnicodeString& file, unsigned line, const QAVUnicodeString& method,
               const Arguments&... arguments) {
    QAVOmxTextStream text;
    [[maybe_unused]] const char* separator = " ";
    ((text << separator << arguments, separator = ";"), ...);
    enter(file, line, method, text);
  }

  /// Writes the exit line and gives `rc` back.
  HRESULT returns(unsigned line, HRESULT rc) { return _call ? leave(line, rc, nullptr) : rc; }
  HRESULT returns(unsigned line, HRESULT rc, const QAVUnicodeString& text) {
    return _call ? leave(line, rc, &text) : rc;
  }
  HRESULT returns(unsigned line, HRESULT rc, const QAVUnicodeString& text1, const QAVUnicodeString& text2);

  /// "rc=OK", "rc=KO", "rc=FALSE", "rc=NOTIMPL", or the number and whether it is a success.
  static QAVUnicodeString lexicalCast(HRESULT rc);

  /// A parser's position: "location='file [line:3;column:14]'".
  static QAVUnicodeString location(const QAVHandle<QAVISAXLocator>& locator);
  static QAVUnicodeString location(std::string_view systemId, int line, int column);

  /// Checks the result of a statement that must not fail, and gives it back. A failure in the host's development
  /// stage is written to standard error with the call stack, and ends the process.
  static HRESULT success(const QAVUnicodeString& file, unsigned line, const QAVUnicodeString& method, HRESULT rc,
                         const QAVUnicodeString& statement, const QAVUnicodeString& message);
  static HRESULT success(const char* file, unsigned line, const char* method, HRESULT rc, const char* statement,
                         const char* message);

  /// False once it is known that no entry or exit line will be written. Starts out true, like
  /// `NyxDicTrace::mayBeEnabled`.
  static bool mayBeActive;

 private:
  struct Call;
  struct EndCall {
    void operator()(Call* call) const;
  };

  [[gnu::cold]] void enter(const QAVUnicodeString& file, unsigned line, const QAVUnicodeString& method,
                           const QAVOmxTextStream& arguments);
  [[gnu::cold]] HRESULT leave(unsigned line, HRESULT rc, const QAVUnicodeString* text);

  std::unique_ptr<Call, EndCall> _call;  ///< Null unless this call is traced.
};

/// Traces the entry into this scope and the exit from it. The arguments are not evaluated in a silent run.
#define NYX_TRACER(...)                                                            \
  NyxDicTracer nyxTracer = __builtin_expect(NyxDicTracer::mayBeActive, false)      \
                               ? NyxDicTracer(NYX_HERE __VA_OPT__(, ) __VA_ARGS__) \
                               : NyxDicTracer()

/// In the scope of a `NYX_TRACER`: writes the exit line with this result, and yields the result.
#define NYX_RETURNS(...) nyxTracer.returns(__LINE__, __VA_ARGS__)

/// Runs a critical statement through `NyxDicTracer::success` and yields its result.
#define NYX_CRITICAL(statement) NyxDicTracer::success(NYX_HERE, statement, #statement, "")

/// The same with a message, which is built whether or not the statement fails.
#define NYX_CRITICAL_MESSAGE(statement, message) NyxDicTracer::success(NYX_HERE, statement, #statement, message)
