#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"

HRESULT NyxDicGenericAttribute::FlushAll() {
  _specializedAttribute.reset();
  return NyxDicClassElement::FlushAll();
}
