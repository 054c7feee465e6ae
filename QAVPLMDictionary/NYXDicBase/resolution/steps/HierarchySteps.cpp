// What packages and classes stand on: other packages, supers, scopes and create-instance classes.

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicFileName.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"
#include "platform/knowledge/QAVHwoPropertiesKeysPrivate.h"

namespace ResolutionSteps {
namespace {

// Each binding ties an element kind to the interface type that the matching setter takes.
// bindSuperByUuid uses the first for sources with attributes and the second for interfaces.
constexpr Binding<WEMIDicClass> kSuperAsClass{WEMDicCLASS, "a_RefObj", "WEMDicCLASS"};
constexpr Binding<WEMIDicInterface> kSuperAsInterface{WEMDicINTERFACE, "a_RefObj", "WEMDicINTERFACE"};

bool isClassOrExtension(const NyxDicObj& element) {
  return element.kind() == WEMDicCLASS || element.kind() == WEMDicEXTENSION;
}

/// Whether the source goes by its own "SuperName", whatever uuid the entry has.
bool solvesOwnSuperName(const Reference& reference) {
  // The first three kinds ignore the entry's uuid altogether. A class or an extension does so only
  // when the uuid is null: with a uuid it goes on to the search in bindSuperByUuid, without one it
  // solves its own name.
  switch (reference.source.kind()) {
    case WEMDicRELATIONCLASS:
    case WEMDicPATHTYPE:
    case WEMDicSUBRELATIONSHIP: return true;
    default: return isClassOrExtension(reference.source) && reference.entry.uuid.IsNull();
  }
}

HRESULT bindSuperByUuid(const Reference& reference) {
  auto* const heir = nyx_element_cast<NyxDicGenericWithAttributes>(&reference.source);
  // This must come before the test for a null uuid, because a class without a uuid is a normal
  // case here and not an error.
  if (heir && solvesOwnSuperName(reference)) return heir->solveSuperName();
  if (reference.entry.uuid.IsNull()) {
    return NYX_ERROR("- solveSuperName is not available for " << reference.source.GetXNLSTag());
  }

  const NyxDicObj* const super = searchTarget(reference);
  // Silent here, as SolvePendingSuperRef logs the failure for entries that have a uuid.
  if (!super) return E_FAIL;
  if (heir) {
    return kSuperAsClass.handOver(
        *super, [&](auto* bound) { return heir->SetSuperClass(bound); },
        "(((NyxDicClass*)a_Obj)->SetSuperClass failed");
  }
  if (auto* sub = sourceAs<NyxDicInterface>(reference, WEMDicINTERFACE)) {
    return kSuperAsInterface.handOver(
        *super, [&](auto* bound) { return sub->SetSuperInterface(bound); },
        "(((NyxDicInterface*)a_Obj)->SetSuperInterface failed");
  }
  return refuseUsage(reference, "SuperRef");
}

// Expects a class or an extension: whatever is not a class is looked up as an extension.
// SolvePendingSuperName sends other kinds elsewhere before it calls this.
HRESULT bindSuperByName(NyxDictionary& dictionary, NyxDicGenericWithAttributes& heir, const QAVUnicodeString& name) {
  const bool isClass = heir.kind() == WEMDicCLASS;
  const NyxDicSought sought = isClass ? NyxDicSought::Class : NyxDicSought::Extension;
  const NyxDicObj* const found = dictionary.lookup().find(sought, name, kLoadIfNeeded, kForConvergence);
  if (!found) return NYX_ERROR("No " << (isClass ? "Class" : "Extension") << " was found for Name=" << name);
  // A class may only stand on a class and an extension only on an extension. The kinds are
  // compared before the setter is called, so a mismatch leaves the heir as it was.
  if (found->kind() != heir.kind()) return NYX_ERROR("Invalid usage of SuperName attribute");
  return explained(
      heir.setSuperClass(nyx_element_cast<NyxDicGenericWithAttributes>(found)),
      isClass ? "(((NyxDicClass*)a_Obj)->setSuperClass failed" : "(((NyxDicExtension*)a_Obj)->setSuperClass failed");
}

// An empty name gives null without a lookup. Relation classes are searched first, so one of them
// wins over another class of the same name; getClass is asked only when that search finds nothing.
const NyxDicGenericClass* findInstanceClass(NyxDictionary& dictionary, const QAVUnicodeString& name) {
  if (name.empty()) return nullptr;
  const NyxDicObj* found = dictionary.lookup().find(NyxDicSought::RelationClass, name, kLoadIfNeeded, kForConvergence);
  if (found) return nyx_element_cast<NyxDicGenericClass>(found);
  return dictionary.getClass(name, kLoadIfNeeded, kForConvergence);
}

/// The package of that name, or the one that a load takes in its place: that of its current name.
NyxDicPackage* findUsedPackage(const NyxDictionary& dictionary, std::string_view name) {
  // The name as written wins. Only when no package has it is the current name tried, and an empty
  // current name means that there is no other to try.
  if (NyxDicPackage* package = dictionary.findPackage(name)) return package;
  const std::string_view currentName = SiteData::currentNameOf(name);
  return currentName.empty() ? nullptr : dictionary.findPackage(currentName);
}

}  // namespace

HRESULT SolvePendingUseNames(const Reference& reference) {
  auto* const package = nyx_element_cast<NyxDicPackage>(&reference.source);
  const std::string_view name = reference.entry.name.view();
  NyxDicPackage* const used = findUsedPackage(reference.dictionary, name);
  // A load passes over a missing "PRODUCT", so the package that names it stands without it.
  if (!used && name == kProductPackage) return S_OK;
  if (!used) return NYX_ERROR("Package '" << reference.entry.name << "' is NOT loaded !");
  // The source is tested only here, after the lookup. If it is not a package, the error below is
  // the same as for a failed addUsedPackage, but a missing "PRODUCT" has already been accepted
  // above.
  if (package && SUCCEEDED(package->addUsedPackage(used))) return S_OK;
  return NYX_ERROR("addUsedPackage('" << used->GetXNLSTag() << "') failed while processing '"
                                      << reference.source.GetXNLSTag() << "'");
}

HRESULT SolvePendingUseScopes(const Reference& reference) {
  auto* const package = nyx_element_cast<NyxDicPackage>(&reference.source);
  if (!package) return E_FAIL;

  const QAVUnicodeString name = reference.entry.name.asQUS();
  if (NyxDicPackage* scope = reference.dictionary.getPackage(name)) {
    return explained(package->addScopePackage(scope), "((NyxDicPackage*)a_Obj)->AddScopePackage(a_RefObj) failed");
  }
  // A missing scope is forgiven only if prereqPackagesNoLoad is set and the package is of the
  // Resources type. With the setting on and another modeler type, or with the setting off, it is
  // an error.
  if (!settings().prereqPackagesNoLoad() || package->modelerType() != NyxDicModelerType::Resources) {
    return NYX_ERROR("No Package found for Name=" << name << "', this='" << package->GetXNLSTag() << "'");
  }
  NYX_TRACE(0, "*** WARNING *** No Package found for Name='" << name << "', this='" << package->GetXNLSTag() << "'");
  return S_OK;
}

HRESULT SolvePendingSuperRef(const Reference& reference) {
  const HRESULT rc = bindSuperByUuid(reference);
  // Adds the general message only for entries with a uuid. The failure code itself is returned in
  // both cases.
  if (FAILED(rc) && !reference.entry.uuid.IsNull()) {
    NYX_ERROR("Could not solve SuperRef attribute for " << reference.source.GetXNLSTag());
  }
  return rc;
}

HRESULT SolvePendingSuperName(const Reference& reference) {
  const WEMDicTYPE kind = reference.source.kind();
  // Interfaces can be given a super by uuid, in bindSuperByUuid, but not by name.
  if (kind == WEMDicINTERFACE) return NYX_ERROR("Oops ! Still need to do something to process SuperName attribute");

  auto* const heir = nyx_element_cast<NyxDicGenericWithAttributes>(&reference.source);
  // A subrelationship is refused here even if it has attributes, though bindSuperByUuid lets it
  // solve its own name.
  if (!heir || kind == WEMDicSUBRELATIONSHIP) return NYX_ERROR("Unexpected usage of SuperName attribute");
  // Classes and extensions are bound from the entry's name; the other kinds that remain resolve
  // the name that they keep themselves.
  if (!isClassOrExtension(*heir)) return heir->solveSuperName();
  return bindSuperByName(reference.dictionary, *heir, reference.entry.name.asQUS());
}

HRESULT SolvePendingScopeRefs(const Reference& reference) {
  const NyxDicPendingEntry& entry = reference.entry;
  // ScopeNames are solved by name only, so an entry with a uuid is refused whatever its source is.
  if (!entry.uuid.IsNull()) {
    return NYX_ERROR("Oops, unexpected reference_by_Uuid was found while processing '"
                     << reference.source.GetXNLSTag() << "', name='" << entry.name << "', uuid='" << entry.uuid << "'");
  }
  // The extension works from its own scope names; the entry's name serves only for the message
  // above.
  if (auto* extension = sourceAs<NyxDicExtension>(reference, WEMDicEXTENSION)) return extension->solveScopeNames();
  return NYX_ERROR("Processing ScopeNames attribute of element '" << reference.source.GetXNLSTag()
                                                                  << "' is not implemented yet");
}

// With buildStreamCacheByPackage set, the S_OK ends the step and leaves the queue unwalked.
// Otherwise the empty verdict lets SolvePendingCreateInstanceName run. The trace comes once in the
// process, but the S_OK comes each time.
Verdict deferWhenLoadingByPackage(NyxDicStepRun&) {
  if (!settings().buildStreamCacheByPackage()) return {};
  static bool isFirstTime = true;
  if (std::exchange(isFirstTime, false)) {
    NYX_TRACE(0,
              "--- INFO --- Incremental loading is activated, therefore 'CreateInstName' references will be solved "
              "later, on demand...");
  }
  return S_OK;
}

HRESULT SolvePendingCreateInstanceName(const Reference& reference) {
  auto* const source = sourceAs<NyxDicClass>(reference, WEMDicCLASS);
  if (!source) return NYX_ERROR("Unexpected usage of CreateInstName attribute");

  const QAVListValQAVUnicodeString names = parseNameList(reference.entry.name.view());
  // The list counts from 1, so names[1] is its first name, and later ones are not looked up. An
  // empty list gives an empty name, for which findInstanceClass returns null, so the entry ends in
  // the error below.
  const QAVUnicodeString name = names.empty() ? QAVUnicodeString() : names[1];
  const NyxDicGenericClass* const target = findInstanceClass(reference.dictionary, name);
  if (!target) return NYX_ERROR("No Class was found for Name=" << name);
  if (target->kind() == WEMDicEXTENSION) return NYX_ERROR("Invalid usage of CreateInstName attribute");

  const HRESULT rc =
      explained(source->setCreateInstanceClass(target), "(((NyxDicClass*)a_Obj)->setCreateInstanceClass failed");
  const std::string_view key = QAVHwoPropertiesKeysPrivate::InstantiationType;
  // The setter must succeed before the attribute is written, so a failure leaves no attribute
  // behind. If the key is "CreateInstName" itself, nothing more is stored.
  if (FAILED(rc) || key == "CreateInstName") return rc;
  // Stores the entry's whole text, not just the first name: for a list of two names the class is
  // bound to the first, but the attribute keeps both.
  return source->setAttribute(QAVUnicodeString(key), reference.entry.name.asQUS());
}

}  // namespace ResolutionSteps
