// The questions about sets of elements, and the manager's operations that hand their answers out.

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/InterfaceLists.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/TypeTree.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace {

// Copies pointers in the order of the source container. The elements themselves stay where they
// are, so the list must not outlive them.
template <class Elements>
QAVListPtrNyxDicObj asElementList(const Elements& elements) {
  QAVListPtrNyxDicObj list;
  for (NyxDicObj* element : elements) list.Append(element);
  return list;
}

/// Appends each element as the interface of its own kind. `S_FALSE` when the list is empty afterwards.
HRESULT appendOwnInterfaces(QAVListPtrIUnknown* interfaces, const QAVListPtrNyxDicObj& elements) {
  if (!interfaces) return NYX_ERROR(_INVALID_INPUT);
  // Any conversion failure is reduced to E_FAIL. Otherwise the whole list is judged, so entries
  // that the caller had put there beforehand count as well.
  return SUCCEEDED(ToExternalWorld(*interfaces, elements)) ? okUnlessEmpty(*interfaces) : E_FAIL;
}

// The warning is written on every call, the trace and the call stack once per flag. Each caller
// passes its own static flag, so each deprecated method shows the stack of its own first use.
void warnOfClassListBySubClause(const QAVUnicodeString& relationClassName, const QAVUnicodeString& subClauseName,
                                bool& isFirstCall) {
  NYX_WARNING(_DEPRECATED_METHOD << "iRelationClassName='" << relationClassName << "', iSubClauseName='"
                                 << subClauseName << "'");
  // The exchange reads the old value and stores false in one step, so the second call with the
  // same flag returns here.
  if (!std::exchange(isFirstCall, false)) return;
  NYX_TRACE(0, _WARNING << _DEPRECATED_METHOD);
  NYX_CALL_STACK();
}

/// The class, else the relation class, of that name; null after an error line.
NyxDicGenericClass* findKeyedClass(NyxDictionary& dictionary, const QAVUnicodeString& name) {
  // Neither lookup asks for a load, so a class that isn't in memory yet counts as missing. A class
  // wins over a relation class of the same name.
  NyxDicGenericClass* keyed = dictionary.getClass(name, false, true);
  if (!keyed) keyed = dictionary.getRelationClass(name, false, true);
  if (!keyed) NYX_ERROR("No Class was found for name '" << name << "'");
  return keyed;
}

}  // namespace

// By kind and by database name

QAVListPtrNyxDicObj NyxDictionary::listOfKind(WEMDicTYPE kind) const {
  return asElementList(_registry->byName().typeIterator(kind));
}

QAVListPtrNyxDicObj NyxDictionary::listByDatabaseName(const QAVUnicodeString& databaseName, WEMDicTYPE kind) const {
  QAVListPtrNyxDicObj stored;
  if (databaseName.empty()) {
    NYX_ERROR(_INVALID_INPUT);
    return stored;
  }
  for (NyxDicObj* element : _registry->byDatabaseName().find(databaseName, kind, /*exactKind=*/false)) {
    // Being found in the table isn't enough: the element's own DatabaseName property must equal
    // the sought name. The table search also accepts kinds that don't match exactly, so both
    // conditions shape the list.
    if (nyx_element_cast<NyxDicElement>(element)->getPropertyValue("DatabaseName") == databaseName) {
      stored.Append(element);
    }
  }
  return stored;
}

HRESULT NyxDictionary::GetClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                                  QAVListPtrIUnknown* classes) const {
  // Refusing the empty name up front makes it an error. Passed on, it would yield an empty list,
  // which reads as a valid question without results.
  if (databaseName.empty()) return NYX_ERROR(_INVALID_INPUT);
  return appendOwnInterfaces(classes, getClassListByDatabaseName(databaseName));
}

HRESULT NyxDictionary::GetRelationClassListByDatabaseName(const QAVUnicodeString& databaseName,
                                                          QAVListPtrIUnknown* relationClasses) const {
  if (databaseName.empty()) return NYX_ERROR(_INVALID_INPUT);
  return appendOwnInterfaces(relationClasses, getRelationClassListByDatabaseName(databaseName));
}

// Orphan extensions

HRESULT NyxDictionary::getOrphanExtensions(QAVListPtrNyxDicObj& extensions) const {
  // Earlier content is dropped, and the answer is S_OK even when no orphan exists. This is why the
  // two public forms below ignore the code and judge the list instead.
  extensions.RemoveAll();
  for (NyxDicObj* extension : getExtensionList()) {
    if (nyx_element_cast<NyxDicExtension>(extension)->isOrphan()) extensions.Append(extension);
  }
  return S_OK;
}

HRESULT NyxDictionary::GetOrphanExtensions(QAVListValWEMIDicExtension_var& extensions) const {
  QAVListPtrNyxDicObj orphans;
  getOrphanExtensions(orphans);
  return appendHandles(extensions, orphans, "(WEMDicTYPE)0");
}

HRESULT NyxDictionary::GetOrphanExtensions(QAVListPtrIUnknown* extensions) const {
  QAVListPtrNyxDicObj orphans;
  getOrphanExtensions(orphans);
  return appendOwnInterfaces(extensions, orphans);
}

// The ends of relation classes

QAVListPtrNyxDicObj NyxDictionary::listTargets(const QAVUnicodeString& relationClassName,
                                               const QAVUnicodeString& subClauseName, WEMDicTYPE kind, bool mayLoad) {
  QAVListPtrNyxDicObj relations;
  // An empty name and the wildcard name both select every relation class. Any other name selects
  // at most one, and mayLoad then serves as both flags of the lookup.
  if (relationClassName.empty() || relationClassName == NyxDicRelationClass::kEveryName) {
    relations = getRelationClassList();
  } else if (NyxDicRelationClass* named = getRelationClass(relationClassName, mayLoad, mayLoad)) {
    relations.Append(named);
  } else {
    // The method goes on after this line with no relations, so the caller receives an empty list
    // and the error line is the sole sign of the unknown name.
    NYX_ERROR("RelationClass '" << relationClassName << "' was not found");
  }

  // One collection is shared by all selected relations, each adding its targets for the sub-clause
  // and kind.
  NyxDicRelationClass::Targets targets;
  for (const NyxDicObj* relation : relations) {
    nyx_element_cast<NyxDicRelationClass>(relation)->collectTargets(subClauseName, kind, targets);
  }
  return asElementList(targets);
}

QAVListPtrNyxDicObj NyxDictionary::getTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                                         const QAVUnicodeString& subClauseName,
                                                                         WEMDicTYPE kind) {
  return listTargets(relationClassName, subClauseName, kind, /*mayLoad=*/true);
}

HRESULT NyxDictionary::GetTargetListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                             const QAVUnicodeString& subClauseName,
                                                             QAVListValWEMIDicElement_var& targets, WEMDicTYPE kind) {
  return appendHandles(targets, getTargetListByRelationClassSubClause(relationClassName, subClauseName, kind),
                       "(WEMDicTYPE)0");
}

QAVListPtrNyxDicObj NyxDictionary::getClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                                        const QAVUnicodeString& subClauseName) {
  static bool isFirstCall = true;
  warnOfClassListBySubClause(relationClassName, subClauseName, isFirstCall);
  // Loading is switched off here, whereas getTargetListByRelationClassSubClause allows it. A
  // relation class that isn't in memory is therefore reported as not found by this method, though
  // the other one might bring it in.
  return listTargets(relationClassName, subClauseName, WEMDicCLASS, /*mayLoad=*/false);
}

HRESULT NyxDictionary::GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                            const QAVUnicodeString& subClauseName,
                                                            QAVListValWEMIDicClass_var& classes) {
  // This flag is separate from the one in the method called below. A single call through this form
  // therefore passes two warnings, one for each level.
  static bool isFirstCall = true;
  warnOfClassListBySubClause(relationClassName, subClauseName, isFirstCall);
  return appendHandles(classes, getClassListByRelationClassSubClause(relationClassName, subClauseName), "WEMDicCLASS");
}

HRESULT NyxDictionary::GetClassListByRelationClassSubClause(const QAVUnicodeString& relationClassName,
                                                            const QAVUnicodeString& subClauseName,
                                                            QAVListPtrIUnknown* classes) {
  static bool isFirstCall = true;
  warnOfClassListBySubClause(relationClassName, subClauseName, isFirstCall);
  // The check follows the warning, so a call refused for its null list is still reported as a use
  // of the deprecated method.
  if (!classes) return NYX_ERROR(_INVALID_INPUT);
  return appendOwnInterfaces(classes, getClassListByRelationClassSubClause(relationClassName, subClauseName));
}

// Unique keys

HRESULT NyxDictionary::GetUniqueKeys(const QAVUnicodeString& className, QAVListValWEMIDicUniqueKey_var& keys,
                                     unsigned char ownOnly) {
  // Clearing first guarantees that a failed lookup leaves an empty list and no keys from an
  // earlier question.
  keys.RemoveAll();
  const NyxDicGenericClass* keyed = findKeyedClass(*this, className);
  return keyed ? keyed->GetUniqueKeys(keys, ownOnly) : E_FAIL;
}

HRESULT NyxDictionary::GetUniqueKeys(const QAVUnicodeString& className, const QAVUnicodeString& extensionName,
                                     QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) {
  keys.RemoveAll();
  const NyxDicGenericClass* keyed = findKeyedClass(*this, className);
  if (!keyed) return E_FAIL;
  const NyxDicExtension* extension = getExtension(extensionName, false, true);
  if (!extension) return NYX_ERROR("No Extension was found for name '" << extensionName << "'");

  // The answer is the intersection of two key lists, compared by address. If the class has K1 and
  // K2 and the extension has K2 and K3, K2 alone is handed out. The order follows the extension's
  // list.
  NyxOrderedSet<NyxDicObj*> keysOfClass;
  for (NyxDicObj* key : keyed->getUniqueKeys(ownOnly)) keysOfClass.insert(key);
  HRESULT rc = S_OK;
  for (NyxDicObj* key : extension->getUniqueKeys(ownOnly)) {
    if (!keysOfClass.contains(key)) continue;
    rc = mq::appendInterface(key, keys);
    if (FAILED(rc)) NYX_ERROR("bind_Interface(WEMDicUNIQUEKEY) failed for object '" << key->GetNLSTag() << "'");
  }
  return FAILED(rc) ? rc : okUnlessEmpty(keys);
}

// Trees

HRESULT NyxDictionary::getTree(WEMDicTYPE kind, const QAVUnicodeString& iElementName, QAVRawCollint& depths,
                               QAVListPtrNyxDicObj& elements, int iMaxDepth, unsigned char iExtensionOnly) {
  // Both lists are emptied before any check, so every early return leaves them empty.
  depths.RemoveAll();
  elements.RemoveAll();
  // Extensions get S_FALSE, which passes a SUCCEEDED test although no tree was built.
  if (kind == WEMDicEXTENSION) {
    NYX_ERROR("NOT IMPLEMENTED YET FOR WEMDicEXTENSION !");
    return S_FALSE;
  }

  NyxDicGenericClass* root = nullptr;
  if (kind == WEMDicCLASS || kind == WEMDicRELATIONCLASS) {
    // Both kinds are looked up without asking for a load, so the tree can start at elements in
    // memory and nowhere else.
    root = kind == WEMDicCLASS ? getClass(iElementName, false, true) : searchRelationClassByName(iElementName);
    if (!root) NYX_ERROR("Could not find " << getTagForType(kind) << " named '" << iElementName << "'");
  } else {
    NYX_ERROR("Invalid value for iDicType='" << kind << "'");
  }
  // An unknown name and an unsupported kind meet here, since both leave the root null. Each has
  // already written its own error line.
  if (!root) {
    if (NYX_IS_TRACED(3)) NYX_CALL_STACK();
    return E_FAIL;
  }

  listTypeTree(*root, iMaxDepth, iExtensionOnly, depths, elements);
  return S_OK;
}

HRESULT NyxDictionary::GetTree(WEMDicTYPE kind, const QAVUnicodeString& rootName, QAVRawCollint& depths,
                               QAVListPtrIUnknown* elements, int maxDepth, unsigned char extensionsOnly) {
  if (!elements) return NYX_ERROR(_INVALID_INPUT);
  elements->RemoveAll();
  QAVListPtrNyxDicObj tree;
  const HRESULT rc = getTree(kind, rootName, depths, tree, maxDepth, extensionsOnly);
  // The comparison is with S_OK and not SUCCEEDED because getTree answers S_FALSE for extensions.
  // That code has to reach the caller unchanged instead of being replaced by the result of
  // converting an empty tree.
  return rc == S_OK ? ToExternalWorld(*elements, tree) : rc;
}

// Names and findings

QAVListValQAVUnicodeString NyxDictionary::getAllSystemAttributes() const {
  QAVListValQAVUnicodeString tags;
  for (const auto& element : _registry->elements()) {
    // The kind is tested before the cast, so elements of other kinds give null and are passed
    // over.
    const auto* simple = element->kind() == WEMDicSIMPLE ? nyx_element_cast<NyxDicAttribute>(element.get()) : nullptr;
    if (simple && simple->isSystemAttribute()) tags.Append(simple->GetNLSTag());
  }
  // Sorting makes the result independent of the order in which the registry holds its elements.
  std::sort(tags.begin(), tags.end());
  return tags;
}

// A missing package and a missing enumeration both give an empty list, told apart by the error
// line alone. GetPLMRoleNameList asks the same question but returns a failure code.
QAVListValQAVUnicodeString NyxDictionary::getAvailableRoleNames() {
  const NyxDicPackage* package = getPackage(QAVUnicodeString(SiteData::kRelationEnumsPackage));
  if (!package) {
    NYX_ERROR("Package '" << SiteData::kRelationEnumsPackage << "' is not loaded !");
    return {};
  }
  if (const auto* roles = nyx_element_cast<NyxDicEnum>(package->getElement(SiteData::kRoleEnum)))
    return roles->Values();
  NYX_ERROR("Enum '" << SiteData::kRoleEnum << "' is not loaded !");
  return {};
}
