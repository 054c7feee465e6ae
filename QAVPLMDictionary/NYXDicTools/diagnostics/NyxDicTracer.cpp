/*
 * Pairs the entry line of an operation with its exit line, and checks critical statements. When
 * the level or method is active, `enter` allocates a `Call`; otherwise the pointer stays null and
 * the rest of the tracer does nothing. `leave` writes the exit line with the result and marks the
 * call, and the pointer's deleter writes a plain exit line for a call left unmarked. The statement
 * check is static and independent of that state.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVProcess.h"
#include "platform/system/QAVStackTrace.h"
#include "platform/xml/QAVISAXLocator.h"

// Holds copies of the file and method names, since the strings passed to the constructor may be
// temporaries that are gone before the exit line is written.
struct NyxDicTracer::Call {
  void writeLine(unsigned level, unsigned atLine, std::string_view text) const {
    // The temporary writes the line in its destructor. Building it directly skips the macros' test
    // of the enabling switches, leaving only the level or method test.
    NyxDicTrace(level, file.c_str(), atLine, method.c_str()).text() << text;
  }

  QAVUnicodeString file;
  unsigned line;
  QAVUnicodeString method;
  bool hasReturned = false;
};

constinit bool NyxDicTracer::mayBeActive = true;

void NyxDicTracer::enter(const QAVUnicodeString& file, unsigned line, const QAVUnicodeString& method,
                         const QAVOmxTextStream& arguments) {
  if (!isNyxdicTraceActive(NyxDicTrace::kCallLevel, method.c_str())) return;
  _call.reset(new Call{file, line, method});
  _call->writeLine(NyxDicTrace::kCallLevel, line, _START + arguments.str());
}

// Needs a non-null `_call`, which the `returns` overloads check. The mark only holds back the
// deleter's line: a second `returns` writes another.
HRESULT NyxDicTracer::leave(unsigned line, HRESULT rc, const QAVUnicodeString* text) {
  QAVOmxTextStream exitLine;
  exitLine << _EXIT << " " << lexicalCast(rc);
  if (text) exitLine << " - " << *text;
  _call->hasReturned = true;
  _call->writeLine(FAILED(rc) ? NyxDicTrace::kEssentialLevel : NyxDicTrace::kCallLevel, line, exitLine.view());
  return rc;
}

HRESULT NyxDicTracer::returns(unsigned line, HRESULT rc, const QAVUnicodeString& text1, const QAVUnicodeString& text2) {
  // Tests the call before joining the texts, so that an untraced operation does not pay for the
  // concatenation.
  return _call ? returns(line, rc, text1 + ";" + text2) : rc;
}

void NyxDicTracer::EndCall::operator()(Call* call) const {
  // This deleter replaces the default one, so it must free the call itself; the owner does so even
  // if writing the line throws.
  const std::unique_ptr<Call> owned(call);
  if (!call->hasReturned) call->writeLine(NyxDicTrace::kCallLevel, call->line, _EXIT);
}

QAVUnicodeString NyxDicTracer::lexicalCast(HRESULT rc) {
  switch (rc) {
    case S_OK: return "rc=OK";
    case E_FAIL: return "rc=KO";
    case S_FALSE: return "rc=FALSE";
    case E_NOTIMPL: return "rc=NOTIMPL";
    // An unnamed code keeps its number: 2 gives "rc=2=>(rc=OK)", as non-negative values are
    // successes.
    default: return "rc=" + mq::string_algo::toString(rc) + (FAILED(rc) ? "=>(rc=KO)" : "=>(rc=OK)");
  }
}

QAVUnicodeString NyxDicTracer::location(const QAVISAXLocator_var& locator) {
  // A null locator still gives a well-formed text, "location=' [line:0;column:0]'".
  if (!locator) return location("", 0, 0);
  return location(locator->GetSystemId(), locator->GetLineNumber(), locator->GetColumnNumber());
}

QAVUnicodeString NyxDicTracer::location(std::string_view systemId, int line, int column) {
  QAVOmxTextStream text;
  text << "location='" << systemId << " [line:" << line << ";column:" << column << "]'";
  return mq::string_algo::toString(text);
}

HRESULT NyxDicTracer::success(const QAVUnicodeString& file, unsigned line, const QAVUnicodeString& method, HRESULT rc,
                              const QAVUnicodeString& statement, const QAVUnicodeString& message) {
  return success(file.c_str(), line, method.c_str(), rc, statement.c_str(), message.c_str());
}

HRESULT NyxDicTracer::success(const char* file, unsigned line, const char* method, HRESULT rc, const char* statement,
                              const char* message) {
  // Outside the development stage a failure comes back without a report, so the caller still has
  // to handle the result.
  if (SUCCEEDED(rc) || !QAVDevelopmentStage()) return rc;

  using qav::text::viewOf;
  QAVOmxTextStream report;
  report << ">> critical statement " << statement << " failed [" << lexicalCast(rc) << "]";
  if (!viewOf(message).empty()) report << " with message \"" << message << "\"";
  report << " in " << qualifiedMethodName(viewOf(method)) << " [" << mq::string_algo::pathLeaf(viewOf(file)) << "("
         << line << ")] <<";
  // Goes straight to standard error, so the report appears whatever the trace switches say.
  writeLineToStandardError(report.view());
  QAVStackTrace().Print();
  QAVTerminate();
}
