// The operations that resolve the pending references.

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/ResolutionSteps.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTracer.h"

HRESULT NyxDictionary::SolvePendingReferences() {
  NYX_TRACE(2, _START);
  const HRESULT rc = _resolver->solveAll();
  NYX_TRACE(2, _EXIT << NyxDicTracer::lexicalCast(rc));
  return rc;
}

HRESULT NyxDictionary::solveQueue(Queue queue) { return _resolver->solve(queue); }

HRESULT NyxDictionary::SolvePendingRefBy_IdentifierUuids() {
  if (NyxDicEnvVarMgr::getInstance().trackObsoleteTag() || NYX_IS_TRACED(1)) {
    NYX_ERROR("Oops, unexpected obsolete tag was found!");
  }
  if (_SolveRefByName) return SolvePendingRefBy_IdentifierNames();
  const NyxDicResolutionStep step{.queue = Queue::IdentifierUuids,
                                  .solve = ResolutionSteps::SolvePendingRefBy_IdentifierUuids};
  return _resolver->run({&step, 1});
}

HRESULT NyxDictionary::SolvePendingRefBy_IdentifierNames() {
  const NyxDicResolutionStep step{.queue = Queue::IdentifierUuids,
                                  .solve = ResolutionSteps::SolvePendingRefBy_IdentifierNames};
  return _resolver->run({&step, 1});
}
