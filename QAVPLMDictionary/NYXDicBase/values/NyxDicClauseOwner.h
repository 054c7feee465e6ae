#pragma once

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicElement.h"

class NyxDicRangeClause;

/// What a range and a clause have in common: they hold clauses in order of creation, several of one name among them.
class NyxDicClauseOwner : public NyxDicElement {
  QAV_DECLARE_CLASS(NyxDicClauseOwner, NyxDicElement);

 public:
  const std::vector<NyxDicRangeClause*>& clauses() const { return _clauses; }

  /// Appends the clauses as `WEMIDicRangeClause`.
  HRESULT GetRangeClauseList(QAVListPtrIUnknown& clauses) const;

  /// The properties, then the clauses.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override;
  bool hasNestedDeclarations() const override { return !_clauses.empty() || !properties().empty(); }

  HRESULT FlushAll() override;

 protected:
  using NyxDicElement::NyxDicElement;

  /// Creates a clause at the end. Null, with nothing changed, on failure.
  NyxDicRangeClause* appendClause(const NyxDicIdentity& identity);

  void childRemoved(const NyxDicObj& child) override;

 private:
  std::vector<NyxDicRangeClause*> _clauses;
};
