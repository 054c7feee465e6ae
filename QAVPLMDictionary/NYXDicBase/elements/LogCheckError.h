#pragma once

#include "platform/collections/QAVLists.h"

class NyxDicObj;

/// Records a check error on the element, provided it is in a dictionary.
void logCheckError(const NyxDicObj& element, const char* errorId, const QAVListValQAVUnicodeString& parameters);
