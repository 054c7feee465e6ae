/*
 * Links a type's reuse of a global attribute to that attribute, which the dictionary looks up by
 * this object's own name. The object queues itself with addPending, solveGlobalAttribute fills the
 * link, and bindLostLinks fills it again when it is empty. Each of these needs a dictionary.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicReusedSimple.h"

#include "QAVPLMDictionary/NYXDicBase/attributes/AttributeInternals.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"

NyxDicReusedSimple::NyxDicReusedSimple(WEMDicTYPE kind) : NyxDicGenericAttribute(kind, /*isGlobal=*/false) {}

HRESULT NyxDicReusedSimple::acceptOwner(const NyxDicObj* owner) const {
  if (!owner) return E_FAIL;
  // Unlike NyxDicAttribute, this refuses packages and interfaces.
  return AttributeInternals::isTypeKind(owner->kind()) || owner->kind() == WEMDicSUBRELATIONSHIP ? S_OK : E_FAIL;
}

HRESULT NyxDicReusedSimple::addPending(const QAVUnicodeString& name) {
  NyxDictionary* const dictionary = this->dictionary();
  return dictionary ? dictionary->addPendingReusedSimple(this, name) : E_FAIL;
}

HRESULT NyxDicReusedSimple::solveGlobalAttribute() {
  NyxDictionary* const dictionary = this->dictionary();
  if (!dictionary) return E_FAIL;
  // Assigned unconditionally: a failed search also clears an earlier link.
  _referencedSimple = dictionary->getGlobalSimple(Name(), /*loadIfNeeded=*/false, /*forConvergenceOnly=*/true);
  return _referencedSimple ? S_OK : E_FAIL;
}

HRESULT NyxDicReusedSimple::bindLostLinks() {
  NyxDictionary* const dictionary = this->dictionary();
  if (!dictionary) return S_FALSE;
  // A link that still holds is kept, and failure is the milder S_FALSE.
  if (!_referencedSimple) _referencedSimple = dictionary->getGlobalSimple(Name(), false, false);
  return _referencedSimple ? S_OK : S_FALSE;
}

NyxDicAttribute* NyxDicReusedSimple::getReferencedSimple() const { return _referencedSimple.get(); }

HRESULT NyxDicReusedSimple::writeCache(NyxDicTagWriter& writer) const {
  return writeCacheElement(writer, properties());
}

HRESULT NyxDicReusedSimple::FlushAll() {
  _referencedSimple.reset();
  return NyxDicGenericAttribute::FlushAll();
}
