/*
 * Walks the queue of one step, hands each waiting entry to the solver and retires it as the step's
 * `leaving` says. The `before` hook, the walk and the `after` hook run in turn; a verdict of the
 * first or a failure of the walk skips the rest. In a nested run, entries are marked applied and
 * journalled instead of erased, except under `AtOnce`, so that the resolver can set them waiting
 * again.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicStepRun.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

HRESULT NyxDicStepRun::run() {
  if (_step.before) {
    if (const std::optional<HRESULT> verdict = _step.before(*this)) return *verdict;
  }
  if (!_step.solve) return S_OK;

  HRESULT result = queue().walk(_step.direction, [this](const auto& entry, int at) { return visit(entry, at); });
  if (SUCCEEDED(result) && _step.after) result = _step.after(*this, result);
  if (SUCCEEDED(result) && _step.leaving == NyxDicResolutionStep::Leaving::Together) emptyQueue();
  return result;
}

NyxDicObj* NyxDicStepRun::faultyElement() const {
  if (_failedSource || !_step.queue) return _failedSource.get();
  // No solver failed, so a hook did: the blame goes to the first entry that still waits, or to
  // none.
  for (const NyxDicPendingEntry& entry : queue()) {
    if (!entry.applied) return entry.element;
  }
  return nullptr;
}

void NyxDicStepRun::emptyQueue() {
  if (!_isNested) return editQueue().clear();
  for (const NyxDicPendingEntry& entry : queue()) {
    // Entries applied earlier are left out, so that a failure here does not set waiting what an
    // outer resolution has applied.
    if (!entry.applied) journal(entry);
  }
}

NyxDicPendingQueue& NyxDicStepRun::editQueue() const { return _dictionary.pendingReferences()[queueId()]; }

HRESULT NyxDicStepRun::visit(const NyxDicPendingEntry& entry, int position) {
  // A nested resolution begun by an earlier solver may have applied this entry already.
  if (entry.applied) return S_OK;

  const HRESULT result = _step.solve({_dictionary, *entry.element, entry, position, *this});
  if (FAILED(result)) {
    _failedSource = QAVRef<NyxDicObj>::retain(entry.element);
    reportFailure(*entry.element);
  } else {
    retire(entry, result);
  }
  return result;
}

void NyxDicStepRun::retire(const NyxDicPendingEntry& entry, HRESULT result) {
  using enum NyxDicResolutionStep::Leaving;
  switch (_step.leaving) {
    // Marked even in the outermost run, so that a nested resolution begun by a later solver passes
    // over it.
    case Together: return _isNested ? journal(entry) : editQueue().markApplied(entry);
    case OneByOne:
      if (result == S_OK) _isNested ? journal(entry) : editQueue().erase(entry);
      return;
    case WithTheLoad:
      if (result == S_OK) journal(entry);
      return;
    // Not journalled, so a failed resolution does not bring the entry back to be computed a second
    // time.
    case AtOnce: return editQueue().erase(entry);
  }
}

void NyxDicStepRun::journal(const NyxDicPendingEntry& entry) {
  editQueue().markApplied(entry);
  _journal.push_back({&editQueue(), entry, QAVRef<NyxDicObj>::retain(entry.element)});
}

void NyxDicStepRun::reportFailure(const NyxDicObj& source) const {
  const auto& [before, naming, after] = _step.failure;
  if (!before) return;
  if (naming == NyxDicResolutionStep::FailureLine::Naming::Label) {
    NYX_ERROR(before << source.GetXNLSTag() << after);
  } else {
    NYX_ERROR(before << source << after);
  }
}
