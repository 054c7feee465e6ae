#pragma once

#include "QAVPLMDictionary/NYXDicError/Constraint.h"

class NyxDicAttribute;

/// A rule about relationship attributes.
class RelationshipConstraint : public Constraint {
 public:
  HRESULT check(NyxDicEmofObject* objToVerify) override;
  using Constraint::check;

 private:
  virtual HRESULT checkRelationship(NyxDicAttribute& relationship) = 0;
};

/// A relationship that redefines an inherited one must point to the inherited target or below it.
class RelationshipConstraint1 : public RelationshipConstraint {
  HRESULT checkRelationship(NyxDicAttribute& relationship) override;
};

/// A relationship of scope Internal or Path must point to a class or to "AnyObject", and must not mark "Type" as
/// explicit. Each of the two is a violation of its own.
class RelationshipConstraint3 : public RelationshipConstraint {
  HRESULT checkRelationship(NyxDicAttribute& relationship) override;
};

/// A relationship of scope External or Vault must be stored as a String, Binary or Clob, and must not mark "TargetRef"
/// as explicit.
class RelationshipConstraint4 : public RelationshipConstraint {
  HRESULT checkRelationship(NyxDicAttribute& relationship) override;
};
