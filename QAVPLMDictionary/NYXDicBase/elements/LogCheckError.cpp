/*
 * Forwards a check error to the element's dictionary, identified by `GetXNLSTag`; without a
 * dictionary the error is silently dropped.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/LogCheckError.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

void logCheckError(const NyxDicObj& element, const char* errorId, const QAVListValQAVUnicodeString& parameters) {
  if (NyxDictionary* dictionary = element.dictionary())
    dictionary->logCheckError(errorId, element.GetXNLSTag(), parameters);
}
