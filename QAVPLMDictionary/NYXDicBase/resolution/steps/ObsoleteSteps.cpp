// The references of older files that are no longer resolved, and the lines that track their use.

#include <array>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"

namespace ResolutionSteps {
namespace {

HRESULT reportObsoleteTag() { return NYX_ERROR("Oops, unexpected obsolete tag was found!"); }

// Reports a queue that is idle, at most once for each queue id. A call that returns at the first
// test leaves the flag alone, so a queue that has entries now can still be reported when it is
// empty later.
void trackIdleStep(const NyxDicStepRun& step) {
  static std::array<bool, kNyxDicQueueCount> wasReported{};
  if (!settings().trackObsoleteTag() || !step.queue().empty()) return;
  if (std::exchange(wasReported[static_cast<std::size_t>(step.queueId())], true)) return;
  NYX_ERROR("This method is most likely NOT useful anymore !");
}

}  // namespace

Verdict trackObsoleteTags(NyxDicStepRun& step) {
  // The error result is dropped, so only the message remains and the step goes on.
  if (settings().trackObsoleteTag() && !step.queue().empty()) reportObsoleteTag();
  return {};
}

Verdict trackObsoleteQueue(NyxDicStepRun& step) {
  trackIdleStep(step);
  return trackObsoleteTags(step);
}

Verdict countObsoleteTags(NyxDicStepRun& step) {
  trackIdleStep(step);
  if (settings().trackObsoleteTag() && !step.queue().empty()) {
    NYX_ERROR("Oops, unexpected obsolete tag was found " << static_cast<int>(step.queue().size()) << " times!");
  }
  return {};
}

Verdict SolvePendingRoleRef(NyxDicStepRun& step) {
  trackIdleStep(step);
  // A result either way, so the step ends here and no entry is walked.
  return step.queue().empty() ? S_OK : reportObsoleteTag();
}

Verdict SolvePendingUniqueRefs(NyxDicStepRun& step) {
  const bool isByName = step.dictionary().isSolveRefByName();
  if (isByName) NYX_TRACE(1, " by Name...");
  NYX_TRACE(1, " On s'en fout, des Unique !");

  if (!isByName) {
    trackObsoleteQueue(step);
  } else if (settings().trackObsoleteTag() || NYX_IS_TRACED(1)) {
    // By name, the message does not depend on the queue: it comes even when there are no entries.
    reportObsoleteTag();
  }
  // Worked out before the queue is emptied, since it reads the queue. Two entries give E_FAIL by
  // uuid but S_OK by name; either way they are dropped and cannot come up again.
  const HRESULT result = isByName || step.queue().empty() ? S_OK : E_FAIL;
  step.emptyQueue();
  return result;
}

Verdict SolvePendingAttributeUuids(NyxDicStepRun& step) {
  trackIdleStep(step);
  return step.queue().empty() ? S_OK : NYX_ERROR("Oops, member.AttributeUuids_xxx lists are unexpectedly NOT empty !");
}

HRESULT SolvePendingExtents(const Reference& reference) { return searchTarget(reference) ? S_OK : E_FAIL; }

HRESULT SolvePendingSimpleRef(const Reference& reference) {
  // A target that is found still gets refused, with a message; one that is missing gives E_FAIL
  // without one.
  return searchTarget(reference) ? refuseUsage(reference, "SimpleRef") : E_FAIL;
}

HRESULT SolvePendingSimpleName(const Reference& reference) {
  // A null name only earns a warning; the entry is done in both cases.
  if (reference.entry.name.IsNull()) {
    NYX_WARNING("Name is NULL ! SimpleName is needed for element " << reference.source.GetXNLSTag());
  }
  return S_OK;
}

}  // namespace ResolutionSteps
