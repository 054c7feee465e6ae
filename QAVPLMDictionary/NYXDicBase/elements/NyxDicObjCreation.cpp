/*
 * Brings new elements into the dictionary under an owner. Creation by `creator` first checks the
 * list for the name, then adopts the child into the dictionary, and only then lists it. The raw
 * pointer stays usable afterwards because the dictionary holds the reference.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/component/QAVRef.h"

HRESULT NyxDicObjAdopt(NyxDicObj* element, const NyxDicIdentity& identity, const NyxDicObj& owner) {
  auto created = QAVRef<NyxDicObj>::adopt(element);
  NyxDictionary* dictionary = owner.dictionary();
  if (!created || !identity.isValid || !dictionary) return E_FAIL;

  created->Init(identity);
  if (const HRESULT rc = created->setOwnedBy(&owner); FAILED(rc)) return rc;
  // `detach` passes the reference on to the dictionary, so `created` has nothing left to release
  // here, whereas the returns above release it.
  return dictionary->InsertAndSteal(created.detach());
}

NyxDicObj* NyxDicObjCreateIfNotExists(const NyxDicIdentity& identity, NyxHashList& children, const NyxDicObj* owner,
                                      NyxDicObj* (*creator)()) {
  if (const NyxDicObj* existing = children.Search(identity.name)) {
    NYX_WARNING("Element " << existing << " already exists within " << owner);
    return nullptr;
  }

  if (owner) {
    NyxDicObj* child = creator();
    if (!child) {
      NYX_ERROR("AssertionFailed:seek");
      return nullptr;
    }
    if (SUCCEEDED(NyxDicObjAdopt(child, identity, *owner))) {
      // The child is registered by now, so a refused append must unregister it, or it would stay
      // in the dictionary without being listed.
      if (SUCCEEDED(children.Append(child))) return child;
      child->RemoveFromDictionary();
    }
  }
  NYX_ERROR("Could not create element " << identity << " in " << owner);
  return nullptr;
}
