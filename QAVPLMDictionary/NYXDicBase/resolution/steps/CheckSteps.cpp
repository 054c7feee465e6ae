// Completing and checking the new types, and checking names against uuids.

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"

namespace ResolutionSteps {
namespace {

HRESULT refuseObject(const Reference& reference) { return NYX_ERROR("Unexpected object: " << reference.source); }

HRESULT checkAtBuildTime(NyxDictionary& dictionary, decltype(CheckRefNameIntegrity) check, NyxDicQueue queue,
                         HRESULT result) {
  // Outside build time the check is not even run. A failed check overrides the walk's result;
  // otherwise that result passes through unchanged, `S_FALSE` included.
  return dictionary.isBuildTime() && FAILED(check(dictionary, queue)) ? E_FAIL : result;
}

}  // namespace

HRESULT ComputeSystemAttribute(const Reference& reference) {
  auto* const type = nyx_element_cast<NyxDicClassOrExtension>(&reference.source);
  return type ? type->ComputeSystemAttribute() : refuseObject(reference);
}

// Tries in turn the two kinds of element that may wait here, and refuses a source of neither kind.
HRESULT CheckClassIntegrity(const Reference& reference) {
  if (auto* checked = sourceAs<NyxDicClass>(reference, WEMDicCLASS)) return checked->CheckIntegrity();
  if (auto* checked = sourceAs<NyxDicExtension>(reference, WEMDicEXTENSION)) return checked->checkIntegrity();
  return refuseObject(reference);
}

/// A relation class has nothing of its own to check: its attributes have none, and its sub clauses take no part.
HRESULT CheckRelationClassIntegrity(const Reference& reference) {
  return sourceAs<NyxDicRelationClass>(reference, WEMDicRELATIONCLASS) ? S_OK : refuseObject(reference);
}

HRESULT checkNames(NyxDicStepRun& step, HRESULT result) {
  // `queueId` reads the step's optional queue, so this hook fits only steps that name one. It runs
  // before `emptyQueue`, while a queue whose entries leave together still holds them.
  return checkAtBuildTime(step.dictionary(), CheckRefNameIntegrity, step.queueId(), result);
}

HRESULT checkNameLists(NyxDicStepRun& step, HRESULT result) {
  return checkAtBuildTime(step.dictionary(), CheckRefsNamesIntegrity, step.queueId(), result);
}

HRESULT checkInverseOfNames(NyxDicStepRun& step, HRESULT result) {
  // Checks another queue than the one just walked: the `SimpleRef` step carries this hook, and no
  // step of the order has `InverseOfRef` as its queue.
  return checkAtBuildTime(step.dictionary(), CheckRefNameIntegrity, NyxDicQueue::InverseOfRef, result);
}

// Lets a solver note a setback and still answer success, so that the walk reaches the other
// entries before the step fails.
HRESULT failAfterSetback(NyxDicStepRun& step, HRESULT result) { return step.hadSetback() ? E_FAIL : result; }

}  // namespace ResolutionSteps
