/*
 * Maps five HRESULT values to their literal names in a switch; the default branch traces the
 * number, which "?" would lose.
 */
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

QAVString getHResultLabel(HRESULT result) {
  switch (result) {
    case S_OK: return "S_OK";
    case S_FALSE: return "S_FALSE";
    case E_NOTIMPL: return "E_NOTIMPL";
    case E_FAIL: return "E_FAIL";
    case E_INVALIDARG: return "E_INVALIDARG";
    default: NYX_TRACE(0, "iRc=" << result); return "?";
  }
}
