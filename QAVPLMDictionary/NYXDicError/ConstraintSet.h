#pragma once

#include <memory>
#include <vector>

#include "QAVPLMDictionary/NYXDicError/Constraint.h"

/// The rules, and further sets, that apply to one kind of element. It owns them and keeps them in the file's order.
///
/// Checks and writers stop at the first child that fails.
class ConstraintSet : public Constraint {
 public:
  using Constraints = std::vector<std::unique_ptr<Constraint>>;

  /// `WEMDicUNDEF` stands for every kind.
  explicit ConstraintSet(WEMDicTYPE applyOn = WEMDicUNDEF) : _applyOn(applyOn) {}

  /// Both take ownership, and ignore null.
  void addConstraint(std::unique_ptr<Constraint> constraint);
  void addConstraint(Constraint* constraint) { addConstraint(std::unique_ptr<Constraint>(constraint)); }
  const Constraints& constraints() const { return _constraints; }

  /// Runs the children on the declaration alone, not on what is nested in it.
  HRESULT check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly) override;
  HRESULT check(NyxDicEmofObject* objToVerify) override { return check(objToVerify, false); }

  /// Begins with a heading, even when no rule has an occurrence.
  HRESULT writeHTMLReport(unsigned int file) const override;
  HRESULT writeXMLReport(unsigned int file) const override;
  HRESULT writeShellReport() const override;

 private:
  Constraints _constraints;
  WEMDicTYPE _applyOn;
};
