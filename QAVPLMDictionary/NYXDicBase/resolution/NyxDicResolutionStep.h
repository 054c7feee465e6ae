#pragma once

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingQueue.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicQueue.h"

class NyxDicStepRun;
class NyxDictionary;

/// One entry of a queue, as the solver of a step receives it.
struct NyxDicReference {
  NyxDictionary& dictionary;
  NyxDicObj& source;  ///< The element that makes the reference.
  const NyxDicPendingEntry& entry;
  int position;  ///< In the queue, from 1; messages quote it.
  NyxDicStepRun& step;
};

/// One step of the resolution: a queue, what to do with each of its entries, and how its walk differs from the usual
/// one. A walk always ends at the first solver that fails.
struct NyxDicResolutionStep {
  /// Whether the dictionary has to resolve by uuid, or by name, for the step to run.
  enum class Mode { Any, ByUuid, ByName };

  /// When entries leave the queue.
  enum class Leaving {
    /// Once the whole step has succeeded.
    Together,
    /// Each when its solver answers `S_OK`. `S_FALSE` keeps it for a later resolution.
    OneByOne,
    /// The same, but only if the whole resolution succeeds: the source may be of an earlier load, and has to go on
    /// waiting when the load that brought its target is undone.
    WithTheLoad,
    /// Each when its solver succeeds, and for good even in a nested resolution that fails.
    AtOnce,
  };

  /// The error line that follows those of a solver that failed: the source between two texts.
  struct FailureLine {
    enum class Naming { Label, Description };

    const char* before = nullptr;
    Naming naming = Naming::Label;
    const char* after = "";
  };

  bool appliesTo(const NyxDictionary& dictionary) const;

  std::optional<NyxDicQueue> queue = {};
  Mode mode = Mode::Any;
  /// Runs first. A result ends the step, and leaves the queue as it is.
  std::optional<HRESULT> (*before)(NyxDicStepRun&) = nullptr;
  /// Null for a step that walks nothing.
  HRESULT (*solve)(const NyxDicReference&) = nullptr;
  NyxDicPendingQueue::Direction direction = NyxDicPendingQueue::Direction::Forward;
  Leaving leaving = Leaving::Together;
  FailureLine failure = {};
  /// Turns the result of a walk that did not fail into that of the step, before the entries leave together.
  HRESULT (*after)(NyxDicStepRun&, HRESULT) = nullptr;
};
