#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofFactory.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

NyxDicEmofFactory* NyxDicEmofFactory::_instance = nullptr;

NyxDicEmofFactory::~NyxDicEmofFactory() {
  if (_instance == this) _instance = nullptr;
}

QAVRef<NyxDicEmofElement> NyxDicEmofFactory::createWithCurrent(std::string_view metaClass) {
  return QAVRef<NyxDicEmofElement>::adopt(_instance ? _instance->create(QAVString(metaClass)) : nullptr);
}

NyxDicEmofElement* NyxDicEmofFactory::create(const QAVString& metaClass) {
  NYX_ERROR("Could not create the Element with the MetaClass " << metaClass);
  return nullptr;
}
