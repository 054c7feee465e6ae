/*
 * Holds the used and the scope packages as two sets of links without duplicates, and walks the
 * graph that they form. A link can outlast its package: `stillLoaded` filters such links out for
 * readers, `hasLost` detects them, and `bindLost` replaces them once a package of that name is
 * loaded. The two walks ask each package they enter for its own prerequisites and remember what
 * they have met, so cycles end.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackagePrerequisites.h"

#include <algorithm>
#include <unordered_set>

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"

bool NyxDicPackagePrerequisites::addUsed(NyxDicPackage& package) { return _USED_PACKAGES.insert(&package); }

bool NyxDicPackagePrerequisites::addScope(NyxDicPackage& package) { return _SCOPE_PACKAGES.insert(&package); }

NyxDicPackagePrerequisites::Packages NyxDicPackagePrerequisites::used() const { return stillLoaded(_USED_PACKAGES); }

NyxDicPackagePrerequisites::Packages NyxDicPackagePrerequisites::scopes() const { return stillLoaded(_SCOPE_PACKAGES); }

void NyxDicPackagePrerequisites::clear() {
  _USED_PACKAGES.clear();
  _SCOPE_PACKAGES.clear();
}

bool NyxDicPackagePrerequisites::hasLost() const {
  const auto isLost = [](const auto& link) { return !link; };
  return std::ranges::any_of(_USED_PACKAGES, isLost) || std::ranges::any_of(_SCOPE_PACKAGES, isLost);
}

bool NyxDicPackagePrerequisites::bindLost(const std::function<NyxDicPackage*(const NyxDicIdentificator&)>& findLoaded) {
  bool isComplete = true;
  for (Links* links : {&_USED_PACKAGES, &_SCOPE_PACKAGES}) {
    // Built anew rather than changed in place: links go in by their old order, and a package that
    // two links now lead to is kept once.
    Links bound;
    for (const auto& link : *links) {
      // A removed package still tells its name, and holds the place until one of that name is loaded.
      NyxDicPackage* package = link ? link.get() : findLoaded(link.target()->name());
      // One package not found makes the answer false for good, but the loop goes on so that the
      // others are still bound.
      isComplete = isComplete && package;
      bound.insert(package ? NyxDicLink<NyxDicPackage>(package) : link);
    }
    *links = std::move(bound);
  }
  return isComplete;
}

NyxDicPackagePrerequisites::Packages NyxDicPackagePrerequisites::stillLoaded(const Links& links) {
  Packages packages;
  for (const auto& link : links) {
    if (link) packages.push_back(link.get());
  }
  return packages;
}

// A chain of packages is as long as the files make it, so both walks keep their own stack. Prerequisites are pushed in
// reverse, to be taken in order.

void NyxDicPackagePrerequisites::appendClosureNames(const NyxDicPackage& root, QAVListValQAVUnicodeString& names) {
  std::unordered_set<QAVUnicodeString> listed(names.begin(), names.end());
  std::vector<const NyxDicPackage*> stack = {&root};
  while (!stack.empty()) {
    const NyxDicPackage* package = stack.back();
    stack.pop_back();
    if (!listed.insert(package->name().asQUS()).second) continue;

    names.Append(package->name().asQUS());
    // Scope packages are pushed first and so taken last. With used U1 and U2 and scope S, the walk
    // goes on with U1, U2, then S.
    for (const Packages& next : {package->prerequisites().scopes(), package->prerequisites().used()}) {
      stack.insert(stack.end(), next.rbegin(), next.rend());
    }
  }
}

std::vector<const NyxDicPackage*> NyxDicPackagePrerequisites::usedFirst(const NyxDicPackage& root) {
  struct Visit {
    const NyxDicPackage* package;
    bool isLeaving;
  };

  std::vector<const NyxDicPackage*> order;
  std::unordered_set<const NyxDicPackage*> entered;
  std::vector<Visit> stack = {{&root, false}};
  while (!stack.empty()) {
    const auto [package, isLeaving] = stack.back();
    stack.pop_back();
    if (isLeaving) {
      order.push_back(package);
    } else if (entered.insert(package).second) {
      // Pushed below its prerequisites, so it is popped after them. Marking on entry ends cycles:
      // if A and B use each other, starting at A gives B, A.
      stack.push_back({package, true});
      const Packages used = package->prerequisites().used();
      for (auto next = used.rbegin(); next != used.rend(); ++next) stack.push_back({*next, false});
    }
  }
  return order;
}
