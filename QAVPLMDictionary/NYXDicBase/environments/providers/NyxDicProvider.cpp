/*
 * Makes `create` fail for providers that can only fill an existing dictionary.
 */
#include "QAVPLMDictionary/NYXDicBase/environments/providers/NyxDicProvider.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicProvider::create() {
  NYX_ERROR("UNEXPECTED CALL TO METHOD !");
  NYX_CALL_STACK();
  return E_FAIL;
}
