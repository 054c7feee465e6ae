#pragma once

// What the declarations of tables and columns have in common.

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

/// With a fresh uuid unless `uuid` spells one in hexadecimal.
NyxDicIdentity identityFromTexts(const QAVUnicodeString& name, const QAVUnicodeString& uuid);

/// The error line for an XML attribute that has no value. Gives `E_FAIL`.
HRESULT reportEmptyValue(const NyxDicObj& element, const QAVUnicodeString& tag);
