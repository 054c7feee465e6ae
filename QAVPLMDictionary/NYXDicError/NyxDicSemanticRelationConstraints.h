#pragma once

#include "QAVPLMDictionary/NYXDicError/Constraint.h"
#include "platform/collections/QAVLists.h"

class NyxDicSemanticRelation;

/// A rule about semantic relations.
class SemanticRelationConstraint : public Constraint {
 public:
  HRESULT check(NyxDicEmofObject* objToVerify) override;
  using Constraint::check;

 private:
  virtual bool isSatisfiedBy(const NyxDicSemanticRelation& relation) = 0;
};

/// A semantic relation whose allowed target path is "Simple" must have no context constraint.
class SemanticRelationConstraint1 : public SemanticRelationConstraint {
  bool isSatisfiedBy(const NyxDicSemanticRelation& relation) override;
};

/// A semantic relation must be named after one of the dictionary's roles. The rule keeps the first list of roles that
/// is not empty.
class SemanticRelationConstraint2 : public SemanticRelationConstraint {
  bool isSatisfiedBy(const NyxDicSemanticRelation& relation) override;

  QAVListValQAVString _RoleNameList;
};
