/*
 * Holds the entries that wait for the end of a load, one queue for each `NyxDicQueue` value, and
 * decides which of them a clean-up drops. One table, indexed by the enum's value, gives each queue
 * its label and its lifetime. `abandon`, `reset` and `clear` share one walk over that table, each
 * with its own longest lifetime still to be emptied, and `abandon` acts for the outermost load
 * only. A single element leaves through `forget`, whatever the lifetime of the queues that hold
 * it.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"

#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"

namespace {

/// How long the entries of a queue last when nothing resolves them.
enum class QueueLifetime { UntilFailedLoad, UntilReset, UntilFlush };

// One row of the table. `queue` repeats the row's index, which lets the compiler check the order
// of the rows.
struct QueueTraits {
  NyxDicQueue queue;
  const char* label;
  // A row that names no lifetime gets the shortest one, so all three clean-ups empty its queue.
  QueueLifetime lifetime = QueueLifetime::UntilFailedLoad;
};

constexpr std::array<QueueTraits, kNyxDicQueueCount> kQueueTraits{{
    {NyxDicQueue::TargetRef, "member.TargetRef"},
    {NyxDicQueue::InverseOfRef, "member.InverseOfRef"},
    {NyxDicQueue::UniqueRefs, "member.UniqueRefs"},
    {NyxDicQueue::ScopeRefs, "member.ScopeRefs"},
    {NyxDicQueue::SuperRef, "member.SuperRef"},
    {NyxDicQueue::SimpleRef, "member.SimpleRef"},
    {NyxDicQueue::IdentifierUuids, "member.IdentifierUuids"},
    {NyxDicQueue::AttributeUuids, "member.AttributeUuids"},
    {NyxDicQueue::HelpRef, "member.HelpRef"},
    {NyxDicQueue::DefaultRef, "member.DefaultRef"},
    {NyxDicQueue::ResetValueRef, "member.ResetValueRef"},
    {NyxDicQueue::DefaultValueRef, "member.DefaultValueRef"},
    {NyxDicQueue::RoleRef, "member.RoleRef"},
    {NyxDicQueue::ReusedSimple, "member.ReusedSimple", QueueLifetime::UntilFlush},
    {NyxDicQueue::Extents, "member.Extents"},
    {NyxDicQueue::CreateInstRef, "member.CreateInstRef"},
    {NyxDicQueue::UseNames, "member.UseNames"},
    {NyxDicQueue::UseScopes, "member.UseScopes"},
    {NyxDicQueue::Default, "member.Default"},
    {NyxDicQueue::TargetRefMask, "member.TargetRefMask", QueueLifetime::UntilFlush},
    {NyxDicQueue::TypeNames, "member.TypeNames.Obj", QueueLifetime::UntilReset},
    {NyxDicQueue::RefBy_SimpleName, "_pendingRefBy_SimpleName_ObjList"},
    {NyxDicQueue::RefBy_ClassName, "_pendingRefBy_ClassName_ObjList"},
    {NyxDicQueue::RefBy_AttributeNames, "_pendingRefBy_AttributeNames_ObjList"},
    {NyxDicQueue::RefBy_IdentifierNames, "_pendingRefBy_IdentifierNames_ObjList"},
    {NyxDicQueue::RefBy_TargetName, "_pendingRefBy_TargetName_ObjList"},
    {NyxDicQueue::RefBy_TargetRef, "_pendingRefBy_TargetRef_ObjList"},
    {NyxDicQueue::RefBy_RoleName, "_pendingRefBy_RoleName_ObjList"},
    {NyxDicQueue::RefBy_RoleRef, "_pendingRefBy_RoleRef_ObjList"},
    {NyxDicQueue::RefBy_TypeNames, "_pendingRefBy_TypeNames_ObjList", QueueLifetime::UntilReset},
    {NyxDicQueue::RefBy_TargetNames, "_pendingRefBy_TargetNames_ObjList", QueueLifetime::UntilFlush},
    {NyxDicQueue::RefBy_href, "_pendingRefBy_href_ObjList"},
    {NyxDicQueue::RefBy_DefaultValueName, "_pendingRefBy_DefaultValueName_ObjList", QueueLifetime::UntilFlush},
    {NyxDicQueue::RefBy_DefaultValueRef, "_pendingRefBy_DefaultValueRef_ObjList", QueueLifetime::UntilFlush},
    {NyxDicQueue::EnumFromRange, "_pendingEnumFromRange_ObjList", QueueLifetime::UntilFlush},
    {NyxDicQueue::LostLinks, "_pendingLostLinks_ObjList", QueueLifetime::UntilFlush},
    {NyxDicQueue::AddSystemAttribute, "member.AddSystemAttribute"},
    {NyxDicQueue::CheckClass, "member.CheckClass"},
    {NyxDicQueue::CheckRelationClass, "member.CheckRelationClass"},
    {NyxDicQueue::CheckDiscipline, "member.CheckDiscipline"},
}};

constexpr bool queueTraitsAreInOrder() {
  for (std::size_t i = 0; i < kQueueTraits.size(); ++i) {
    // With the rows of `SuperRef` (4) and `SimpleRef` (5) swapped, `i` = 4 meets 5 and the check
    // fails. A row left out at the end fails too: its slot is value-initialised, so its queue
    // reads as 0, which is `TargetRef`.
    if (static_cast<std::size_t>(kQueueTraits[i].queue) != i) return false;
  }
  return true;
}
static_assert(queueTraitsAreInOrder());

// Relies on the enumerators of `QueueLifetime` running from the shortest to the longest, since
// `<=` compares their values. `UntilReset` thus empties `SuperRef` and `TypeNames` but leaves
// `LostLinks`.
void clearQueuesUpTo(NyxDicPendingReferences& pending, QueueLifetime longest) {
  for (const QueueTraits& traits : kQueueTraits) {
    if (traits.lifetime <= longest) pending[traits.queue].clear();
  }
}

}  // namespace

void NyxDicPendingReferences::LoadScope::abandon() {
  // The scope counts itself, so this has to be called while it is alive: the count is 1 for a lone
  // load and 2 for a load inside another.
  if (isOutermost()) clearQueuesUpTo(_pending, QueueLifetime::UntilFailedLoad);
}

const char* NyxDicPendingReferences::labelOf(NyxDicQueue queue) {
  return kQueueTraits[static_cast<std::size_t>(queue)].label;
}

HRESULT NyxDicPendingReferences::addMaskTarget(NyxDicObj& mask, QAVBaseUnknown* usingAttributeMask,
                                               const QAVUnicodeString& uuid) {
  if (!usingAttributeMask) return E_FAIL;
  NyxDicPendingEntry entry;
  entry.element = &mask;
  // A text that is no uuid is reported here, once, and waits as the null uuid.
  entry.uuid = mq::uuid_util::wrap(uuid).ComputeHexaDCE();
  // The using-attribute mask is what makes an entry distinct, so one `mask` may wait with several
  // of them.
  return (*this)[NyxDicQueue::TargetRefMask].appendDistinct(std::move(entry), usingAttributeMask) ? S_OK : E_FAIL;
}

void NyxDicPendingReferences::forget(const NyxDicObj& element) {
  // An element can wait in several queues at once, so the walk does not stop at the first one that
  // held it.
  for (NyxDicPendingQueue& queue : _queues) {
    if (!queue.empty()) queue.remove(element);
  }
}

void NyxDicPendingReferences::reset() { clearQueuesUpTo(*this, QueueLifetime::UntilReset); }

// Drops even what `reset` spares: `UntilFlush` is the longest lifetime, so no queue keeps an
// entry.
void NyxDicPendingReferences::clear() { clearQueuesUpTo(*this, QueueLifetime::UntilFlush); }
