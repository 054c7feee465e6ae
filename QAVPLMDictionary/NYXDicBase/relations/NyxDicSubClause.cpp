/*
 * Turns the names that a sub clause declares into links to classes or relation classes, and
 * answers questions about these targets. Declaring stores the names and registers them with the
 * dictionary; solveTargetNames later binds what is loaded, without loading more. With incremental
 * loading, the first question through getTargets or isValid loads the rest by way of
 * completeTargets. When links are lost, bindLostLinks binds them anew and may allow another load.
 * The declared names stay as they are throughout, since every new attempt to bind and the writing
 * of an incomplete sub clause start from them.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/FailedTag.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicGenericClass.h"
#include "platform/system/QAVStackTrace.h"

namespace {

/// Follows the declared names of a sub clause that is written without a target.
constexpr std::string_view kUnresolvedTargetsMark = " *** UNRESOLVED ***";

// Undoes what listXMLAttributes appends, so "A;B *** UNRESOLVED ***" is read as "A;B". Otherwise
// the mark would become part of the last name, which no class bears, and would be appended once
// more at the next writing.
std::string_view withoutUnresolvedMark(std::string_view names) {
  if (names.ends_with(kUnresolvedTargetsMark)) names.remove_suffix(kUnresolvedTargetsMark.size());
  return names;
}

}  // namespace

// Binding the targets

HRESULT NyxDicSubClause::solveTargetNames() {
  // The kind of target decides where a name is looked up. If the sub clause names neither classes
  // nor relation classes, there is no place to look.
  if (!namesClasses() && !namesRelationClasses()) {
    return NYX_ERROR("Failed to process '" << GetXNLSTag() << "': What should be done with Name='" << name()
                                           << "' and TargetNames='" << _TargetNames << "'?");
  }
  if (_TargetNames.empty()) {
    return NYX_ERROR("Failed to process '" << GetXNLSTag() << "': _TargetNames data member is NULL");
  }
  if (!dictionary()) return E_FAIL;

  HRESULT result = S_OK;
  bool isComplete = true;
  for (const QAVUnicodeString& targetName : parseNameList(_TargetNames, /*semicolonOnly=*/true)) {
    const NyxDicGenericClass* target = findTarget(targetName, /*mayLoad=*/false);
    if (!target) traceMissingTarget(targetName);
    // No class bears the name that lets anything stand at the end: there is nothing to wait for.
    isComplete = isComplete && (target || targetName == kEveryTarget);
    result = target ? setTarget(target) : S_FALSE;
  }
  // A later load may bring the others, from a package that uses this one, say: it binds them.
  if (!isComplete) dictionary()->awaitMissingNames(*this);
  return result;
}

HRESULT NyxDicSubClause::bindLostLinks() {
  if (!dictionary()) return S_FALSE;
  // A name that is still missing has been looked for on demand already, unless a removal took its target since.
  const bool hasLostATarget = _Targets.hasLost();
  const bool isComplete = bindLoadedTargets();
  // Those that a removal took may come on demand again, as after the first load.
  if (!isComplete && hasLostATarget) _areTargetsComplete = false;
  return isComplete ? S_OK : S_FALSE;
}

bool NyxDicSubClause::bindLoadedTargets() const {
  bool isComplete = true;
  // Binding follows the declared order, which getTarget depends on for its first target. Only
  // loaded elements are used, and "all" does not count as missing.
  _Targets.bindInOrder(parseNameList(_TargetNames, /*semicolonOnly=*/true),
                       [this, &isComplete](const QAVUnicodeString& targetName) -> NyxDicElement* {
                         NyxDicElement* target = findTarget(targetName, false);
                         isComplete = isComplete && (target || targetName == kEveryTarget);
                         return target;
                       });
  return isComplete;
}

NyxDicGenericClass* NyxDicSubClause::findTarget(const QAVUnicodeString& targetName, bool mayLoad) const {
  NyxDictionary* const model = dictionary();
  if (!model) return nullptr;
  if (namesClasses()) return model->getClass(targetName, mayLoad, mayLoad);
  // Null has several causes here: no dictionary, an unknown name, or a sub clause that names
  // neither kind. Callers treat them alike, as a missing target.
  return namesRelationClasses() ? model->getRelationClass(targetName, mayLoad, mayLoad) : nullptr;
}

void NyxDicSubClause::traceMissingTarget(const QAVUnicodeString& targetName) const {
  if (namesClasses()) {
    NYX_TRACE(3, "Oops, getClass('" << targetName << "') failed ?!? May be the required Package is not loaded...");
    // For classes the louder message below appears only at build time and for a package to be
    // checked; for relation classes it appears at any time. The dictionary is used without a test
    // because solveTargetNames has made sure of it.
    if (!dictionary()->isBuildTime() || !dictionary()->isPackageToBeChecked(GetPackageName())) return;
  }
  if (targetName == kEveryTarget) return;
  NYX_TRACE(0, "*** INFO *** Failed to solve 'TargetNames=\"" << _TargetNames << "\"' while processing '"
                                                              << GetXNLSTag()
                                                              << "'. May be the required Package is not loaded...");
}

HRESULT NyxDicSubClause::setTarget(const NyxDicElement* target) {
  if (!target || isNull()) return E_FAIL;
  // The search results arrive as const, while the links are kept to elements that may be changed.
  _Targets.insert(const_cast<NyxDicElement&>(*target));
  return S_OK;
}

HRESULT NyxDicSubClause::addTarget(NyxDicGenericClass* target) {
  if (!target) return NYX_ERROR(_INVALID_INPUT);
  // A target whose name is bound already is kept and not replaced, which S_FALSE tells.
  return _Targets.find(target->name()) ? S_FALSE : setTarget(target);
}

void NyxDicSubClause::loadTargets() const {
  for (const QAVUnicodeString& targetName : parseNameList(_TargetNames, /*semicolonOnly=*/true)) {
    // Names that are bound are skipped, so only the gaps can cause a package to load.
    if (_Targets.find(targetName.view())) continue;
    if (NyxDicGenericClass* target = findTarget(targetName, /*mayLoad=*/true)) _Targets.insert(*target);
  }
}

void NyxDicSubClause::completeTargets() const {
  // Without incremental loading nothing is fetched on demand, and the flag stays unset.
  if (_areTargetsComplete || isNull() || !dictionary()->isIncrementalLoading()) return;
  // Set first: whatever the loads ask of this sub clause must not start them again.
  _areTargetsComplete = true;
  loadTargets();
  // A load of these that failed may have bound a target and taken it away again, which is no removal of one that was
  // there: it neither waits for a later question nor makes one look again.
  if (_Targets.hasLost()) bindLoadedTargets();
  // Set again because bindLostLinks may run during the loads and clear it; the next question would
  // then start the same loads over.
  _areTargetsComplete = true;
}

// Questions about the targets

QAVListPtrNyxDicObj NyxDicSubClause::getTargets() const {
  completeTargets();
  QAVListPtrNyxDicObj targets;
  for (NyxDicElement* target : _Targets.elements()) targets.Append(target);
  return targets;
}

HRESULT NyxDicSubClause::GetTargetClasses(QAVListValWEMIDicGenericClass_var& classes) const {
  // Unlike getTargets, this empties the caller's list and reports the targets bound so far,
  // without completing them.
  classes.RemoveAll();
  for (NyxDicElement* target : _Targets.elements()) classes.Append(WEMIDicGenericClass_var(target));
  return S_OK;
}

bool NyxDicSubClause::isValid() const {
  // This question may load packages: a sub clause counts as invalid only after its names have been
  // looked for on demand.
  completeTargets();
  return !_Targets.empty();
}

bool NyxDicSubClause::waitsForATarget() const {
  if (!namesClasses() && !namesRelationClasses()) return false;
  for (const QAVUnicodeString& targetName : parseNameList(_TargetNames, /*semicolonOnly=*/true)) {
    // Tells what is bound now and loads nothing. "all" alone waits for nothing, while "all;A"
    // waits as long as A is not bound.
    if (targetName != kEveryTarget && !_Targets.find(targetName.view())) return true;
  }
  return false;
}

bool NyxDicSubClause::isValidForAll() const {
  using mq::string_algo::contains;
  // Judged from the declared names, so the answer is the same before and after binding.
  return _TargetNames == kEveryTarget || contains(_TargetNames, SiteData::CoreTypes::kBusinessRoot) ||
         contains(_TargetNames, SiteData::CoreTypes::kRelationRoot);
}

// From the time of single targets

NyxDicElement* NyxDicSubClause::getTarget() const {
  // Looks on demand in every loading mode, but only while nothing is bound. One bound target is
  // enough here, as callers want just the first.
  if (_Targets.empty()) loadTargets();
  if (_Targets.size() > 1) {
    NYX_TRACE(0,
              "--- WARNING --- This method is out-of-date: it processes only the first solved element from those "
              "listed in the TargetNames tag of '"
                  << GetXNLSTag() << "'");
    NYX_CALL_STACK_ONCE();
  }
  return _Targets.first();
}

HRESULT NyxDicSubClause::GetTargetElement(WEMIDicElement** target) const {
  traceDeprecatedCall();
  const NyxDicElement* first = getTarget();
  return first ? mq::bind_Interface(first, target) : S_FALSE;
}

HRESULT NyxDicSubClause::GetTargetElementName(QAVUnicodeString& targetName) const {
  traceDeprecatedCall();
  const NyxDicElement* first = getTarget();
  if (!first) return E_FAIL;
  targetName = first->Name();
  return S_OK;
}

HRESULT NyxDicSubClause::GetTargetClass(WEMIDicClass**) const {
  // One flag for the method, shared by all sub clauses: the call stack is printed for the first
  // call in the process and not for each object. It goes by reference so that the helper can clear
  // it.
  static bool isFirstCall = true;
  return refuseObsoleteCall(isFirstCall);
}

HRESULT NyxDicSubClause::GetTargetClassName(QAVUnicodeString&) const {
  static bool isFirstCall = true;
  return refuseObsoleteCall(isFirstCall);
}

void NyxDicSubClause::traceDeprecatedCall() const {
  NYX_TRACE(0, _DEPRECATED_METHOD << "- this='" << GetXNLSTag() << "'");
}

HRESULT NyxDicSubClause::refuseObsoleteCall(bool& isFirstCall) const {
  traceDeprecatedCall();
  NYX_ERROR("This method has been tagged 'obsolete': call GetTargetClasses instead");
  // Reads the flag and clears it in one step: the first call sees true and prints the stack, later
  // calls see false and leave only the messages.
  if (std::exchange(isFirstCall, false)) {
    NYX_TRACE(0, ">>> CALL STACK: start ...");
    QAVStackTrace().Print();
    NYX_TRACE(0, "<<< CALL STACK: end...");
  }
  return E_FAIL;
}

// Behaviour

WEMDicCARDINALITY NyxDicSubClause::GetCardinality() const {
  // Anything but the exact word "One" means many, a missing property included.
  return getPropertyValue("cardinality") == "One" ? WEMDicCARDINALITY_ONE : WEMDicCARDINALITY_MANY;
}

WEMDicSUBCLAUSEBEHAVIOR NyxDicSubClause::behavior(const char* property) const {
  const QAVUnicodeString word = getPropertyValue(property);
  if (word == "float") return WEMDicSUBCLAUSEBEHAVIOR_FLOAT;
  // An absent or unknown word gives no behavior rather than an error.
  return word == "replicate" ? WEMDicSUBCLAUSEBEHAVIOR_REPLICATE : WEMDicSUBCLAUSEBEHAVIOR_NONE;
}

// Declaration, writing and removal

HRESULT NyxDicSubClause::setAttribute(std::string_view tag, std::string_view value) {
  HRESULT rc = S_OK;
  if (tag == "Name") {
    rc = setName(NyxDicIdentificator(value));
  } else if (tag == "TargetName") {
    rc = declareTargets(value);
  } else if (tag == "TargetNames") {
    // The mark is taken off only here, as it is written only with this tag. Both tags fill the
    // same member, so the later of the two replaces the names of the earlier.
    rc = declareTargets(withoutUnresolvedMark(value));
  } else {
    rc = NyxDicElement::setAttribute(tag, value);
  }
  return FAILED(rc) ? reportFailedTag(*this, tag, value) : rc;
}

HRESULT NyxDicSubClause::declareTargets(std::string_view names) {
  _TargetNames = QAVUnicodeString(names);
  // Nothing is bound yet: the dictionary is told which names are pending. Without a dictionary the
  // names are kept all the same, but the call fails.
  return dictionary() ? dictionary()->addPendingTargetName(this, _TargetNames) : E_FAIL;
}

HRESULT NyxDicSubClause::getAttribute(const QAVUnicodeString& tag, QAVUnicodeString& value) const {
  if (tag != "TargetName" && tag != "TargetNames") return NyxDicElement::getAttribute(tag, value);
  // Both tags give the names as declared, whether they are bound or not.
  value = _TargetNames;
  return S_OK;
}

HRESULT NyxDicSubClause::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  if (const HRESULT rc = NyxDicElement::listXMLAttributes(attributes); FAILED(rc)) return rc;
  if (!_Targets.empty()) {
    // While a declared name is unbound, the declared names are written, so that it is not lost:
    // with "A;B" and only A bound, "A;B" is written. Once all are bound, the names come from the
    // targets themselves.
    attributes.add("TargetName", waitsForATarget() ? _TargetNames : concatNameList(_Targets.names()));
  } else {
    // With no target at all the names carry the mark, so "A" becomes "A *** UNRESOLVED ***". "all"
    // goes without it, since it is complete with no class bound.
    attributes.add("TargetNames", _TargetNames == kEveryTarget ? _TargetNames : _TargetNames + kUnresolvedTargetsMark);
  }
  return S_OK;
}

HRESULT NyxDicSubClause::GetNLSTag(QAVUnicodeString& tag) const {
  // Without an owner there is no label tag to name it by, and asking for one would come back here.
  if (!getOwnedBy()) return NYX_ERROR("getOwnedBy() failed for " << GetTag() << " " << name());
  return NyxDicElement::GetNLSTag(tag);
}

HRESULT NyxDicSubClause::FlushAll() {
  // The links are dropped before the element itself is removed.
  _Targets.clear();
  return NyxDicElement::FlushAll();
}
