// How dictionary objects leave the dictionary: depth first, each owner removing its children as it is flushed.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"

// The default for an element with nothing to remove beneath it. A failure from an override stops
// the removal of the element itself.
HRESULT NyxDicObj::FlushAll() { return S_OK; }

// Flushes the children, leaves the owner's lists, then leaves the dictionary. `S_FALSE` for a null
// element passes `SUCCEEDED`, so callers take it for success.
HRESULT NyxDicObj::RemoveFromDictionary() {
  if (isNull()) return S_FALSE;
  // The dictionary may give up the last reference in `DeleteAndDestroy`, yet the trace and
  // `clearOwner` below still use this object.
  const auto keepAlive = QAVRef<NyxDicObj>::retain(this);
  NyxDictionary* registry = dictionary();
  if (!registry) return E_FAIL;

  // A failed flush returns before the owner or the dictionary is touched: the element stays listed
  // and registered, though some of its children may have gone already.
  if (const HRESULT rc = FlushAll(); FAILED(rc)) {
    NYX_ERROR("FlushAll() failed for element " << getTypeAndName());
    return rc;
  }

  // The owner's hash lists hold no references, so the element has to leave them before it can be
  // destroyed, or they would keep a dangling pointer.
  if (NyxDicObj* owner = getOwnedBy()) owner->childRemoved(*this);
  setRemoved(true);
  // The result is held back until the owner link is cleared, which therefore happens after a
  // failure too.
  const HRESULT rc = registry->DeleteAndDestroy(this);
  if (FAILED(rc)) NYX_TRACE(3, "--- ERROR --- dictionary().DeleteAndDestroy() failed for element " << getTypeAndName());
  clearOwner();
  return rc;
}

// Tries each list that the owner reports, without knowing which one holds the child. `erase` is
// silent where the child is absent.
void NyxDicObj::childRemoved(const NyxDicObj& child) {
  Lists lists;
  collectChildLists(lists);
  for (NyxHashList* list : lists) list->erase(child);
}

HRESULT NyxDicObj::RemoveFromDictionary(NyxDicObj* child) {
  if (!child) return S_OK;
  const auto keepAlive = QAVRef<NyxDicObj>::retain(child);
  const HRESULT rc = child->RemoveFromDictionary();
  if (FAILED(rc)) {
    NYX_ERROR("RemoveFromDictionary() failed for element " << child->getTypeAndName() << " while processing element "
                                                           << getTypeAndName());
  }
  return rc;
}

// One failure does not stop the others from being removed. The result is then `E_FAIL`, whatever
// code the child gave.
HRESULT NyxDicObj::RemoveFromDictionary(const QAVOmxIter<NyxDicObj>& children) {
  HRESULT result = S_OK;
  for (NyxDicObj* child : children) {
    if (FAILED(removeListedChild(child))) result = E_FAIL;
  }
  return result;
}

HRESULT NyxDicObj::RemoveFromDictionary(const QAVListPtrNyxDicObj& children) {
  HRESULT result = S_OK;
  for (NyxDicObj* child : children) {
    const auto keepAlive = QAVRef<NyxDicObj>::retain(child);
    if (child && FAILED(child->RemoveFromDictionary())) {
      result = NYX_ERROR("RemoveFromDictionary() failed for element " << child->getTypeAndName());
    }
  }
  if (FAILED(result)) NYX_ERROR("RemoveFromDictionary FAILED for some sub-elements of " << getTypeAndName());
  return result;
}

HRESULT NyxDicObj::RemoveFromDictionary(QAVOmxVector<NyxDicObj>& children) {
  return RemoveFromDictionary(children.items());
}

// Removes children while walking the list they are in, which `NyxHashList` allows even though each
// removal may take entries out through `childRemoved`.
HRESULT NyxDicObj::RemoveFromDictionary(NyxHashList& children) {
  HRESULT result = S_OK;
  for (auto walk = children.begin(); walk != std::default_sentinel; ++walk) {
    NyxDicObj* const child = *walk;
    // Without this reference the `isNull` test after the removal could read a destroyed child.
    const auto keepAlive = QAVRef<NyxDicObj>::retain(child);
    if (FAILED(removeListedChild(child))) result = E_FAIL;
    // At once, since a sibling's flush may search the list, and this child is about to be destroyed. Its removal
    // mostly took it from its place already.
    if (child->isNull()) children.erase(*child, walk.place());
  }
  // The list is emptied only when all removals succeeded. After a failure, a child that could not
  // be removed stays listed and can still be found.
  if (SUCCEEDED(result)) return children.RemoveAll();
  NYX_TRACE(2, "--- ERROR --- RemoveFromDictionary() failed while processing element " << getTypeAndName());
  return result;
}

// Does the same as the overload for a single child, but reports a failure as a trace instead of an
// error line.
HRESULT NyxDicObj::removeListedChild(NyxDicObj* child) {
  if (!child) return S_OK;
  const auto keepAlive = QAVRef<NyxDicObj>::retain(child);
  const HRESULT rc = child->RemoveFromDictionary();
  if (FAILED(rc)) {
    NYX_TRACE(2, "--- ERROR --- RemoveFromDictionary() failed for element "
                     << child->getTypeAndName() << " while processing element " << getTypeAndName());
  }
  return rc;
}
