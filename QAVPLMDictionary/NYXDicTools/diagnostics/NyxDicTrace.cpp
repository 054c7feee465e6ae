/*
 * Carries one trace line from its place in the code to its destinations. The constructor asks the
 * shared configuration where the line should go and writes the prefix, the caller appends text,
 * and `flush` hands the finished line over once. Error lines skip the level test and also reach
 * the configuration's listener. The free functions and `isWanted` answer the macros' question
 * whether a line is worth building.
 */
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/MethodName.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTraceConfig.h"
#include "platform/system/QAVStackTrace.h"

namespace {

/// The text of an error line that spans several lines, each of them with the prefix and the marker of the first: a
/// reader who looks for the marker sees all of it. The line breaks at the end go, as the writer ends the line.
std::string withEveryLineMarked(std::string_view text, std::size_t prefixLength) {
  // `NYX_ERROR` puts the marker right after the prefix, so this equals the start of the first line
  // and is added only to the lines after it.
  const std::string head = std::string(text.substr(0, prefixLength)) + _ERROR;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::string marked;
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t lineBreak = std::min(text.find_first_of("\r\n", next), text.size());
    if (next != 0) marked += '\n' + head;
    marked += text.substr(next, lineBreak - next);
    // A "\r\n" pair counts as one break. At the end of the text the `substr` is empty, and the
    // step of 1 takes `next` past the end, which ends the loop.
    next = lineBreak + (text.substr(lineBreak, 2) == "\r\n" ? 2 : 1);
  }
  return marked;
}

}  // namespace

constinit bool NyxDicTrace::mayBeEnabled = true;

bool isNyxdicTraceEnabled() { return NyxDicTraceConfig::get().isEnabled(); }

bool isNyxdicTraceActive(int level, const char* method) { return NyxDicTraceConfig::get().isActive(level, method); }

void NYXDIC_TRACE_CALL_STACK() {
  // The second test avoids capturing a stack whose level-0 lines would be dropped.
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
  // With no destination even the prefix is left out, and `flush` then has nothing to write.
  if (_toTrace || _toWarnings) writePrefix(file, line, method, config.showsLineNumbers());
}

// The line number is shown here even when `NYXDIC_TRACE_NoLineNb` is set.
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
  // Marks where the caller's text starts, so that `flush` can cut the prefix off for the listener
  // and repeat it on continuation lines.
  _prefixLength = size();
}

HRESULT NyxDicTrace::flush() {
  const HRESULT result = _isError ? E_FAIL : S_OK;
  if (!_toTrace && !_toWarnings) return result;

  NyxDicTraceConfig& config = NyxDicTraceConfig::get();
  const bool spansLines = _isError && view().find_first_of("\r\n") != std::string_view::npos;
  // Must outlive `line`, which is a view into it when an error spans several lines.
  const std::string marked = spansLines ? withEveryLineMarked(view(), _prefixLength) : std::string();
  const std::string_view line = spansLines ? std::string_view(marked) : view();
  // Clearing each flag before writing makes a second flush, such as the destructor's after a
  // macro's, write nothing. The listener gets the text as it was built, without the repeated
  // prefixes.
  if (std::exchange(_toTrace, false)) {
    if (_isError) config.notifyError(view().substr(std::min(_prefixLength, size())));
    config.writeTrace(line);
  }
  if (std::exchange(_toWarnings, false)) config.writeWarning(line);
  return result;
}

// The cast holds only for a stream that is the base of a `NyxDicTrace`. In the macros that object
// is a temporary that lives until the end of the full expression, so it still exists here.
HRESULT NyxDicTrace::flush(QAVOmxTextStream& text) { return static_cast<NyxDicTrace&>(text).flush(); }

bool NyxDicTrace::isWanted(int level, const char* method) {
  return isNyxdicTraceEnabled() && isNyxdicTraceActive(level, method);
}
