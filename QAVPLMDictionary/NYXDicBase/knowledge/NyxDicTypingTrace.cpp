/*
 * Writes typing messages to standard output, each one step further in than the last, and takes its
 * steps off the shared indent when the object ends.
 */
#include "QAVPLMDictionary/NYXDicBase/knowledge/NyxDicTypingTrace.h"

#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/Output.h"
#include "platform/knowledge/types/QAVHwoTypeServices.h"

namespace {

constexpr std::string_view kTypingIndentStep = "  ";

}  // namespace

NyxDicTypingTrace::~NyxDicTypingTrace() {
  for (; _messageCount > 0; --_messageCount) {
    QAVUnicodeString& indent = QAVHwoNTTracesIndent();
    // Two messages take four characters off again; an indent shorter than one step is left alone.
    const int kept = indent.GetLengthInChar() - static_cast<int>(kTypingIndentStep.size());
    if (kept >= 0) indent = indent.SubString(0, kept);
  }
}

void NyxDicTypingTrace::write(std::initializer_list<std::string_view> pieces) {
  // An inactive trace adds no indent and no count.
  if (!NyxDicLoadSwitches::get().newTypingTraces || !QAVHwoTypeProtectedServices::NewTypingTracesActive()) return;
  QAVUnicodeString line = "[PLMDICO]" + QAVHwoNTTracesIndent() + "> ";
  for (const std::string_view piece : pieces) line += piece;
  writeLineToStandardOutput(line);
  QAVHwoNTTracesIndent() += kTypingIndentStep;
  ++_messageCount;
}
