/*
 * Looks up the elements that pending entries refer to by uuid, and compares their names with those
 * recorded in the entries. Both public checks share one walk over a queue and pass it the
 * comparison to apply, for a single uuid and name or for lists of them. The walk only reads the
 * queue, and an entry that disagrees does not stop it, so one call reports on the entries after it
 * too.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/ReferenceChecks.h"

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"
#include "platform/text/QAVToken.h"

namespace {

NyxDicObj* searchUuidText(const NyxDictionary& dictionary, const QAVUnicodeString& uuid, int position) {
  // An empty text is not looked up but counts as not found, with the same report.
  NyxDicObj* found = uuid.empty() ? nullptr : dictionary.search_Obj(mq::uuid_util::wrap(uuid));
  if (found) return found;

  NYX_ERROR("Object was not found for Uuid='" << uuid << "', idx=" << position);
  NYX_ERROR("Printing call stack:");
  QAVStackTrace().Print();
  return nullptr;
}

bool nameAgreesWithUuid(const NyxDictionary& dictionary, const char* stack, const NyxDicPendingEntry& entry,
                        int position) {
  const NyxDicObj* found = search_Obj(dictionary, entry, position);
  // Covers two cases: nothing found gives false, as the lookup has reported it already, and equal
  // names give true.
  if (!found || found->getName() == entry.name) return found != nullptr;

  NYX_ERROR(stack << " obj->getName() and Name index values are inconsistent for " << entry.element << " ("
                  << entry.element->GetTag() << ")");
  NYX_ERROR(stack << " refers to " << found->getName() << " while Obj->getName() is set to " << entry.name);
  return false;
}

bool namesAgreeWithUuids(const NyxDictionary& dictionary, const char* stack, const NyxDicPendingEntry& entry,
                         int position) {
  bool agree = true;
  QAVToken uuids(entry.uuid.view());
  QAVToken names(entry.name.view());
  // The uuids drive the loop, and an empty token ends it. For the uuids `u1 u2` and the single
  // name `A`, the second turn compares the name of `u2` with an empty text.
  for (QAVUnicodeString uuid = uuids.GetNextToken(); !uuid.empty(); uuid = uuids.GetNextToken()) {
    const NyxDicObj* found = searchUuidText(dictionary, uuid, position);
    // An unknown uuid ends the entry at once, while a wrong name lets the remaining words be
    // compared.
    if (!found) return false;
    const QAVUnicodeString name = names.GetNextToken();
    if (found->getName() == name) continue;

    NYX_ERROR(stack << " Obj->getName() and Name attributes values are inconsistent for " << entry.element << " ("
                    << entry.element->GetTag() << ")");
    NYX_ERROR("Obj->getName() refers to " << found->getName() << " while Name is set to " << name);
    agree = false;
  }
  return agree;
}

HRESULT checkEntriesWithBothTexts(NyxDictionary& dictionary, NyxDicQueue queue, decltype(nameAgreesWithUuid) agrees) {
  HRESULT result = S_OK;
  int position = 0;
  for (const NyxDicPendingEntry& entry : dictionary.pendingReferences()[queue]) {
    ++position;
    // Skipped entries are counted too: if the first has no name and the second has both texts, the
    // second is checked as position 2.
    if (entry.uuid.IsNull() || entry.name.IsNull()) continue;
    if (!agrees(dictionary, NyxDicPendingReferences::labelOf(queue), entry, position)) result = E_FAIL;
  }
  return result;
}

}  // namespace

NyxDicObj* search_Obj(const NyxDictionary& dictionary, const NyxDicPendingEntry& entry, int position) {
  return searchUuidText(dictionary, entry.uuid.asQUS(), position);
}

HRESULT CheckRefNameIntegrity(NyxDictionary& dictionary, NyxDicQueue queue) {
  return checkEntriesWithBothTexts(dictionary, queue, nameAgreesWithUuid);
}

HRESULT CheckRefsNamesIntegrity(NyxDictionary& dictionary, NyxDicQueue queue) {
  return checkEntriesWithBothTexts(dictionary, queue, namesAgreeWithUuids);
}
