#pragma once

#include <functional>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

class NyxDicPackage;

/// The packages that a package declares it depends on: those it uses, and the scope packages of the older models. They
/// may form cycles, and one that has been removed no longer counts.
class NyxDicPackagePrerequisites {
 public:
  using Packages = std::vector<NyxDicPackage*>;

  /// False, and nothing changes, when the package is there already.
  bool addUsed(NyxDicPackage& package);
  bool addScope(NyxDicPackage& package);

  /// In order of declaration.
  Packages used() const;
  Packages scopes() const;

  void clear();

  /// Whether a package that was declared has been removed since.
  bool hasLost() const;
  /// Puts the loaded package that `findLoaded` gives in the place of each one removed, and keeps the place of those not
  /// loaded. True when none is left.
  bool bindLost(const std::function<NyxDicPackage*(const NyxDicIdentificator& name)>& findLoaded);

  /// Appends the name of `root`, then those of the used and scope packages it leads to, depth first. A package whose
  /// name is in the list already is not entered.
  static void appendClosureNames(const NyxDicPackage& root, QAVListValQAVUnicodeString& names);

  /// `root` and every package it uses, directly or not, once each and after the ones that it uses itself.
  static std::vector<const NyxDicPackage*> usedFirst(const NyxDicPackage& root);

 private:
  using Links = NyxOrderedSet<NyxDicLink<NyxDicPackage>>;

  static Packages stillLoaded(const Links& links);

  Links _USED_PACKAGES;
  Links _SCOPE_PACKAGES;
};
