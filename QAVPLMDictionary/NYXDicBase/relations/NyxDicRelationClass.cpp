/*
 * Keeps the sub clauses of a relation class in order of creation and answers questions about them,
 * about the targets they allow and about the super relation class. Methods that fill a list differ
 * in two ways that matter to callers: whether they pass over sub clauses that are not shown, and
 * whether they climb to the supers through RealSuperRelationClass. Questions about targets meet in
 * collectTargets, which gathers into an ordered set before anything reaches the caller's list.
 * Writing and removal treat the sub clauses first or last around the work of the generic class.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"

#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicRelationClass.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicSubClause.h"

namespace {

// The kind must match exactly, so an element of a more special kind is passed over. The set drops
// an element that an earlier sub clause brought already.
template <class Elements>
void keepTargetsOfKind(const Elements& elements, WEMDicTYPE kind, NyxDicRelationClass::Targets& targets) {
  for (NyxDicObj* element : elements) {
    if (mq::isOfKind(*element, kind, /*isExact=*/true)) targets.insert(element);
  }
}

/// What the target "all" stands for.
void collectEveryTarget(NyxDictionary& dictionary, WEMDicTYPE kind, NyxDicRelationClass::Targets& targets) {
  using namespace SiteData::CoreTypes;
  const auto findClass = [&](std::string_view name) {
    return dictionary.getClass(QAVUnicodeString(name), false, true);
  };

  // The core types are inserted without a test of their kind, so this condition does it for them:
  // they count as classes and are left out when, say, relation classes are asked for.
  if (kind == WEMDicUNDEF || kind == WEMDicCLASS) {
    for (const auto name : {kCoreInstance, kCoreRepInstance, kCoreReference, kCoreRepReference, kPort, kConnection}) {
      if (NyxDicObj* coreType = findClass(name)) targets.insert(coreType);
    }
  }
  // Without a business root nothing is added here, and the core types found above remain the whole
  // answer.
  if (const NyxDicGenericClass* root = findClass(kBusinessRoot)) keepTargetsOfKind(root->subElements(), kind, targets);
}

}  // namespace

// Sub clauses

HRESULT NyxDicRelationClass::createSubClause(const QAVString* name, NyxDicSubClause** created) {
  if (!name) return E_FAIL;
  auto* subClause = NyxDicObjCreate<NyxDicSubClause>({name, nullptr}, *this);
  if (!subClause) return NYX_ERROR("Could not create element " << *name << " in " << GetXNLSTag());
  // Kept only once creation has succeeded. The list therefore holds no null, and the loops over it
  // use its entries without a test.
  _subClauses.push_back(subClause);
  if (created) *created = subClause;
  return S_OK;
}

HRESULT NyxDicRelationClass::getSubClause(const QAVUnicodeString& name, NyxDicSubClause** found) const {
  if (!found) return E_FAIL;
  for (NyxDicSubClause* subClause : _subClauses) {
    // A hidden sub clause does not end the search: a later one of the same name that is shown is
    // still found.
    if (subClause->name() != name.view() || !subClause->isShown()) continue;
    *found = subClause;
    return S_OK;
  }
  return E_FAIL;
}

QAVOmxIter<NyxDicObj> NyxDicRelationClass::getSubClauseList() const {
  return QAVOmxIter<NyxDicObj>({_subClauses.begin(), _subClauses.end()});
}

HRESULT NyxDicRelationClass::getSubClauseList(QAVListPtrNyxDicObj& subClauses, bool shownOnly) const {
  for (NyxDicSubClause* subClause : _subClauses) {
    if (!shownOnly || subClause->isShown()) subClauses.Append(subClause);
  }
  // The result is judged from the whole list. If the caller's list had entries before, finding no
  // sub clause does not make it empty.
  return okUnlessEmpty(subClauses);
}

QAVListPtrNyxDicObj NyxDicRelationClass::shownSubClauses() const {
  QAVListPtrNyxDicObj shown;
  // The result is ignored on purpose, since having no sub clause to show is a valid answer here.
  getSubClauseList(shown, true);
  return shown;
}

QAVListPtrNyxDicObj NyxDicRelationClass::writtenSubClauses() const {
  QAVListPtrNyxDicObj written;
  for (NyxDicSubClause* subClause : _subClauses) {
    if (subClause->isWritten()) written.Append(subClause);
  }
  return written;
}

HRESULT NyxDicRelationClass::GetSubClauseList(QAVListPtrIUnknown* subClauses) const {
  if (!subClauses) return NYX_ERROR(_INVALID_INPUT);
  return SUCCEEDED(ToExternalWorld(*subClauses, shownSubClauses())) ? okUnlessEmpty(*subClauses) : E_FAIL;
}

HRESULT NyxDicRelationClass::GetSubClauses(QAVListValWEMIDicSubClause_var& subClauses,
                                           unsigned char withInherited) const {
  // The walk starts at this class and climbs one super at a time; without inheritance it ends
  // after the first round. isShown is not asked, so hidden sub clauses are listed too. After a
  // failure, the entries appended so far stay in the list.
  for (const auto* level = this; level; level = withInherited ? level->RealSuperRelationClass() : nullptr) {
    for (const NyxDicSubClause* subClause : level->_subClauses) {
      if (SUCCEEDED(mq::appendInterface(subClause, subClauses))) continue;
      return NYX_ERROR("QueryInterface(IID_WEMIDicSubClause) failed for object '" << subClause->GetXNLSTag() << "'");
    }
  }
  return okUnlessEmpty(subClauses);
}

HRESULT NyxDicRelationClass::GetSubClauseNameList(QAVListValQAVUnicodeString& names,
                                                  unsigned char withInherited) const {
  // Starts with the names that the caller's list holds, so that none of them is appended again.
  NyxOrderedSet<QAVUnicodeString> listed;
  for (const QAVUnicodeString& name : names) listed.insert(name);

  for (const auto* level = this; level; level = withInherited ? level->RealSuperRelationClass() : nullptr) {
    for (const NyxDicSubClause* subClause : level->_subClauses) {
      // The insertion is also the test for a new name. With "From" listed by the caller, own sub
      // clauses "From" and "To" and an inherited "To", just one "To" is appended. The order of the
      // two tests matters: a hidden sub clause does not claim its name, so a shown one of that
      // name in a super is still listed.
      if (subClause->isShown() && listed.insert(subClause->Name())) names.Append(subClause->Name());
    }
  }
  return okUnlessEmpty(names);
}

// What may stand at an end

void NyxDicRelationClass::collectTargets(std::string_view subClauseName, WEMDicTYPE kind, Targets& targets) const {
  for (const NyxDicSubClause* subClause : _subClauses) {
    if (subClauseName != kEveryName && subClause->name() != subClauseName) continue;
    // isValid comes first because it may load the missing targets. The name "all" is looked at
    // only when nothing could be bound, and a sub clause with some targets bound gives those
    // without a warning.
    if (subClause->isValid()) {
      keepTargetsOfKind(subClause->getTargets(), kind, targets);
    } else if (subClause->targetNames() == NyxDicSubClause::kEveryTarget) {
      collectEveryTarget(*dictionary(), kind, targets);
    } else {
      NYX_WARNING("Oops ! How come TargetName '" << subClause->targetNames() << "' is unresolved while processing '"
                                                 << subClause->GetXNLSTag() << "' ?)");
    }
  }
}

HRESULT NyxDicRelationClass::getTargetListBySubClause(const QAVUnicodeString& subClauseName,
                                                      QAVListPtrNyxDicObj& targets, WEMDicTYPE kind) const {
  // Collected apart from the caller's list, so that what it holds already can be taken out. If it
  // holds A and the sub clauses lead to A, B and B, the set holds A and B, and only B is appended.
  Targets found;
  collectTargets(subClauseName, kind, found);
  for (NyxDicObj* listed : targets) found.erase(listed);
  for (NyxDicObj* target : found) targets.Append(target);
  return S_OK;
}

HRESULT NyxDicRelationClass::GetClassListBySubClause(const QAVUnicodeString& subClauseName,
                                                     QAVListValWEMIDicClass_var& classes) const {
  Targets targets;
  collectTargets(subClauseName, WEMDicCLASS, targets);
  // Targets do not repeat among themselves, but they are not compared with what the list held
  // before.
  for (const NyxDicObj* target : targets) {
    if (SUCCEEDED(mq::appendInterface(target, classes))) continue;
    return NYX_ERROR(" bind_Interface(WEMDicCLASS) failed for object '" << target->GetNLSTag() << "'");
  }
  return S_OK;
}

// The super

NyxDicRelationClass* NyxDicRelationClass::RealSuperRelationClass() const {
  return nyx_element_cast<NyxDicRelationClass>(superElement());
}

HRESULT NyxDicRelationClass::GetSuperRelationClass(WEMIDicRelationClass** super) const {
  // No super is an ordinary case, told by S_FALSE with the output left untouched; callers that
  // test only for success must look at the pointer they set beforehand.
  return superElement() ? mq::bind_Interface(superElement(), super) : S_FALSE;
}

HRESULT NyxDicRelationClass::GetSuperRelationClasses(QAVListValWEMIDicRelationClass_var& supers) const {
  QAVListPtrNyxDicObj chain;
  getSuperClasses(&chain);
  return appendHandles(supers, chain, "WEMDicRELATIONCLASS");
}

HRESULT NyxDicRelationClass::SetSuperRelationClass(const WEMIDicRelationClass* super) {
  if (!super) return NYX_ERROR(_INVALID_INPUT);
  const auto* implementation = mq::nyx_cast<NyxDicGenericWithAttributes*>(super);
  if (!implementation) return NYX_ERROR(" Could not get implementation from WEMIDicRelationClass");
  return setSuperClass(implementation);
}

// Members and storage

HRESULT NyxDicRelationClass::GetElementList(QAVListPtrIUnknown* elements, unsigned char all, WEMDicTYPE kind) {
  // An undefined kind selects all three groups. Any kind outside them matches none, which the next
  // line turns into a failure.
  const auto isWanted = [kind](WEMDicTYPE group) { return kind == WEMDicUNDEF || kind == group; };
  if (!elements || !(isWanted(WEMDicSIMPLE) || isWanted(WEMDicVOLATILE) || isWanted(WEMDicSUBCLAUSE))) return E_FAIL;

  if (isWanted(WEMDicSIMPLE)) {
    const auto simples = all ? getAllElements(WEMDicSIMPLE) : getClassElements(WEMDicSIMPLE);
    if (FAILED(ToExternalWorld(*elements, simples))) return E_FAIL;
  }
  QAVListPtrNyxDicObj others;
  if (isWanted(WEMDicVOLATILE)) getVolatiles(others, all);
  // The results of both calls are ignored, since one empty group is no failure; the whole list is
  // judged at the end.
  if (isWanted(WEMDicSUBCLAUSE)) getSubClauseList(others, true);
  for (const NyxDicObj* element : others) {
    if (FAILED(mq::appendInterface(element, *elements))) return NYX_ERROR("bind_Interface failed for " << element);
  }
  return okUnlessEmpty(*elements);
}

HRESULT NyxDicRelationClass::GetPersistentName(QAVString& persistentName) const {
  constexpr std::string_view prefix = "Relation.";
  const std::string_view fullName = name().view();
  // Both conditions are needed. "Relation.Link" becomes "Link" when the property has a value, and
  // stays whole without it; a name such as "Link" is never changed. Both results are success
  // codes, so a caller who cares must compare with S_FALSE.
  const bool isShortened = fullName.starts_with(prefix) && !getPropertyValue("OptionalRelationPrefix", false).empty();
  persistentName.assign(fullName.substr(isShortened ? prefix.size() : 0));
  return isShortened ? S_FALSE : S_OK;
}

// Checking, writing and removal

HRESULT NyxDicRelationClass::getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const {
  NyxDicGenericClass::getNestedDeclarations(declarations);
  for (NyxDicObj* subClause : writtenSubClauses()) declarations.Append(subClause);
  return S_OK;
}

bool NyxDicRelationClass::hasNestedDeclarations() const {
  // Counts sub clauses without asking whether they are written, so a yes does not promise that
  // getNestedDeclarations has one to give.
  return NyxDicGenericClass::hasNestedDeclarations() || !_subClauses.empty();
}

HRESULT NyxDicRelationClass::writeCache(NyxDicTagWriter& writer) const {
  const HRESULT rc = writeCacheOpenTag(writer);
  if (SUCCEEDED(rc)) {
    NyxDicGenericClass::writeCache(writer);
    // Written inside the tag opened above, after the content of the generic class. closeElement is
    // called even when the open tag failed, and receives that result.
    writeCacheOf(writtenSubClauses(), writer);
  }
  return closeElement(writer, rc);
}

HRESULT NyxDicRelationClass::FlushAll() {
  // The sub clauses leave the dictionary first, while the class that owns them still has its own
  // content.
  RemoveFromDictionary(_subClauses);
  NyxDicGenericClass::FlushAll();
  return S_OK;
}
