#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicClauseOwner.h"

/// The values that a simple attribute allows, as a list of clauses. It answers `WEMIDicRange`.
///
/// Only "Equal" clauses mean something to the dictionary; the others are kept for callers as they were declared.
class NyxDicRange : public NyxDicClauseOwner {
  QAV_DECLARE_CLASS(NyxDicRange, NyxDicClauseOwner);

 public:
  NyxDicRange() : NyxDicClauseOwner(WEMDicRANGE) {}
  explicit NyxDicRange(const NyxDicIdentity& identity) : NyxDicRange() { NyxDicNamed::Init(identity); }

  /// The name of the identity is the operator, which is not checked. `clause` is null after a failure.
  HRESULT createRangeClause(const NyxDicIdentity& identity, NyxDicRangeClause*& clause);

  /// Whether every clause is an "Equal" clause. The first answer stands, whatever is added later.
  bool isEnumeration() const;

  /// Replace the list by the values of the clauses; with `isTranslated`, by their labels where they have one. `E_FAIL`,
  /// and the list stays as it is, when there is a clause other than "Equal".
  HRESULT getAuthorizedValues(QAVListValQAVUnicodeString& values, unsigned char isTranslated) const;
  HRESULT getAuthorizedCDATA(QAVListValQAVUnicodeString& values) const { return getAuthorizedValues(values, false); }

  /// A range is written without any attribute, even its name.
  HRESULT listXMLAttributes(NyxDicXMLAttributes&) const override { return S_OK; }
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  bool hasOnlyEqualClauses() const;

  mutable std::optional<bool> _isEnumeration;
};
