// The scopes of a NyxDicExtension: how they are bound, changed and listed.

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"

namespace {

// Keeps the link between an extension and its scopes on both sides: `_Scopes` here, and the
// extension list that each scope holds. `addScope` makes both halves after `isReachedFrom` has
// ruled out a cycle, and `RemoveScope` undoes both. After a load, `solveScopeNames` binds the
// declared names that it finds; `_isScopeNamesCompletelySolved` records whether names were left,
// and the next `getScopes` then runs `finishScopeNames` once. `bindLostLinks` works from the same
// declared names after a removal. The public `GetScopes` overloads convert what `getScopes`
// gathers.
template <class List>
HRESULT handOutScopes(const NyxDicExtension& extension, List& interfaces) {
  QAVListPtrNyxDicObj scopes;
  const HRESULT rc = extension.getScopes(scopes, true, true);
  // The conversion runs even when `getScopes` failed, so the caller gets the scopes that are bound
  // together with the failing result.
  return FAILED(ToExternalWorld(interfaces, scopes)) ? E_FAIL : rc;
}

}  // namespace

// Changing them

HRESULT NyxDicExtension::addScope(Scope* scope) {
  if (!scope || scope->isNull() || isNull()) return NYX_ERROR(_INVALID_INPUT);
  // This comes before either list is touched, so a refusal changes nothing. If A already has scope
  // B, B cannot take A as its scope: the walk from A arrives at B.
  if (isReachedFrom(*scope)) {
    return NYX_ERROR("'" << GetXNLSTag() << "' cannot be an Extension of '" << scope->GetXNLSTag()
                         << "', which leads back to it");
  }
  if (scope->kind() != WEMDicCLASS && scope->kind() != WEMDicRELATIONCLASS) {
    NYX_TRACE(0,
              "--- INFO --- '" << GetXNLSTag() << "' is declared as an Extension of '" << scope->GetXNLSTag() << "'");
  }

  // The scope's own list is asked first, and when it already holds this extension `_Scopes` is not
  // touched at all. `bindScopesAgain` has to work around that.
  if (scope->extensions().contains(*this) || !_Scopes.insert(*scope)) return S_FALSE;
  scope->extensions().AppendInLoadOrder(this);
  // Only an extension without declared names takes the name of its scope, so a second `addScope`
  // leaves the text as the first one set it.
  if (_ScopeNames.empty()) _ScopeNames = scope->Name();
  return S_OK;
}

HRESULT NyxDicExtension::AddScope(const WEMIDicClass* scope) { return addScopeBehind(scope); }

HRESULT NyxDicExtension::AddScope(const WEMIDicRelationClass* scope) { return addScopeBehind(scope); }

HRESULT NyxDicExtension::addScopeBehind(const QAVBaseUnknown* scope) {
  if (!scope) return NYX_ERROR(_INVALID_INPUT);
  auto* implementation = mq::nyx_cast<Scope*>(scope);
  return implementation ? addScope(implementation) : NYX_ERROR("Could not get implementation from WEMIDicClass");
}

HRESULT NyxDicExtension::RemoveScope(const WEMIDicClass* scope) {
  auto* implementation = mq::nyx_cast<Scope*>(scope);
  // The own list decides: when the element is not in it, the lists of that element stay as they
  // are.
  if (!implementation || !_Scopes.erase(*implementation)) {
    NYX_WARNING("Element " << implementation << " was not found among the scopes of '" << GetXNLSTag() << "'");
    return S_FALSE;
  }
  // The declared names still contain this scope if they did before, so a later `bindScopesAgain`
  // binds it again while it is loaded.
  implementation->extensions().erase(*this);
  return S_OK;
}

NyxDicExtension* NyxDicExtension::superExtension() const { return nyx_element_cast<NyxDicExtension>(superElement()); }

HRESULT NyxDicExtension::setSuperClass(const NyxDicGenericWithAttributes* super) {
  // Without this test a super could lead back here and the walks up the supers, as in `getScopes`
  // and `isOrphan`, would not end. A null super skips it.
  if (super && isReachedFrom(*super)) {
    return NYX_ERROR("'" << GetXNLSTag() << "' cannot be derived from '" << super->GetXNLSTag() << "'");
  }
  return NyxDicClassOrExtension::setSuperClass(super);
}

/// Follows the scopes and supers that are bound, and binds none: it runs in the middle of binding one.
bool NyxDicExtension::isReachedFrom(const Scope& start) {
  if (&start == this) return true;
  // Only an extension leads any further. And when no extension or sub-element refers to this one,
  // no path can end here, which spares the walk for a newly read extension.
  if (start.kind() != WEMDicEXTENSION || (extensions().empty() && subElements().empty())) return false;

  NyxOrderedSet<const NyxDicExtension*> reached;
  const auto reach = [&reached](const Scope* type) {
    if (const auto* extension = nyx_element_cast<NyxDicExtension>(type)) reached.insert(extension);
  };
  reach(&start);
  // The set grows while it is walked: each extension adds its super and its scopes at the end. As
  // a set it takes each of them once, so the loop ends even where several paths meet.
  for (const NyxDicExtension* extension : reached) {
    if (extension == this) return true;
    reach(extension->superElement());
    for (const Scope* scope : extension->_Scopes.elements()) reach(scope);
  }
  return false;
}

// Binding the declared names at the end of a load

HRESULT NyxDicExtension::solveScopeNames() {
  if (!dictionary()) return E_FAIL;
  if (isVolatile()) return solveAsVolatile();

  const QAVListValQAVUnicodeString names = parseNameList(_ScopeNames);
  HRESULT rc = S_OK;
  for (const QAVUnicodeString& scopeName : names) {
    rc = solveScopeName(scopeName);
    // The names after a failing one are not tried here. They leave the counts below unequal, so
    // `getScopes` comes back to them.
    if (FAILED(rc)) break;
  }
  // Compares counts, not names: with A and B declared and only A loaded, 1 is not 2 and the flag
  // stays false. A repeated name has the same effect, since A declared twice binds one scope; that
  // costs one pass through `finishScopeNames`.
  _isScopeNamesCompletelySolved = _ScopeNames.empty() || std::cmp_equal(_Scopes.size(), names.Size());
  return rc;
}

HRESULT NyxDicExtension::solveScopeName(const QAVUnicodeString& scopeName) {
  NyxDictionary& model = *dictionary();
  Scope* scope = model.getClass(scopeName, false, false);
  // `getClass` can also return an extension. That is an error and ends the search, so the name is
  // not tried as a relation class or path type.
  if (scope && scope->kind() != WEMDicCLASS) {
    return NYX_ERROR("Invalid objet '" << scope->GetXNLSTag() << "' is used in 'ScopeNames' tag of '" << GetXNLSTag()
                                       << "'");
  }
  if (!scope) scope = model.searchRelationClassByName(scopeName);
  if (!scope) scope = model.getPathType(scopeName, false, false);
  return scope ? addScope(scope) : reportMissingScope(scopeName);
}

HRESULT NyxDicExtension::reportMissingScope(const QAVUnicodeString& scopeName) const {
  const auto finding = [&] {
    return "Could not find entity '" + scopeName + "' while processing ScopeNames tag of '" + GetXNLSTag() + "'";
  };
  NyxDictionary& model = *dictionary();
  // Here a missing scope is a real failure, which stops `solveScopeNames`. In the other cases
  // below only the kind of message differs, and `S_FALSE` lets the remaining names be bound.
  if (NyxDicEnvVarMgr::getInstance().isIRPCFromPackage() && isIRPC()) {
    model.logCheckError("FailedToProcessTag", GetXNLSTag(), QAVListValQAVUnicodeString{"ScopeNames", scopeName});
    return NYX_ERROR(finding());
  }

  if (model.isBuildTime() && model.isPackageToBeChecked(GetPackageName())) {
    NYX_TRACE(0, finding() << "... No big deal...");
  } else {
    NYX_WARNING(finding() << "... No big deal...");
  }
  return S_FALSE;
}

// Binding again what a removal took

bool NyxDicExtension::hasLostLinks() const {
  return NyxDicClassOrExtension::hasLostLinks() || _Scopes.hasLost() || hasLostVolatiles();
}

HRESULT NyxDicExtension::bindLostLinks() {
  const HRESULT superBound = NyxDicClassOrExtension::bindLostLinks();
  const HRESULT rest = isVolatile() ? giveVolatilesAgain() : bindScopesAgain();
  // Both steps have run by now, so a super that is still missing does not hold up the scopes. It
  // does turn whatever they returned into `S_FALSE`.
  return superBound == S_OK ? rest : S_FALSE;
}

/// Binds the declared scopes that are loaded, in their declared order, as a first load after them would have. A scope
/// that stayed keeps the extension where it lists it.
HRESULT NyxDicExtension::bindScopesAgain() {
  if (!dictionary()) return S_FALSE;
  // Taken before `_Scopes` is cleared, because the steps below need to know which scopes still
  // list this extension.
  const std::vector<Scope*> listing = _Scopes.elements();
  const auto isListing = [&listing](const Scope* scope) { return std::ranges::find(listing, scope) != listing.end(); };
  std::vector<Scope*> found;
  bool isComplete = true;
  for (const QAVUnicodeString& scopeName : parseNameList(_ScopeNames)) {
    Scope* scope = findScopeQuietly(scopeName);
    isComplete = isComplete && scope;
    if (scope && std::ranges::find(found, scope) == found.end()) found.push_back(scope);
  }
  // Equal lists with nothing lost need no work. The comparison includes the order, so the same
  // scopes in another order than the declared one are also bound anew.
  if (_Scopes.hasLost() || found != listing) {
    for (Scope* scope : listing) {
      if (std::ranges::find(found, scope) == found.end()) scope->extensions().erase(*this);
    }
    _Scopes.clear();
    for (Scope* scope : found) {
      // A scope that stayed still lists this extension, so `addScope` would return at its first
      // test and leave it out of `_Scopes`. With A, B and C declared and B loaded again, A and C
      // are inserted directly and only B goes through `addScope`.
      if (isListing(scope)) {
        _Scopes.insert(*scope);
      } else {
        addScope(scope);
      }
    }
  }
  _isScopeNamesCompletelySolved = isComplete;
  return isComplete ? S_OK : S_FALSE;
}

/// What `solveScopeName` finds, without a word when it finds nothing.
NyxDicExtension::Scope* NyxDicExtension::findScopeQuietly(const QAVUnicodeString& scopeName) const {
  NyxDictionary& model = *dictionary();
  // A class lookup that yields another kind ends the search, as in `solveScopeName`.
  if (Scope* scope = model.getClass(scopeName, false, false)) return scope->kind() == WEMDicCLASS ? scope : nullptr;
  if (Scope* scope = model.searchRelationClassByName(scopeName)) return scope;
  return model.getPathType(scopeName, false, false);
}

// Binding what the load left, at the first question

HRESULT NyxDicExtension::finishScopeNames() {
  // At once: a lookup below can load a package, whose resolution may ask for these scopes.
  _isScopeNamesCompletelySolved = true;

  QAVListValQAVUnicodeString names = parseNameList(_ScopeNames);
  if (std::cmp_greater_equal(_Scopes.size(), names.Size())) {
    NYX_ERROR("this='" << GetXNLSTag() << "', --> Oops, _isScopeNamesCompletelySolved should have been set to true");
    return S_OK;
  }

  HRESULT rc = S_OK;
  // Late scopes are bound in the order of their names, not in the declared order.
  std::sort(names.begin(), names.end());
  for (const QAVUnicodeString& scopeName : names) {
    // Asked anew for each name, so a repetition, or a scope that an earlier lookup brought in, is
    // skipped. A name that is not found leaves `rc` alone and does not make `getScopes` fail.
    NyxDicGenericClass* scope = _Scopes.find(scopeName.view()) ? nullptr : findLateScope(scopeName);
    if (!scope) continue;
    rc = addScope(scope);
    // Unlike in `solveScopeNames`, the remaining names are still tried, because the flag set above
    // rules out another pass from `getScopes`.
    if (FAILED(rc)) {
      NYX_ERROR("addScope ( '" << scope->GetXNLSTag() << "' ) failed while processing '" << GetXNLSTag() << "'");
    }
  }
  return rc;
}

NyxDicGenericClass* NyxDicExtension::findLateScope(const QAVUnicodeString& scopeName) const {
  NyxDictionary* const model = dictionary();
  if (!model) return nullptr;
  // A name that the index does not have is given up before the lookup that could load a package.
  if (!model->lookup().isIndexed(scopeName)) {
    NYX_TRACE(0, "--- Info --- '" << scopeName << "' is not known by the metadata cache index. Reference of '"
                                  << GetXNLSTag() << "' might be never solved...");
    return nullptr;
  }
  if (NyxDicGenericClass* scope = model->getGenericClass(scopeName, false, true)) return scope;

  const QAVUnicodeString failure = "dictionary().getGenericClass ( '" + scopeName +
                                   "', loadPackageIfNeeded='false' ) failed while processing '" + GetXNLSTag() + "'";
  if (!model->isBuildTime() || model->isPackageToBeChecked(GetPackageName())) {
    NYX_ERROR(failure);
  } else {
    NYX_TRACE(0, "--- Info --- " << failure);
  }
  return nullptr;
}

// Listing them

HRESULT NyxDicExtension::getScopes(QAVListPtrNyxDicObj& scopes, unsigned char includingSuper, unsigned char) const {
  // Finishing the resolution changes nothing that a caller can have seen.
  NyxDicLink<NyxDicExtension> level = const_cast<NyxDicExtension*>(this);
  HRESULT rc = S_OK;
  while (NyxDicExtension* extension = level.get()) {
    // `finishScopeNames` sets the flag whether or not it finds every name, so later calls go
    // straight to the list.
    rc = extension->_isScopeNamesCompletelySolved ? S_OK : extension->finishScopeNames();
    for (Scope* scope : extension->_Scopes.elements()) scopes.Append(scope);
    level = includingSuper ? extension->superExtension() : nullptr;
  }
  return rc;
}

HRESULT NyxDicExtension::GetScopes(QAVListValWEMIDicElement_var& scopes) const { return handOutScopes(*this, scopes); }

HRESULT NyxDicExtension::GetScopes(QAVListPtrIUnknown* scopes) const {
  return scopes ? handOutScopes(*this, *scopes) : E_FAIL;
}

bool NyxDicExtension::isOrphan() const {
  // Looks at bound scopes only and does not finish the resolution: names that the load left count
  // as no scope until `getScopes` has run.
  const NyxDicExtension* level = this;
  while (level && level->_Scopes.empty()) level = level->superExtension();
  return level == nullptr;
}
