/*
 * Keeps the ordered list of clauses in step with their life: a clause is listed once it is
 * created, and its pointer is dropped when the base class reports the child as removed.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicClauseOwner.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"

HRESULT NyxDicClauseOwner::GetRangeClauseList(QAVListPtrIUnknown& clauses) const {
  return ToExternalWorld(clauses, _clauses);
}

HRESULT NyxDicClauseOwner::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  const HRESULT rc = NyxDicElement::getNestedDeclarations(declarations);
  for (NyxDicRangeClause* clause : _clauses) declarations.Append(clause);
  return rc;
}

HRESULT NyxDicClauseOwner::FlushAll() {
  RemoveFromDictionary(_clauses);
  return NyxDicElement::FlushAll();
}

NyxDicRangeClause* NyxDicClauseOwner::appendClause(const NyxDicIdentity& identity) {
  // The clause receives this element as its owner. It is listed only if creation succeeded, so the
  // loops over `_clauses` need no null test.
  auto* clause = NyxDicObjCreate<NyxDicRangeClause>(identity, *this);
  if (clause) _clauses.push_back(clause);
  return clause;
}

void NyxDicClauseOwner::childRemoved(const NyxDicObj& child) {
  NyxDicElement::childRemoved(child);
  // Compares addresses, not names: clauses of the same name stay, and a child that is no clause
  // matches nothing.
  std::erase(_clauses, &child);
}
