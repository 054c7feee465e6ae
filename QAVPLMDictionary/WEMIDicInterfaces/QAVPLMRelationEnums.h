#pragma once

// The legal roles and semantics of a relationship: the enumerators of "C_RoleEnum" and "C_SemanticsEnum" in the package
// "RELATION_ENUMS", which is loaded on demand as for any other caller.

#include "QAVPLMDictionary/WEMIDicInterfaces/values/WEMIDicEnumerator.h"

/// The enumerator of that name or value, with one reference for the caller; of two that share a value, the later one.
/// The result is a failure exactly when `enumerator` is null afterwards: `E_INVALIDARG` for an empty name.
HRESULT QAVPLMGetRoleEnumValue(const QAVUnicodeString& name, WEMIDicEnumerator*& enumerator);
HRESULT QAVPLMGetRoleEnumValue(int value, WEMIDicEnumerator*& enumerator);
HRESULT QAVPLMGetSemanticsEnumValue(const QAVUnicodeString& name, WEMIDicEnumerator*& enumerator);
HRESULT QAVPLMGetSemanticsEnumValue(int value, WEMIDicEnumerator*& enumerator);

/// `S_OK` when the enumeration that holds the enumerator, in any package, has that name; else `E_FAIL`.
HRESULT QAVPLMCheckEnumValue(WEMIDicEnumerator* enumerator, const QAVString& enumName);
