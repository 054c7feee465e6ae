/*
 * Stores one integer of an enumeration and reaches the owning enumeration through the ownership
 * link on each use, so a change of value can be offered to it as the default.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnumerator.h"

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"

HRESULT NyxDicEnumerator::acceptOwner(const NyxDicObj* owner) const {
  return owner && owner->kind() == WEMDicENUM ? S_OK : E_FAIL;
}

NyxDicEnum* NyxDicEnumerator::get_Enum() const { return nyx_element_cast<NyxDicEnum>(getOwnedBy()); }

HRESULT NyxDicEnumerator::GetValue(int* value) const {
  if (!value) return E_FAIL;
  *value = this->value();
  return S_OK;
}

HRESULT NyxDicEnumerator::SetValue(int value) {
  _value = value;
  NyxDicEnum* enumeration = get_Enum();
  if (!enumeration) return E_FAIL;
  // Comes after the store, so that the enumeration sees the new value.
  enumeration->proposeAsDefault(*this);
  return S_OK;
}

HRESULT NyxDicEnumerator::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  // An unset value is listed as 0; only hasValue tells the two apart.
  attributes.add(kValueTag, value());
  return NyxDicElement::listXMLAttributes(attributes);
}

HRESULT NyxDicEnumerator::writeCache(NyxDicTagWriter& writer) const { return writeCacheElement(writer, properties()); }
