#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTraceConfig.h"
#include "platform/system/QAVStackTrace.h"

constinit bool NyxDicTrace::mayBeEnabled = true;

bool isNyxdicTraceEnabled() { return NyxDicTraceConfig::get().isEnabled(); }

bool isNyxdicTraceActive(int level, const char* method) { return NyxDicTraceConfig::get().isActive(level, method); }

void NYXDIC_TRACE_CALL_STACK() {
  if (!NyxDicTraceConfig::get().printsCallStacks() || !NYX_IS_TRACED(0)) return;
  constexpr int kFirstFrame = 3;
  constexpr int kLastFrame = 49;
  constexpr int kLongestFrame = 1024;

  NYX_TRACE(0, "==================== QAVStackTrace : START ====================");
  const QAVStackTrace stack;
  for (int number = kFirstFrame; number <= kLastFrame; ++number) {
    const QAVUnicodeString frame = stack.GetFrame(number).SubString(0, kLongestFrame);
    if (frame.empty()) break;
    NYX_TRACE(0, "[" << number << "] " << frame);
  }
  NYX_TRACE(0, "==================== QAVStackTrace : END ======================");
}

NyxDicTrace::NyxDicTrace(unsigned level, const char* file, unsigned line, const char* method) {
  const NyxDicTraceConfig& config = NyxDicTraceConfig::get();
  _toTrace = config.isActive(static_cast<int>(level), method);
  _toWarnings = level == kWarningLevel && config.hasWarningsFile();
  if (_toTrace || _toWarnings) writePrefix(file, line, method, config.showsLineNumbers());
}

NyxDicTrace::NyxDicTrace(const char* file, unsigned line, const char* method)
    : _isError(true), _toTrace(true), _toWarnings(true) {
  writePrefix(file, line, method, true);
}

NyxDicTrace::~NyxDicTrace() { flush(); }

void NyxDicTrace::writePrefix(const char* file, unsigned line, const char* method, bool withLineNumber) {
  using qav::text::viewOf;
  text() << qualifiedMethodName(viewOf(method)) << " [" << mq::string_algo::pathLeaf(viewOf(file)) << "(";
  if (withLineNumber) text() << line;
  text() << ")]: ";
  _prefixLength = size();
}

HRESULT NyxDicTrace::flush() {
  NyxDicTraceConfig& config = NyxDicTraceConfig::get();
  if (std::exchange(_toTrace, false)) {
    if (_isError) config.notifyError(view().substr(std::min(_prefixLength, size())));
    config.writeTrace(view());
  }
  if (std::exchange(_toWarnings, false)) config.writeWarning(view());
  return _isError ? E_FAIL : S_OK;
}

HRESULT NyxDicTrace::flush(QAVOmxTextStream& text) { return static_cast<NyxDicTrace&>(text).flush(); }

bool NyxDicTrace::isWanted(int level, const char* method) {
  return isNyxdicTraceEnabled() && isNyxdicTraceActive(level, method);
}
