#pragma once

#include <string_view>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/NYXDicError/MetadataError.h"

/// A rule that declarations must obey, which is also the record of those that do not.
///
/// Every check answers `S_OK` when no error-level rule is violated, `S_FALSE` when one is, and `E_FAIL`, with an error
/// line, when it cannot be carried out. A warning is recorded and reported like an error, but leaves the answer `S_OK`.
class Constraint : public MetadataError {
 public:
  /// A warning with placeholder texts, until the file says otherwise.
  Constraint();

  virtual QAVUnicodeString getName() const { return _name; }

  /// Takes an XML attribute of the element that declares the rule, and ignores one that it does not know.
  void setAttribute(std::string_view tag, std::string_view value);

  /// With `runtimeCheckOnly`, a rule that is not declared "checkAtRuntime" passes unexamined.
  virtual HRESULT check(NyxDicEmofObject* objToVerify, bool runtimeCheckOnly);
  /// The rule's own test. It fails on a kind of element that the rule is not about.
  virtual HRESULT check(NyxDicEmofObject* objToVerify) = 0;

  /// Records a violation, and gives the answer of the check that found it. Nothing is thrown.
  virtual HRESULT throwConstraintError(NyxDicEmofObject* objToVerify);
  virtual HRESULT addViolatingDeclaration(NyxDicEmofObject* objToVerify);
  /// One for each recorded violation. Those that have been removed since read as null.
  const std::vector<NyxDicLink<NyxDicEmofObject>>& violatingDeclarations() const { return _violatingDeclarations; }

 protected:
  /// How the error line of a test that cannot be carried out begins.
  QAVUnicodeString couldNotVerify() const { return "Could not verify " + getName(); }

 private:
  QAVUnicodeString _name = "xxxConstraintx";
  bool _checkAtRuntime = false;
  std::vector<NyxDicLink<NyxDicEmofObject>> _violatingDeclarations;
};
