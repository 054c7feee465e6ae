/*
 * Creates the clauses of a range and reads them back as a plain list of allowed values, which
 * works only when all of them are "Equal" clauses.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicRange::createRangeClause(const NyxDicIdentity& identity, NyxDicRangeClause*& clause) {
  clause = appendClause(identity);
  return clause ? S_OK : NYX_ERROR("Could not create element " << identity << " in " << GetXNLSTag());
}

bool NyxDicRange::isEnumeration() const {
  if (!_isEnumeration) _isEnumeration = hasOnlyEqualClauses();
  return *_isEnumeration;
}

bool NyxDicRange::hasOnlyEqualClauses() const {
  // Also true for a range without clauses, for which getAuthorizedValues gives an empty list and
  // S_OK.
  return std::all_of(clauses().begin(), clauses().end(),
                     [](const NyxDicRangeClause* clause) { return clause->name() == NyxDicRangeClause::kEqual; });
}

HRESULT NyxDicRange::getAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char isTranslated) const {
  // Tested afresh, because the answer kept by isEnumeration may be older than the latest clause.
  // It precedes RemoveAll, so a refusal leaves the list untouched.
  if (!hasOnlyEqualClauses()) return E_FAIL;
  values.RemoveAll();
  for (const NyxDicRangeClause* clause : clauses()) {
    const QAVUnicodeString label = isTranslated ? clause->GetNLSValue() : QAVUnicodeString();
    values.Append(label.empty() ? clause->value() : label);
  }
  return S_OK;
}

HRESULT NyxDicRange::writeCache(NyxDicTagWriter& writer) const {
  return writeCacheElement(writer, properties(), clauses());
}
