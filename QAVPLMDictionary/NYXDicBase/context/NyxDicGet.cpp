#include "QAVPLMDictionary/NYXDicBase/context/NyxDicGet.h"

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicTstProvider.h"
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicZ9Provider.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/manager/WEMIDicMgr.h"
#include "platform/component/QAVCreateClassInstance.h"

namespace {

[[maybe_unused]] const bool isGetterRegistered = QAVRegisterClass<NyxDicGet>();

HRESULT getThrough(NyxDicProvider_ABC&& provider, WEMIDicMgr_var& manager) {
  NyxDictionary* dictionary = nullptr;
  if (FAILED(NyxDicData::env().createDictionary(dictionary, provider))) {
    NYX_ERROR("NyxDicData::env().createDictionary(...) failed !");
    return NYX_ERROR("get(...) failed !");
  }
  manager = dictionary;
  return S_OK;
}

}  // namespace

HRESULT NyxDicGet::Get(WEMIDicMgr_var& oMgr, WEMIDicStream& iStream) {
  return getThrough(NyxDicZ9Provider(iStream), oMgr);
}

HRESULT NyxDicGet::Get(WEMIDicMgr_var& oMgr) { return getThrough(NyxDicTstProvider(), oMgr); }

HRESULT NyxDicGet::Get(WEMIDicMgr** oMgr) {
  NYX_TRACER();
  return NYX_RETURNS(oMgr ? NyxDicData::env().get_WEMIDicMgr(*oMgr) : E_FAIL);
}
