#include "QAVPLMDictionary/WEMIDicInterfaces/NYXDictionaryFactory.h"

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicGet.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicGet.h"
#include "platform/component/QAVCreateClassInstance.h"

NYXDictionaryFactory::NYXDictionaryFactory() {
  void* getter = nullptr;
  QAVCreateClassInstance(NyxDicGet::ClassName(), nullptr, 0, IID_WEMIDicGet, &getter);
  get_ = QAVHandle<WEMIDicGet>::adopt(static_cast<WEMIDicGet*>(getter));
}

HRESULT NYXDictionaryFactory::GetDictionary(WEMIDicMgr_var& oDictionary) {
  const HRESULT rc = get_ ? get_->Get(oDictionary) : E_FAIL;
  return NyxDicTracer::success(NYX_HERE, rc, "get_.Get( oDictionary )", "Unable to load dictionary from files");
}

HRESULT NYXDictionaryFactory::GetDictionary(WEMIDicMgr_var& oDictionary, WEMIDicStream& iFromServer) {
  const HRESULT rc = get_ ? get_->Get(oDictionary, iFromServer) : E_FAIL;
  return NyxDicTracer::success(NYX_HERE, rc, "get_.Get( oDictionary, iFromServer )",
                               "Unable to load dictionary from stream");
}
