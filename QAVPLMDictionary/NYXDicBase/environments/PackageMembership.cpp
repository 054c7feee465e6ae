// A package's place among the modelers and in the environments.

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicEnvironments.h"
#include "QAVPLMDictionary/NYXDicBase/environments/NyxDicModelers.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicLoadSwitches.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

bool isNamedIn(std::span<const std::string_view> names, const NyxDicPackage& package) {
  return std::find(names.begin(), names.end(), package.name().view()) != names.end();
}

/// The modeler types whose packages are authored as they are, not through a customization.
bool isTopOrUnknown(const NyxDicPackage& package) {
  return package.modelerType() == NyxDicModelerType::Top || package.modelerType() == NyxDicModelerType::Unknown;
}

// Stops at the first class that meets the condition, and is false for a package without classes.
// The cast result is dereferenced untested, so whatever `classesAndExtensions` returns must be a
// `NyxDicGenericClass`.
template <class Condition>
bool hasClassThat(const NyxDicPackage& package, Condition condition) {
  const QAVListPtrNyxDicObj classes = package.children().classesAndExtensions();
  return std::any_of(classes.begin(), classes.end(),
                     [&](const NyxDicObj* type) { return condition(*nyx_element_cast<NyxDicGenericClass>(type)); });
}

// Resource packages share the placeholder "-". For the others the site table is consulted while
// `rememberModelerName` is off; a package without a row there, or any package while the switch is
// on, is its own modeler.
QAVUnicodeString modelerOfRoot(const NyxDicPackage& package) {
  if (package.modelerType() == NyxDicModelerType::Resources) return "-";
  if (!NyxDicLoadSwitches::get().rememberModelerName) {
    for (const SiteData::ModelerOfPackage& row : SiteData::kModelersOfPackages) {
      if (row.package == package.name().view()) return QAVUnicodeString(row.modeler);
    }
  }
  return package.name().asQUS();
}

/// The modeler name, unless it depends on other packages.
std::optional<QAVUnicodeString> ownModelerName(const NyxDicPackage& package) {
  // A reference into the declaration, so that the assignment at the end of this function stores
  // the name for later calls. An empty string means that no name is known yet.
  QAVUnicodeString& remembered = package.declaration().modelerName;
  if (!remembered.empty()) return remembered;
  // Tested before `IsCusto`, so a default package answers with its own name even if it is a
  // customization. This answer is not stored.
  if (isNamedIn(SiteData::kDefaultPackages, package)) return package.name().asQUS();
  if (package.IsCusto()) return std::nullopt;
  return remembered = modelerOfRoot(package);
}

/// The packages that a customization asks for its modeler name, in order.
std::vector<NyxDicPackage*> customizedPackages(const NyxDicPackage& customization) {
  // With the switch on, all used prerequisites are candidates. With it off there is one at most,
  // taken from the direct prerequisites or, if there are none, from the declared ones. No
  // dictionary, no names or a package that `getPackage` does not find gives an empty list, which
  // ends this branch of the search.
  if (NyxDicLoadSwitches::get().rememberModelerName) return customization.prerequisites().used();

  QAVListValQAVUnicodeString names;
  customization.GetDirectPrereqPackageNames(names);
  if (names.empty()) customization.GetDeclaredPrereqPackageNames(names);
  NyxDictionary* dictionary = customization.dictionary();
  NyxDicPackage* first = dictionary && !names.empty() ? dictionary->getPackage(names[1]) : nullptr;
  return first ? std::vector{first} : std::vector<NyxDicPackage*>{};
}

/// Searches depth first for a package that knows its modeler; every customization on the way there learns it too.
/// Customizations may use each other, so none is asked twice.
QAVUnicodeString inheritedModelerName(const NyxDicPackage& customization) {
  // One level of the search. `candidates` is initialized from `asker`, so `asker` must stay
  // declared before it; that is why `{candidate}` is enough to open a new level.
  struct Question {
    const NyxDicPackage* asker;
    std::vector<NyxDicPackage*> candidates = customizedPackages(*asker);
    std::size_t next = 0;
  };
  std::vector<Question> open{{&customization}};
  NyxOrderedSet<const NyxDicPackage*> asked;
  asked.insert(&customization);

  while (!open.empty()) {
    // This reference is good for one turn of the loop: the `push_back` below may move the
    // elements, so the next turn fetches it again.
    Question& question = open.back();
    if (question.next == question.candidates.size()) {
      open.pop_back();
      continue;
    }
    const NyxDicPackage* candidate = question.candidates[question.next++];
    if (const auto name = ownModelerName(*candidate)) {
      // `open` now holds just the path from the first customization to the one whose candidate
      // answered. If A uses B and C, B leads nowhere and C uses root D, then B was popped before C
      // was pushed, so A and C learn D's modeler and B learns nothing.
      for (const Question& answered : open) answered.asker->declaration().modelerName = *name;
      return *name;
    }
    if (asked.insert(candidate)) open.push_back({candidate});
  }
  // No candidate knew a modeler. Nothing is stored, so the next request searches again.
  return {};
}

}  // namespace

QAVUnicodeString NyxDicPackage::getModelerName() const {
  const auto own = ownModelerName(*this);
  return own ? *own : inheritedModelerName(*this);
}

// Succeeds even when no modeler was found; the name is empty then.
HRESULT NyxDicPackage::GetModelerName(QAVUnicodeString& modelerName) const {
  modelerName = getModelerName();
  return S_OK;
}

// Customizations are recorded apart from the packages that define a modeler. Resource packages are
// left out, since their modeler is just the placeholder "-".
void NyxDicPackage::addModeler(NyxDicModelers& modelers) const {
  if (IsCusto()) return modelers.addCusto(getModelerName(), name());
  if (modelerType() != NyxDicModelerType::Resources) modelers.add(getModelerName(), name());
}

bool NyxDicPackage::isUsable() const {
  return modelerType() == NyxDicModelerType::Top || IsCusto() || isNamedIn(SiteData::kAlwaysOpenPackages, *this);
}

// The answer is computed once and kept, so classes added after the first call do not change it. A
// package in `kAlwaysOpenPackages` is accepted without a look at its classes; a top or unknown one
// must have no class that is abstract or derivable.
bool NyxDicPackage::isAuthoring() const {
  if (!_isAuthoring) {
    const auto isIncomplete = [](const NyxDicGenericClass& type) { return type.IsOBRDerivable() || type.IsAbstract(); };
    _isAuthoring = isNamedIn(SiteData::kAlwaysOpenPackages, *this) ||
                   (isTopOrUnknown(*this) && !hasClassThat(*this, isIncomplete));
  }
  return *_isAuthoring;
}

HRESULT NyxDicPackage::addPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                  bool authoring) const {
  if (!isTopOrUnknown(*this)) return E_FAIL;
  environment.addPackage(nameSharedWith(&name(), packageName.view()), authoring);
  return S_OK;
}

// The counterpart of `addPackage` for customizations. Both refuse the wrong kind of package with
// `E_FAIL` before the environment is touched.
HRESULT NyxDicPackage::addCustoPackage(NyxDicEnvironment_ABC& environment, const QAVUnicodeString& packageName,
                                       bool authoring) const {
  if (!IsCusto()) return E_FAIL;
  environment.addPackage(nameSharedWith(&name(), packageName.view()), authoring);
  return S_OK;
}

// Adds the package for authoring when none of its classes is derivable. Abstract classes do not
// count here, unlike in `isAuthoring`: a top package whose one class is abstract but not derivable
// is still added. The test on the classes is kept after the first call.
void NyxDicPackage::complete(NyxDicEnvironment_ABC& environment) {
  if (!isTopOrUnknown(*this)) return;
  if (!_isCustomizable) {
    _isCustomizable = hasClassThat(*this, [](const NyxDicGenericClass& type) { return type.IsOBRDerivable(); });
  }
  if (!*_isCustomizable) environment.addPackage(name(), /*isAuthoring=*/true);
}

void NyxDicPackage::registerInEnvironments() {
  const NyxDictionary* owner = dictionary();
  if (!owner) return;
  if (owner->isFromFactory() && owner->isIncrementalLoading()) return owner->environments().completeAll(*this);

  static bool wasSaid = false;
  if (std::exchange(wasSaid, true)) return;
  // Names the condition that failed, `fromFactory_` if both did. The flag above limits this line
  // to once per process, not once per package.
  NYX_TRACE(
      0, "dictionary()." << (owner->isFromFactory() ? "_isIncrementalLoading" : "fromFactory_")
                         << "='false', therefore the NyxDicPackage::registerInEnvironments() method is desactivated");
}
