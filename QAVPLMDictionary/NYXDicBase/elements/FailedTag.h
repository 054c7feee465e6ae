#pragma once

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

/// How a `setAttribute` ends when it refuses an XML attribute: records the check error "FailedToProcessTag" on the
/// element, writes the error line, and gives `E_FAIL`.
HRESULT reportFailedTag(const NyxDicObj& element, const QAVUnicodeString& tag, const QAVUnicodeString& value);
