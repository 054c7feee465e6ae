#pragma once

#include <deque>
#include <functional>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"

/// The findings of the declaration checks, in order of recording. Recording one moves no other.
class NyxDicCheckErrorLog {
 public:
  void add(NyxDicCheckError error) { _listCheckError.push_back(std::move(error)); }
  const std::deque<NyxDicCheckError>& errors() const { return _listCheckError; }

  /// Traces the findings about the packages for which `isOfInterest` holds, and forgets all findings.
  void printAndClear(const std::function<bool(const QAVUnicodeString& packageName)>& isOfInterest);

 private:
  std::deque<NyxDicCheckError> _listCheckError;
};
