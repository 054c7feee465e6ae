#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikSignature.h"

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikParameter.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"

HRESULT NyxDikSignature::createParameter(const QAVString* name, NyxDikParameter** created) {
  return createListedChild({name, nullptr}, _parameters, *this, created);
}

HRESULT NyxDikSignature::listXMLAttributes(NyxDicXMLAttributes& attributes) const {
  attributes.add("id", name());
  return S_OK;
}

HRESULT NyxDikSignature::writeCache(NyxDicTagWriter& writer) const {
  writeCacheOpenTag(writer);
  writer.beginChildren();
  writeCacheOf(_parameters, writer);
  return writer.close();
}

void NyxDikSignature::collectChildLists(Lists& lists) {
  NyxDicElement::collectChildLists(lists);
  lists.push_back(&_parameters);
}

HRESULT NyxDikSignature::FlushAll() {
  RemoveFromDictionary(_parameters);
  return NyxDicElement::FlushAll();
}
