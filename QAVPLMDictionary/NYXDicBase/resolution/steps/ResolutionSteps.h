#pragma once

// The solvers and hooks that the rows of `resolutionOrder` are made of. A solver deals with one entry of the queue
// that it is named after, and may be called again for the same entry (see `NyxDicResolver`).

#include <optional>

#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicResolutionStep.h"

namespace ResolutionSteps {

using Reference = NyxDicReference;
/// What a `before` hook answers: a result ends the step.
using Verdict = std::optional<HRESULT>;

// HierarchySteps.cpp: what packages and classes stand on

HRESULT SolvePendingUseNames(const Reference& reference);
HRESULT SolvePendingUseScopes(const Reference& reference);
HRESULT SolvePendingSuperRef(const Reference& reference);
HRESULT SolvePendingSuperName(const Reference& reference);
HRESULT SolvePendingScopeRefs(const Reference& reference);
/// When packages are loaded one by one, a class finds its create-instance class when it is first asked for it.
Verdict deferWhenLoadingByPackage(NyxDicStepRun& step);
HRESULT SolvePendingCreateInstanceName(const Reference& reference);

// TargetsByUuid.cpp and TargetsByName.cpp

HRESULT SolvePendingTargetRef(const Reference& reference);
/// A target that is not registered yet is waited for in silence.
HRESULT SolvePendingTargetRefMask(const Reference& reference);
HRESULT SolvePendingTargetName(const Reference& reference);

// ValueSteps.cpp: help, default and reset values

HRESULT SolvePendingHelpRef(const Reference& reference);
HRESULT SolvePendingDefaultRef(const Reference& reference);
HRESULT SolvePendingDefault(const Reference& reference);
HRESULT SolvePendingDefaultValueRef(const Reference& reference);
HRESULT SolvePendingResetValueRef(const Reference& reference);

// ElementSteps.cpp: the element keeps its reference, and resolves it when asked

HRESULT solvePendingRefBy_TargetName(const Reference& reference);
HRESULT solvePendingRefBy_TargetRef(const Reference& reference);
HRESULT solvePendingRefBy_RoleName(const Reference& reference);
HRESULT solvePendingRefBy_RoleRef(const Reference& reference);
HRESULT solvePendingRefBy_DefaultValueName(const Reference& reference);
HRESULT solvePendingRefBy_DefaultValueRef(const Reference& reference);
HRESULT solvePendingRefBy_ClassName(const Reference& reference);
HRESULT solvePendingRefBy_AttributeNames(const Reference& reference);
HRESULT solvePendingRefBy_IdentifierNames(const Reference& reference);
HRESULT solvePendingRefBy_TargetNames(const Reference& reference);
/// Queues what the removals since the last resolution left without a target.
Verdict findLostLinks(NyxDicStepRun& run);
/// Never fails: an element that cannot take a match goes on waiting, and the load that brought it goes through.
HRESULT bindLostLinks(const Reference& reference);
/// The same, but leaves waiting what joins a list of the type that it names, for the end of the resolution.
HRESULT bindLostLinksFirst(const Reference& reference);
HRESULT solvePendingRefBy_SimpleName(const Reference& reference);
HRESULT solvePendingRefBy_href(const Reference& reference);
HRESULT solvePendingEnumFromRange(const Reference& reference);
Verdict solveBehaviourFiles(NyxDicStepRun& step);
HRESULT solvePendingReusedSimple(const Reference& reference);

// DisciplineSteps.cpp. A missing class only fails the discipline of a package that is being checked at build time.

HRESULT solvePendingRefBy_TypeNames(const Reference& reference);
HRESULT acceptWaitingDisciplines(NyxDicStepRun& step, HRESULT result);
Verdict announceOlderDisciplines(NyxDicStepRun& step);
HRESULT SolvePendingTypeNames(const Reference& reference);
HRESULT listWaitingDisciplines(NyxDicStepRun& step, HRESULT result);
/// The findings are check errors: they never fail a load.
HRESULT CheckDisciplineIntegrity(const Reference& reference);
HRESULT warnOfFaultyDisciplines(NyxDicStepRun& step, HRESULT result);

// CheckSteps.cpp: completing and checking

HRESULT ComputeSystemAttribute(const Reference& reference);
HRESULT CheckClassIntegrity(const Reference& reference);
HRESULT CheckRelationClassIntegrity(const Reference& reference);
/// In build-time mode, the names that entries give beside their uuids must be those of the elements.
HRESULT checkNames(NyxDicStepRun& step, HRESULT result);
HRESULT checkNameLists(NyxDicStepRun& step, HRESULT result);
HRESULT checkInverseOfNames(NyxDicStepRun& step, HRESULT result);
HRESULT failAfterSetback(NyxDicStepRun& step, HRESULT result);

// ObsoleteSteps.cpp: forms that older files use, which are dropped or refused

/// Under `NYXDIC_TrackObsoleteTag` these report a queue that has entries; the last two also report, once in the
/// process, that it has none. They change no result.
Verdict trackObsoleteTags(NyxDicStepRun& step);
Verdict trackObsoleteQueue(NyxDicStepRun& step);
Verdict countObsoleteTags(NyxDicStepRun& step);

Verdict SolvePendingRoleRef(NyxDicStepRun& step);
Verdict SolvePendingUniqueRefs(NyxDicStepRun& step);
Verdict SolvePendingAttributeUuids(NyxDicStepRun& step);
/// Sets nothing: the element only has to exist.
HRESULT SolvePendingExtents(const Reference& reference);
HRESULT SolvePendingSimpleRef(const Reference& reference);
HRESULT SolvePendingSimpleName(const Reference& reference);

// IdentifierSteps.cpp

HRESULT SolvePendingRefBy_IdentifierUuids(const Reference& reference);
HRESULT SolvePendingRefBy_IdentifierNames(const Reference& reference);

}  // namespace ResolutionSteps
