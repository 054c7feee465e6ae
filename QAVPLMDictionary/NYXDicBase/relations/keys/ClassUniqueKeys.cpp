// The unique keys that a NyxDicGenericClass lists.

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/relations/keys/NyxDicUniqueKey.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/relations/WEMIDicUniqueKey.h"

HRESULT NyxDicGenericClass::addUniqueKey(NyxDicUniqueKey* key) {
  if (!key || isNull()) return NYX_ERROR(_INVALID_INPUT);
  NyxDicLinkList<NyxDicUniqueKey>& keys = editClassDetails().uniqueKeys;
  // A refused insertion has two causes, and the search by name tells them apart: the same key
  // added again passes in silence, while a different key of that name is reported. The result is
  // `S_OK` either way.
  if (!keys.insertInLoadOrder(*key) && keys.find(key->name()) != key) {
    NYX_ERROR("'" << GetXNLSTag() << "' has a key named like '" << key->GetXNLSTag() << "' already");
  }
  return S_OK;
}

void NyxDicGenericClass::removeUniqueKey(const NyxDicUniqueKey& key) {
  // A class without details of its own has no list to take the key from, and none is made for it,
  // unlike in `addUniqueKey`.
  if (Details* own = ownClassDetails()) own->uniqueKeys.erase(key);
}

NyxDicUniqueKey* NyxDicGenericClass::firstUniqueKey() const { return classDetails().uniqueKeys.first(); }

// Walks from this class up to its ancestors, collects the keys of each level backwards, then
// reverses the whole. The keys of the topmost class thus come first, and each level keeps its own
// order. With A, B above and C, D here, the vector holds D, C, B, A and the result is A, B, C, D.
QAVOmxIter<NyxDicObj> NyxDicGenericClass::getUniqueKeys(bool ownOnly) const {
  std::vector<NyxDicObj*> lastFirst;
  for (const NyxDicGenericClass* level = this; level; level = ownOnly ? nullptr : level->getSuperGenericClass()) {
    const std::vector<NyxDicUniqueKey*> own = level->classDetails().uniqueKeys.elements();
    lastFirst.insert(lastFirst.end(), own.rbegin(), own.rend());
  }
  return QAVOmxIter<NyxDicObj>({lastFirst.rbegin(), lastFirst.rend()});
}

HRESULT NyxDicGenericClass::GetUniqueKeys(QAVListValWEMIDicUniqueKey_var& keys, unsigned char ownOnly) const {
  // The keys are appended without emptying the list first, and those appended before a failure
  // stay in it.
  for (const NyxDicObj* key : getUniqueKeys(ownOnly)) {
    if (SUCCEEDED(mq::appendInterface(key, keys))) continue;
    return NYX_ERROR(" bind_Interface(WEMDicUNIQUEKEY) failed for object '" << key->GetNLSTag() << "'");
  }
  return S_OK;
}

HRESULT NyxDicGenericClass::GetUniqueKeys(QAVListPtrIUnknown* keys) const {
  if (!keys) return NYX_ERROR(_INVALID_INPUT);
  // This form has no choice of levels: the inherited keys are included.
  for (const NyxDicObj* key : getUniqueKeys(false)) {
    if (SUCCEEDED(mq::appendInterface(key, *keys))) continue;
    return NYX_ERROR(" bind_Interface((WEMDicTYPE)0) failed for object " << key->GetNLSTag());
  }
  return S_OK;
}
