#pragma once

#include <functional>
#include <vector>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"

/// The findings of the declaration checks, in order of recording.
class NyxDicCheckErrorLog {
 public:
  void add(NyxDicCheckError error) { _listCheckError.push_back(std::move(error)); }
  const std::vector<NyxDicCheckError>& errors() const { return _listCheckError; }

  /// Traces the findings about the packages for which `isOfInterest` holds, and forgets all findings.
  void printAndClear(const std::function<bool(const QAVUnicodeString& packageName)>& isOfInterest);

 private:
  std::vector<NyxDicCheckError> _listCheckError;
};
