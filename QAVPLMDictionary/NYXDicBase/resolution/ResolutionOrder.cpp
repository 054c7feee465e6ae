#include "QAVPLMDictionary/NYXDicBase/resolution/ResolutionOrder.h"

#include "QAVPLMDictionary/NYXDicBase/resolution/steps/ResolutionSteps.h"

std::span<const NyxDicResolutionStep> resolutionOrder() {
  using namespace ResolutionSteps;
  using Queue = NyxDicQueue;
  using enum NyxDicPendingQueue::Direction;
  using enum NyxDicResolutionStep::FailureLine::Naming;
  using enum NyxDicResolutionStep::Leaving;
  using enum NyxDicResolutionStep::Mode;

  static constexpr NyxDicResolutionStep kOrder[] = {
      // Packages, then the hierarchy. The system attributes of a class depend on its super, and are made only once.
      {.queue = Queue::UseNames, .solve = SolvePendingUseNames},
      {.queue = Queue::UseScopes,
       .solve = SolvePendingUseScopes,
       .failure = {"Could not solve UseScopes attribute for ", Description}},
      {.queue = Queue::SuperRef, .mode = ByUuid, .solve = SolvePendingSuperRef, .after = checkNames},
      {.queue = Queue::SuperRef,
       .mode = ByName,
       .solve = SolvePendingSuperName,
       .failure = {"Could not solve SuperName attribute for element "}},
      {.queue = Queue::ScopeRefs, .solve = SolvePendingScopeRefs, .after = checkNameLists},
      // What a removal took from the packages that stayed, before anything is computed from it.
      {.queue = Queue::LostLinks, .before = findLostLinks, .solve = bindLostLinksFirst, .leaving = WithTheLoad},
      {.queue = Queue::AddSystemAttribute, .solve = ComputeSystemAttribute, .leaving = AtOnce},

      // Types and targets, before the values that are checked against them.
      {.queue = Queue::RefBy_TargetName, .solve = solvePendingRefBy_TargetName},
      {.queue = Queue::RefBy_TargetRef, .before = countObsoleteTags, .solve = solvePendingRefBy_TargetRef},
      {.queue = Queue::TargetRef,
       .mode = ByUuid,
       .solve = SolvePendingTargetRef,
       .direction = Backward,
       .leaving = OneByOne,
       .after = checkNames},
      {.queue = Queue::TargetRef, .mode = ByName, .solve = SolvePendingTargetName},
      {.queue = Queue::TargetRefMask,
       .mode = ByUuid,
       .solve = SolvePendingTargetRefMask,
       .leaving = WithTheLoad,
       .after = failAfterSetback},

      // Roles of paths, and two forms that are no longer taken.
      {.queue = Queue::RefBy_RoleName, .solve = solvePendingRefBy_RoleName},
      {.queue = Queue::RefBy_RoleRef, .before = trackObsoleteQueue, .solve = solvePendingRefBy_RoleRef},
      {.queue = Queue::RoleRef, .before = SolvePendingRoleRef},
      {.queue = Queue::UniqueRefs, .before = SolvePendingUniqueRefs},

      // Help, default and reset values.
      {.queue = Queue::HelpRef,
       .before = trackObsoleteQueue,
       .solve = SolvePendingHelpRef,
       .failure = {"Could not solve HelpRef attribute for ", Description},
       .after = checkNames},
      {.queue = Queue::DefaultRef,
       .before = trackObsoleteQueue,
       .solve = SolvePendingDefaultRef,
       .failure = {"Could not solve DefaultRef attribute for ", Description},
       .after = checkNames},
      {.queue = Queue::Default,
       .solve = SolvePendingDefault,
       .failure = {"Could not solve Default attribute for ", Description}},
      {.queue = Queue::Extents,
       .solve = SolvePendingExtents,
       .failure = {"Could not solve Extents attribute for ", Description}},
      {.queue = Queue::DefaultValueRef,
       .before = trackObsoleteQueue,
       .solve = SolvePendingDefaultValueRef,
       .failure = {"Failed to process 'DefaultValueRef' for '", Label, "'"},
       .after = checkNames},
      {.queue = Queue::RefBy_DefaultValueName, .solve = solvePendingRefBy_DefaultValueName},
      {.queue = Queue::RefBy_DefaultValueRef, .before = trackObsoleteTags, .solve = solvePendingRefBy_DefaultValueRef},
      {.queue = Queue::ResetValueRef,
       .before = trackObsoleteQueue,
       .solve = SolvePendingResetValueRef,
       .failure = {"Could not solve ResetValueRef attribute for ", Description},
       .after = checkNames},
      {.queue = Queue::SimpleRef,
       .mode = ByUuid,
       .solve = SolvePendingSimpleRef,
       .failure = {"Could not solve SimpleRef attribute for ", Description},
       .after = checkInverseOfNames},
      {.queue = Queue::SimpleRef, .mode = ByName, .solve = SolvePendingSimpleName},

      // What names classes and their attributes. A discipline may wait for its class over many loads.
      {.queue = Queue::RefBy_TypeNames,
       .solve = solvePendingRefBy_TypeNames,
       .direction = Backward,
       .leaving = WithTheLoad,
       .after = acceptWaitingDisciplines},
      {.queue = Queue::TypeNames,
       .before = announceOlderDisciplines,
       .solve = SolvePendingTypeNames,
       .direction = Backward,
       .leaving = WithTheLoad,
       .after = listWaitingDisciplines},
      {.queue = Queue::CreateInstRef,
       .before = deferWhenLoadingByPackage,
       .solve = SolvePendingCreateInstanceName,
       .failure = {"Could not solve 'CreateInstName' attribute for element '", Label, "'"}},
      {.queue = Queue::RefBy_ClassName, .solve = solvePendingRefBy_ClassName},
      {.queue = Queue::RefBy_AttributeNames, .solve = solvePendingRefBy_AttributeNames},
      {.queue = Queue::RefBy_IdentifierNames, .solve = solvePendingRefBy_IdentifierNames},
      {.queue = Queue::RefBy_TargetNames, .solve = solvePendingRefBy_TargetNames},
      {.queue = Queue::RefBy_SimpleName, .solve = solvePendingRefBy_SimpleName},

      // Integrity, now that the types have all their references.
      {.queue = Queue::CheckClass, .solve = CheckClassIntegrity},
      {.queue = Queue::CheckRelationClass, .solve = CheckRelationClassIntegrity},
      {.queue = Queue::CheckDiscipline, .solve = CheckDisciplineIntegrity, .after = warnOfFaultyDisciplines},
      {.queue = Queue::AttributeUuids, .before = SolvePendingAttributeUuids},

      // Behaviour, and what attributes take from other packages.
      {.queue = Queue::RefBy_href,
       .solve = solvePendingRefBy_href,
       .direction = Backward,
       .leaving = OneByOne,
       .after = failAfterSetback},
      {.queue = Queue::EnumFromRange,
       .solve = solvePendingEnumFromRange,
       .failure = {"solvePendingEnumFromRange failed for '", Label, "'"}},
      {.before = solveBehaviourFiles},
      {.queue = Queue::ReusedSimple, .solve = solvePendingReusedSimple},
      // The keys, operations and masks that a removal took from their types, behind those that the load listed there;
      // and what is found through a target that the load has bound, as the relationship that one overloads.
      {.queue = Queue::LostLinks, .solve = bindLostLinks, .leaving = WithTheLoad},
  };
  return kOrder;
}
