#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

void NyxDicCheckErrorLog::printAndClear(const std::function<bool(const QAVUnicodeString&)>& isOfInterest) {
  const std::string rule(57, '=');
  bool hasPrinted = false;
  for (const NyxDicCheckError& error : std::exchange(_listCheckError, {})) {
    if (!isOfInterest(error.getPackageName())) continue;
    if (!std::exchange(hasPrinted, true)) NYX_TRACE(0, rule);
    NYX_TRACE(0, "[CHECK ERROR] " << error.getNlsMessage());
  }
  if (hasPrinted) NYX_TRACE(0, rule);
}
