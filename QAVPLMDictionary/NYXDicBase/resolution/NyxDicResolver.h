#pragma once

#include <span>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicQueue.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicLink.h"
#include "platform/component/HRESULT.h"

class NyxDicObj;
class NyxDictionary;
struct NyxDicResolutionStep;

/// Ends a load: binds the references that wait in the dictionary's queues, and checks the new elements. The steps and
/// their order are the table of `ResolutionOrder.cpp`; the walk that they share is `NyxDicStepRun`.
///
/// A step may look a name up, the lookup may load a package, and that load ends with a resolution of its own, over the
/// same queues. Such a nested resolution passes over what is applied already and applies all the rest, the entry under
/// way included, because the new package may build on any of it. If it fails, its packages are about to go, and with
/// them whatever was bound to them: so all that it applied waits again, for the resolution around it.
class NyxDicResolver {
 public:
  explicit NyxDicResolver(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// Runs every step. Gives the first failure, after which no step runs, or else the result of the last one.
  HRESULT solveAll();
  /// Runs the step of one queue.
  HRESULT solve(NyxDicQueue queue);
  /// The same for steps of the caller's choice, of which those of the other mode are passed over.
  HRESULT run(std::span<const NyxDicResolutionStep> steps);

  /// Whether the nested resolution under way is going to fail: one inside it has failed on a fault that is still there.
  /// Each load that it began would fail likewise and put its entries back, at a cost exponential in the packages.
  bool isBoundToFail() const { return _faultyElement || _isBehaviourFaulty; }

 private:
  void noteObstacle(NyxDicObj* faultyElement);
  void forgetObstacle();

  NyxDictionary& _dictionary;
  int _depth = 0;  ///< The resolutions under way.
  /// What a nested resolution has failed on. An element goes with its package; the behaviour files stay.
  NyxDicLink<NyxDicObj> _faultyElement;
  bool _isBehaviourFaulty = false;
};
