#pragma once

#include "QAVPLMDictionary/NYXDicError/Constraint.h"

/// Every implementation of a procedure must be written in the knowledge language "TLQ". However many are not, that is
/// one violation.
class ProcedureConstraint1 : public Constraint {
 public:
  HRESULT check(NyxDicEmofObject* objToVerify) override;
  using Constraint::check;
};
