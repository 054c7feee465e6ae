#pragma once

#include "QAVPLMDictionary/NYXDicError/ConstraintSet.h"
#include "platform/text/QAVString.h"

/// Checks a declaration, and all that is nested in it, against the rules of one declaration-constraints file. Its only
/// child is the `AllConstraints` of that file.
class AllConstraintsRec : public ConstraintSet {
 public:
  explicit AllConstraintsRec(int version);

  /// The process's checker for version 1. The first call, and the first after `reset`, reads the file.
  static AllConstraintsRec* getInstance();
  static HRESULT reset();

  /// Depth first, each declaration before those nested in it. A failure ends the walk; what was recorded stays.
  HRESULT check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly) override;
  using ConstraintSet::check;

  /// The findings alone, without the frame of a page.
  HRESULT writeHTMLReport(unsigned int file) const override;
  HRESULT writeHTMLReport(const QAVString& path) const;

 private:
  Constraint& allConstraints() const { return *constraints().front(); }
};
