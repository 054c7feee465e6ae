// The operations that queue references for the end of a load.

#include <algorithm>
#include <span>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/masks/NyxDicUsingAttributeMaskExt.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicInterfaces.h"

namespace {

/// An XML attribute that gives a reference, and the queue in which that waits.
struct ReferenceTag {
  std::string_view tag;
  NyxDicQueue queue;
  bool isReportedWhenTraced = false;
};

constexpr ReferenceTag kUuidTags[] = {
    {"TargetRef", NyxDicQueue::TargetRef},
    {"InverseOfRef", NyxDicQueue::InverseOfRef},
    {"UniqueRefs", NyxDicQueue::UniqueRefs},
    {"ScopeRefs", NyxDicQueue::ScopeRefs},
    {"SuperRef", NyxDicQueue::SuperRef},
    {"HelpRef", NyxDicQueue::HelpRef},
    {"DefaultRef", NyxDicQueue::DefaultRef},
    {"IdentifierUuids", NyxDicQueue::IdentifierUuids},
    {"AttributeUuids", NyxDicQueue::AttributeUuids},
    {"Extents", NyxDicQueue::Extents},
    {"DefaultValueRef", NyxDicQueue::DefaultValueRef, true},
    {"ResetValueRef", NyxDicQueue::ResetValueRef},
    {"RoleRef", NyxDicQueue::RoleRef},
    {"SimpleRef", NyxDicQueue::SimpleRef, true},
};

constexpr ReferenceTag kNameTags[] = {
    {"TargetName", NyxDicQueue::TargetRef},
    {"InverseOfName", NyxDicQueue::InverseOfRef, true},
    {"UniqueNames", NyxDicQueue::UniqueRefs},
    {"ScopeNames", NyxDicQueue::ScopeRefs},
    {"SuperName", NyxDicQueue::SuperRef},
    {"HelpName", NyxDicQueue::HelpRef},
    {"DefaultName", NyxDicQueue::DefaultRef},
    {"IdentifierNames", NyxDicQueue::IdentifierUuids},
    {"AttributeNames", NyxDicQueue::AttributeUuids},
    {"DefaultValueName", NyxDicQueue::DefaultValueRef},
    {"ResetValueName", NyxDicQueue::ResetValueRef},
    {"RoleName", NyxDicQueue::RoleRef},
    {"SimpleName", NyxDicQueue::SimpleRef},
};

const ReferenceTag* findReferenceTag(std::span<const ReferenceTag> table, std::string_view tag) {
  const auto row = std::ranges::find(table, tag, &ReferenceTag::tag);
  return row == table.end() ? nullptr : &*row;
}

bool tracksObsoleteTags() { return NyxDicEnvVarMgr::getInstance().trackObsoleteTag(); }

/// An obsolete reference is queued all the same.
void reportObsoleteReference() {
  if (tracksObsoleteTags() || NYX_IS_TRACED(1)) NYX_ERROR("Oops, unexpected obsolete tag was found!");
}

HRESULT refuseReferenceTag(std::string_view tag) { return NYX_ERROR("Unable to process " << tag << " attribute"); }

HRESULT pushPendingName(NyxDicPendingQueue& queue, NyxDicObj* element, std::string_view name) {
  if (!element) return E_FAIL;
  queue.pushName(*element, name);
  return S_OK;
}

NyxDicPendingEntry entryByName(NyxDicObj& element, const QAVUnicodeString& name) {
  NyxDicPendingEntry entry;
  entry.element = &element;
  entry.name = name;
  return entry;
}

HRESULT appendPendingName(NyxDicPendingQueue& queue, NyxDicObj* element, const QAVUnicodeString& name) {
  if (!element) return E_FAIL;
  queue.append(entryByName(*element, name));
  return S_OK;
}

HRESULT appendDistinctPendingName(NyxDicPendingQueue& queue, NyxDicObj* element, const QAVUnicodeString& name) {
  if (!element) return E_FAIL;
  queue.appendDistinct(entryByName(*element, name));
  return S_OK;
}

HRESULT removePendingName(NyxDicPendingQueue& queue, const NyxDicObj* element, const QAVUnicodeString& name) {
  if (!element) return E_FAIL;
  const auto* entry = queue.findOf(*element, [&](const NyxDicPendingEntry& queued) { return queued.name == name; });
  if (!entry) return S_FALSE;
  queue.erase(*entry);
  return S_OK;
}

/// The element behind an interface, unless it has been removed: nothing would take it out of a queue again.
NyxDicObj* liveElementOf(const QAVBaseUnknown* object) {
  NyxDicObj* element = mq::nyx_safe_cast(WEMDicUNDEF, object);
  return element && !element->isNull() ? element : nullptr;
}

}  // namespace

HRESULT NyxDictionary::ResetPendingReferences() {
  _pending->reset();
  return S_OK;
}

// By XML attribute

HRESULT NyxDictionary::AddPendingReference(const QAVUnicodeString& tag, WEMIDicElement* element,
                                           const QAVUnicodeString& uuid) {
  if (const auto* entry = NyxDicUsingAttributeMaskExt::from(element); entry && tag == "TargetRef") {
    return entry->mask() && !entry->IsNull() ? _pending->addMaskTarget(*entry->mask(), element, uuid) : E_FAIL;
  }
  NyxDicObj* source = liveElementOf(element);
  return source ? addPendingReference(tag, *source, uuid) : E_FAIL;
}

HRESULT NyxDictionary::addPendingReference(std::string_view tag, NyxDicObj& element, const QAVUnicodeString& uuid) {
  if (tag == "Default") return appendPendingName((*_pending)[Queue::Default], &element, uuid);
  if (tracksObsoleteTags()) {
    NYX_ERROR("Oops, unexpected obsolete '" << tag << "' tag was found for obj='" << element.GetXNLSTag() << "'");
  }

  const ReferenceTag* row = findReferenceTag(kUuidTags, tag);
  if (!row) return NYX_ERROR("Unable to process '" << tag << "' tag");
  if (row->isReportedWhenTraced) reportObsoleteReference();
  (*_pending)[row->queue].pushUuid(element, uuid);
  return S_OK;
}

HRESULT NyxDictionary::AddPendingXxxName(const QAVUnicodeString& tag, WEMIDicElement* element,
                                         const QAVUnicodeString& name) {
  NyxDicObj* source = liveElementOf(element);
  return source ? addPendingXxxName(tag, *source, name) : E_FAIL;
}

HRESULT NyxDictionary::addPendingXxxName(std::string_view tag, NyxDicObj& element, std::string_view name) {
  const ReferenceTag* row = findReferenceTag(kNameTags, tag);
  if (!row) return refuseReferenceTag(tag);
  if (row->isReportedWhenTraced) reportObsoleteReference();
  return pushPendingName((*_pending)[row->queue], &element, name);
}

HRESULT NyxDictionary::AddPendingReference(const QAVUnicodeString& tag, WEMIDicPackage* package,
                                           const QAVUnicodeString& name) {
  if (tag == "UseNames") return AddPendingUseNames(package, name);
  if (tag != "UseScopes") return refuseReferenceTag(tag);
  reportObsoleteReference();
  return appendDistinctPendingName((*_pending)[Queue::UseScopes], liveElementOf(package), name);
}

HRESULT NyxDictionary::AddPendingReferenceByName(const QAVUnicodeString& tag, WEMIDicDiscipline* discipline,
                                                 const QAVUnicodeString&) {
  if (tag != "TypeNames") return refuseReferenceTag(tag);
  NyxDicObj* source = liveElementOf(discipline);
  if (!source) return NYX_ERROR("(NyxDicObj*) iDicElement->GetImpl() failed");
  // The discipline keeps its type names itself.
  (*_pending)[Queue::TypeNames].add(*source);
  return S_OK;
}

// With the text of the reference

HRESULT NyxDictionary::addPendingTargetName(NyxDicObj* element, std::string_view name) {
  return pushPendingName((*_pending)[Queue::TargetRef], element, name);
}

HRESULT NyxDictionary::addPendingTargetRef(NyxDicObj* element, const QAVUnicodeString& uuid) {
  reportObsoleteReference();
  if (!element) return E_FAIL;
  (*_pending)[Queue::TargetRef].pushUuid(*element, uuid);
  return S_OK;
}

HRESULT NyxDictionary::addPendingSuperName(NyxDicObj* element, std::string_view name) {
  return pushPendingName((*_pending)[Queue::SuperRef], element, name);
}

HRESULT NyxDictionary::addPendingScopeNames(NyxDicObj* element, std::string_view names) {
  return pushPendingName((*_pending)[Queue::ScopeRefs], element, names);
}

HRESULT NyxDictionary::addPendingReusedSimple(NyxDicObj* element, const QAVUnicodeString& name) {
  return pushPendingName((*_pending)[Queue::ReusedSimple], element, name);
}

HRESULT NyxDictionary::addPendingCreateInstanceName(NyxDicObj* element, std::string_view name) {
  return pushPendingName((*_pending)[Queue::CreateInstRef], element, name);
}

HRESULT NyxDictionary::AddPendingUseNames(WEMIDicPackage* package, const QAVUnicodeString& name) {
  return appendPendingName((*_pending)[Queue::UseNames], liveElementOf(package), name);
}

HRESULT NyxDictionary::addPendingUseNames(NyxDicPackage* package, const QAVUnicodeString& name) {
  return appendPendingName((*_pending)[Queue::UseNames], package, name);
}

HRESULT NyxDictionary::addPendingUseScopes(NyxDicPackage* package, const QAVUnicodeString& name) {
  if (package && !package->takesScopePackages()) {
    return NYX_ERROR("Oops, unexpected obsolete tag was found while processing '"
                     << package->GetXNLSTag() << "' (" << package->getNamespace() << ") referring to '" << name << "'");
  }
  return appendDistinctPendingName((*_pending)[Queue::UseScopes], package, name);
}

HRESULT NyxDictionary::removePendingUseNames(NyxDicPackage* package, const QAVUnicodeString& name) {
  return removePendingName((*_pending)[Queue::UseNames], package, name);
}

HRESULT NyxDictionary::removePendingUseScopes(NyxDicPackage* package, const QAVUnicodeString& name) {
  return removePendingName((*_pending)[Queue::UseScopes], package, name);
}

// The element alone

HRESULT NyxDictionary::enqueue(Queue queue, NyxDicObj* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT);
  const bool isByUuid =
      queue == Queue::RefBy_TargetRef || queue == Queue::RefBy_RoleRef || queue == Queue::RefBy_DefaultValueRef;
  if (isByUuid && tracksObsoleteTags()) {
    NYX_ERROR("Oops, unexpected obsolete tag was found while processing '" << element->GetXNLSTag() << "'");
  }
  return (*_pending)[queue].add(*element) ? S_OK : S_FALSE;
}

void NyxDictionary::awaitLostLinks() {
  if (!_pending->takeRemoval()) return;
  NyxDicPendingQueue& waiting = (*_pending)[Queue::LostLinks];
  for (const QAVRef<NyxDicObj>& element : _registry->elements()) {
    if (element->hasLostLinks()) waiting.add(*element);
  }
}

HRESULT NyxDictionary::dequeue(Queue queue, NyxDicObj* element) {
  if (!element) return NYX_ERROR(_INVALID_INPUT);
  return (*_pending)[queue].remove(*element) ? S_OK : S_FALSE;
}
