#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// One condition of a range.
class WEMIDicRangeClause : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicRangeClause, WEMIDicElement, "{CE259FFF-C0F0-4C26-934E-31415923D94A}");

  /// The kind of condition: "Equal", "Between" and so on.
  virtual HRESULT GetTag(QAVUnicodeString& tag) const = 0;
  /// The value that the condition compares with.
  virtual HRESULT GetValue(QAVUnicodeString& value) const = 0;
  /// The clauses nested in this one, such as the bounds of a "Between".
  virtual HRESULT GetRangeSubClauseList(QAVListPtrIUnknown& subClauses) const = 0;
  /// The program that checks the value.
  virtual HRESULT GetProgramName(QAVUnicodeString& name) const = 0;
  /// The argument of that program.
  virtual HRESULT GetProgramArgument(QAVUnicodeString& argument) const = 0;
};

inline constexpr const IID& IID_WEMIDicRangeClause = WEMIDicRangeClause::interfaceId;
