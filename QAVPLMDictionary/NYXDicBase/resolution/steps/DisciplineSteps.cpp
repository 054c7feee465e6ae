// Disciplines: finding their classes, which a later load may bring, and checking them.

#include <vector>

#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/steps/StepTools.h"

namespace ResolutionSteps {
namespace {

// Both conditions must hold: the dictionary is in build-time mode and the source's package is one
// to be checked. Outside build time the package is not even looked up. Both TypeNames solvers ask
// this to tell an error from a wait.
bool mayNotWait(const Reference& reference) {
  return reference.dictionary.isBuildTime() &&
         reference.dictionary.isPackageToBeChecked(QAVUnicodeString(reference.source.get_PackageName()));
}

}  // namespace

HRESULT solvePendingRefBy_TypeNames(const Reference& reference) {
  const NyxDicObj& source = reference.source;
  auto* const discipline = sourceAs<NyxDicDiscipline>(reference, WEMDicDISCIPLINE);
  if (!discipline) {
    return NYX_ERROR("Unexpected usage of 'TypeNames' attribute for element '" << source.GetXNLSTag() << "'");
  }
  // Only S_OK counts as solved; S_FALSE, though a success code, falls through to the waiting
  // branch.
  if (discipline->solveTypeNames() == S_OK) return S_OK;

  // The missing name is only logged. The decision below is still taken, with an empty package
  // name.
  if (reference.dictionary.isBuildTime() && source.get_PackageName().empty()) {
    NYX_ERROR("Ooops ! PackageName is undefined for object " << source.getTypeAndName());
  }
  if (mayNotWait(reference)) return NYX_ERROR("Could not solve pending references for '" << source.GetXNLSTag() << "'");
  return S_FALSE;
}

// Outside build time even a failed result becomes S_OK, so unsolved disciplines do not stop a load
// there.
HRESULT acceptWaitingDisciplines(NyxDicStepRun& step, HRESULT result) {
  return step.dictionary().isBuildTime() ? result : S_OK;
}

Verdict announceOlderDisciplines(NyxDicStepRun& step) {
  // An empty queue ends the step with S_OK; otherwise the empty verdict lets the step go on after
  // the trace.
  if (step.queue().empty()) return S_OK;
  NYX_TRACE(0, "*** UNEXPECTED USAGE OF OBSOLETE METHOD ***");
  return {};
}

HRESULT SolvePendingTypeNames(const Reference& reference) {
  const NyxDicObj& source = reference.source;
  auto* const discipline = sourceAs<NyxDicDiscipline>(reference, WEMDicDISCIPLINE);
  if (!discipline) {
    NYX_ERROR("Removing invalid object in member.TypeNames.Obj list: " << source.GetXNLSTag());
    // S_OK although nothing was solved: an object of the wrong kind could never be, so it must not
    // count as waiting.
    return S_OK;
  }
  if (discipline->solvePendingReferences() == S_OK) return S_OK;

  NYX_WARNING(" keeping " << source.GetXNLSTag() << " in member.TypeNames.Obj for future solvePendingReferences");
  if (mayNotWait(reference)) {
    NYX_ERROR("Could not solve pending references for " << source.GetXNLSTag());
    // The setback is noted on the step while the entry itself still answers S_FALSE, as a waiting
    // one does.
    reference.step.noteSetback();
  }
  return S_FALSE;
}

// The walk's own result is ignored and worked out again from the entries. With three entries of
// which one is applied, two are listed and S_FALSE is handed to failAfterSetback; with all applied
// it is S_OK.
HRESULT listWaitingDisciplines(NyxDicStepRun& step, HRESULT) {
  std::vector<const NyxDicObj*> waiting;
  for (const NyxDicPendingEntry& entry : step.queue()) {
    if (!entry.applied) waiting.push_back(entry.element);
  }
  NYX_TRACE(0, "<<< " << static_cast<int>(waiting.size()) << " Disciplines still need to be Solved !");
  for (const NyxDicObj* discipline : waiting) NYX_TRACE(0, discipline->GetXNLSTag());
  return failAfterSetback(step, waiting.empty() ? S_OK : S_FALSE);
}

HRESULT CheckDisciplineIntegrity(const Reference& reference) {
  auto* const discipline = sourceAs<NyxDicDiscipline>(reference, WEMDicDISCIPLINE);
  if (!discipline) return NYX_ERROR("Unexpected object '" << reference.source.GetXNLSTag() << "'");
  // A failed check is kept only as a setback, which warnOfFaultyDisciplines turns into one warning
  // for the whole step.
  if (FAILED(discipline->CheckIntegrity())) reference.step.noteSetback();
  return S_OK;
}

HRESULT warnOfFaultyDisciplines(NyxDicStepRun& step, HRESULT result) {
  if (step.hadSetback()) NYX_WARNING(" At least one Discipline integrity error was encountered");
  return result;
}

}  // namespace ResolutionSteps
