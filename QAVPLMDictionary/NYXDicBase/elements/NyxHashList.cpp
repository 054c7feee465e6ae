/*
 * Files elements by name in one ordered map, whose keys are the names given at insertion. A search
 * by name asks the map directly, whereas a request about one particular element goes through
 * `findEntry`, which compares pointers and copes with renamed elements. Both ways of appending end
 * in `reportDuplicate` when the name is taken. Removal and rekeying use the filed key, since the
 * element's present name may differ from it.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxHashList.h"

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "platform/system/QAVStackTrace.h"

namespace {

QAVUnicodeString tagAndUuid(const NyxDicObj& element) {
  return "'" + element.GetXNLSTag() + "' [" + element.getUuid().ComputeHexaDCE() + "]";
}

}  // namespace

// Copies the pointers, so later changes to the list do not alter the result. It holds no
// references to the elements through this list.
QAVOmxIter<NyxDicObj> NyxHashList::Iterator() const {
  std::vector<NyxDicObj*> elements;
  elements.reserve(_entries.size());
  for (NyxDicObj* element : *this) elements.push_back(element);
  return QAVOmxIter<NyxDicObj>(std::move(elements));
}

NyxDicObj* NyxHashList::operator[](int position) const {
  // Position 1 reads entry 0. In a list of three, positions 0 and 4 both give null.
  return position >= 1 && position <= Size() ? _entries.at(static_cast<std::size_t>(position - 1)).value : nullptr;
}

int NyxHashList::Locate(const NyxDicObj* element) const {
  if (!element) return -1;
  int position = 0;
  for (const NyxDicObj* listed : *this) {
    ++position;
    if (listed == element) return position;
  }
  return 0;
}

HRESULT NyxHashList::Search(const NyxDicIdentificator& name, NyxDicObj** element) const {
  NyxDicObj* found = lookUp(name);
  // A null `element` fails even when the name is present, so this overload cannot serve as a mere
  // test for presence.
  if (!found || !element) return E_FAIL;
  *element = found;
  return S_OK;
}

HRESULT NyxHashList::Append(NyxDicObj* element) {
  if (!element) {
    NYX_ERROR(_INVALID_INPUT);
    QAVStackTrace().Print();
    return E_FAIL;
  }
  return _entries.insert({element->getName(), element}) ? S_OK : reportDuplicate(*element);
}

HRESULT NyxHashList::AppendInLoadOrder(NyxDicObj* element) {
  // A null element also goes to `Append`, which reports it.
  if (!element || !element->isPlacedByLoadOrder()) return Append(element);
  // True for an entry that has to come after the new element; `insertAhead` uses it to choose the
  // place.
  const auto goesAfter = [element](const auto& entry) { return element->goesAheadOf(entry.value); };
  return _entries.insertAhead({element->getName(), element}, goesAfter) ? S_OK : reportDuplicate(*element);
}

HRESULT NyxHashList::Append(const NyxHashList& other) {
  HRESULT result = S_OK;
  // `S_OK` is zero and `Append` gives only that or `E_FAIL`, so combining the bits yields `E_FAIL`
  // as soon as one element is refused.
  for (NyxDicObj* element : other) result |= Append(element);
  return result;
}

HRESULT NyxHashList::Remove(const NyxDicIdentificator& name) {
  if (_entries.erase(name)) return S_OK;
  NYX_WARNING(" Object " << name << " was not found ");
  return S_FALSE;
}

HRESULT NyxHashList::Remove(const QAVString* name) { return name ? Remove(NyxDicIdentificator(*name)) : E_FAIL; }

HRESULT NyxHashList::Remove(const NyxDicObj* namesake) {
  // The element itself is tried first. If it is not listed, whichever element is filed under its
  // name is removed instead, which `erase` would not do.
  if (namesake && (erase(*namesake) || _entries.erase(namesake->getName()))) return S_OK;
  NYX_WARNING(" Object " << namesake << " was not found ");
  return S_FALSE;
}

bool NyxHashList::erase(const NyxDicObj& element) {
  // Owners remove their children, and supers lose their sub classes, mostly in the order in which they were listed:
  // the first entry is then the one, and taking it from the front searches nothing (see `NyxOrderedSet::erase`).
  if (const auto* first = _entries.front(); first && first->value == &element) return _entries.erase(first->key);
  const auto* entry = findEntry(element);
  return entry && _entries.erase(entry->key);
}

bool NyxHashList::erase(const NyxDicObj& element, std::uint32_t place) {
  const auto* entry = _entries.atPlace(place);
  if (!entry) return false;
  return entry->value == &element ? _entries.erase(entry->key, place) : erase(element);
}

HRESULT NyxHashList::RemoveAll() {
  _entries.clear();
  return S_OK;
}

bool NyxHashList::rekey(const NyxDicObj& element, const NyxDicIdentificator& name) {
  const auto* entry = findEntry(element);
  // The entry keeps its element and changes only its key. An element that is not listed gives
  // false as well.
  return entry && _entries.replace(entry->key, {name, entry->value});
}

// Tries the present name first, and falls back on a linear walk only for an element that may have
// been renamed.
const NyxKeyed<NyxDicIdentificator, NyxDicObj*>* NyxHashList::findEntry(const NyxDicObj& element) const {
  const auto* entry = _entries.find(element.getName());
  // The pointer must match too, because another element may be filed under the name that this one
  // has now.
  if (entry && entry->value == &element) return entry;
  if (element.keepsFirstName()) return nullptr;

  // Renamed since it was appended, perhaps: only a walk finds it.
  for (const auto& [name, listed] : _entries) {
    // `name` is the key in the list, so this lookup succeeds where the one by the element's
    // present name did not.
    if (listed == &element) return _entries.find(name);
  }
  return nullptr;
}

// Call it only after an insertion was refused for its name: the result of `Search` is dereferenced
// without a test.
HRESULT NyxHashList::reportDuplicate(const NyxDicObj& element) const {
  NYX_ERROR("Could not insert " << tagAndUuid(element) << " in QAVHASH_NyxDicObj _HASH data member");
  NYX_ERROR("... presumably already existing object is " << tagAndUuid(*Search(&element)));
  NYX_ERROR("There are " << Size() << " elements in _HASH data member, which are...");
  // These lines count from 0, while `operator[]` and `Locate` count from 1.
  int index = 0;
  for (const NyxDicObj* listed : *this) NYX_ERROR(" ... [" << index++ << "] - " << tagAndUuid(*listed));
  QAVStackTrace().Print();
  return E_FAIL;
}
