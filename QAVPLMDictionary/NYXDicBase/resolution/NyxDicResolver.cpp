#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolver.h"

#include <algorithm>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicStepRun.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/ResolutionOrder.h"

HRESULT NyxDicResolver::solveAll() { return run(resolutionOrder()); }

HRESULT NyxDicResolver::solve(NyxDicQueue queue) {
  const auto order = resolutionOrder();
  const auto isOfQueue = [queue](const NyxDicResolutionStep& step) { return step.queue == queue; };
  const auto first = std::find_if(order.begin(), order.end(), isOfQueue);
  return run({first, std::find_if_not(first, order.end(), isOfQueue)});
}

HRESULT NyxDicResolver::run(std::span<const NyxDicResolutionStep> steps) {
  const bool isNested = std::exchange(_isRunning, true);
  NyxDicStepRun::Journal journal;

  HRESULT result = S_OK;
  for (const NyxDicResolutionStep& step : steps) {
    if (!step.appliesTo(_dictionary)) continue;
    result = NyxDicStepRun(_dictionary, step, journal, isNested).run();
    if (FAILED(result)) break;
  }

  for (const auto& [queue, entry, keptAlive] : journal) {
    if (SUCCEEDED(result)) {
      queue->erase(entry);
    } else {
      queue->markWaiting(entry);
    }
  }
  _isRunning = isNested;
  return result;
}
