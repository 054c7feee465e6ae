/*
 * Runs the steps of a resolution in order up to the first failure, then settles the entries in the
 * journal that those steps share. On success these are erased from their queues, on failure they
 * are set waiting again. `_depth` tells a nested run from the outermost one.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"

#include <algorithm>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicStepRun.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/ResolutionOrder.h"

HRESULT NyxDicResolver::solveAll() { return run(resolutionOrder()); }

HRESULT NyxDicResolver::solve(NyxDicQueue queue) {
  const auto order = resolutionOrder();
  const auto isOfQueue = [queue](const NyxDicResolutionStep& step) { return step.queue == queue; };
  const auto first = std::find_if(order.begin(), order.end(), isOfQueue);
  // Takes the first unbroken group of steps: both modes of `SuperRef`, but only the earlier of the
  // two places of `LostLinks`. A queue without a step gives an empty span, and so `S_OK`.
  return run({first, std::find_if_not(first, order.end(), isOfQueue)});
}

HRESULT NyxDicResolver::run(std::span<const NyxDicResolutionStep> steps) {
  const bool isNested = ++_depth > 1;
  NyxDicStepRun::Journal journal;

  HRESULT result = S_OK;
  for (const NyxDicResolutionStep& step : steps) {
    if (!step.appliesTo(_dictionary)) continue;
    NyxDicStepRun stepRun(_dictionary, step, journal, isNested);
    result = stepRun.run();
    if (SUCCEEDED(result)) continue;
    noteObstacle(stepRun.faultyElement());
    break;
  }

  for (const auto& [queue, entry, keptAlive] : journal) {
    if (SUCCEEDED(result)) {
      queue->erase(entry);
    } else {
      queue->markWaiting(entry);
    }
  }
  // The outermost resolution tries every load afresh, so that its outcome never rests on a forecast.
  if (--_depth <= 1) forgetObstacle();
  return result;
}

void NyxDicResolver::noteObstacle(NyxDicObj* faultyElement) {
  if (isBoundToFail()) return;  // Later failures follow from the first.
  _faultyElement = faultyElement;
  // Without an element to blame, the fault is put down to the behaviour files.
  _isBehaviourFaulty = !faultyElement;
}

void NyxDicResolver::forgetObstacle() {
  _faultyElement.reset();
  _isBehaviourFaulty = false;
}
