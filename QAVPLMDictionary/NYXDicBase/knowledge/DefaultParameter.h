#pragma once

#include "platform/knowledge/QAVKnowledgeFwd.h"

/// Where the value of a default parameter comes from.
struct NyxDicDefaultSource {
  /// For a list, which has no default value: the name of the type of its items.
  QAVUnicodeString itemTypeName;
  /// The first of these two that converts to the type gives the value. An empty text gives none.
  QAVUnicodeString text;
  const VARIANT* variant = nullptr;
  /// Whether a parameter that is given no value is marked unset. A text and a date always are.
  bool isUnsetWithoutValue = false;
};

/// Makes the parameter "DefaultValue", "DefaultUnsetValue" or "DefaultListValue" of a type; an empty handle, with
/// `S_OK`, for a type that has no default. `E_FAIL`, and `parameter` stays, for a value that the type cannot hold.
HRESULT makeDefaultParameter(const QAVIType_var& type, const NyxDicDefaultSource& source, QAVIHwoParm_var& parameter);
