#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"

NyxDicGenericAttribute* NyxDicGenericAttribute::getSpecializedAttribute() const {
  const Details* const details = genericDetails();
  return details ? details->_specializedAttribute.get() : nullptr;
}

void NyxDicGenericAttribute::setSpecializedAttribute(NyxDicGenericAttribute* inherited) {
  Details* details = genericDetails();
  if (!details && !inherited) return;
  if (!details) details = static_cast<Details*>(&keepKindDetails(makeDetails()));
  details->_specializedAttribute = inherited;
}

HRESULT NyxDicGenericAttribute::setName(const NyxDicIdentificator& name) {
  _isAnyRenamed = true;
  return NyxDicClassElement::setName(name);
}

HRESULT NyxDicGenericAttribute::FlushAll() {
  if (Details* details = genericDetails()) details->_specializedAttribute.reset();
  return NyxDicClassElement::FlushAll();
}
