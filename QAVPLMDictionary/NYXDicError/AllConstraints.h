#pragma once

#include "QAVPLMDictionary/NYXDicError/ConstraintSet.h"

/// The root set: everything that one declaration-constraints file declares.
class AllConstraints : public ConstraintSet {
 public:
  /// Reads the first "PLMDictionaryDeclarationConstraints.xml" along `QAVDictionaryPath`, or for version 2
  /// "PLMDictionaryDeclarationConstraintsV2.xml". A missing or faulty file gives an error line, and a set of the rules
  /// that were read until then.
  explicit AllConstraints(int version) { loadConstraintsFromXmlFile(version); }

  /// A new rule, which the caller owns; `E_FAIL` and null when no rule has that name.
  static HRESULT createNewConstraint(const QAVUnicodeString& constraintName, Constraint** created);

  /// Has no heading of its own.
  HRESULT writeHTMLReport(unsigned int file) const override;

 private:
  HRESULT loadConstraintsFromXmlFile(int version);
};
