// The operations that resolve the pending references.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDictionary::SolvePendingReferences() {
  NYX_TRACE(2, _START);
  const HRESULT rc = _resolver->solveAll();
  NYX_TRACE(2, _EXIT << getHResultLabel(rc));
  return rc;
}

HRESULT NyxDictionary::solveQueue(Queue queue) { return _resolver->solve(queue); }
