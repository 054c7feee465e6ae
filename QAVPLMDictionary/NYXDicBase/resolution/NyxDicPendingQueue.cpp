/*
 * Queues references that wait for the end of a load, keyed by element and ordinal. An element made
 * after all those queued so far is appended without a search; others go through the ordinals,
 * which tell apart several entries of one element. Distinct entries are also recorded by reference
 * and subject, and eraseEntry keeps these side tables in step with the entries. A walk hands out
 * copies, and the mark and erase calls find the queued original again by its key, helped by the
 * place that a forward walk notes before each visit.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingQueue.h"

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "platform/component/QAVRef.h"

namespace {

/// An entry of the element without texts.
NyxDicPendingEntry entryWithout(NyxDicObj& element) {
  NyxDicPendingEntry entry;
  entry.element = &element;
  return entry;
}

}  // namespace

bool NyxDicPendingQueue::contains(const NyxDicObj& element) const {
  return findOf(element, [](const Entry&) { return true; }) != nullptr;
}

bool NyxDicPendingQueue::add(NyxDicObj& element) {
  if (isNewcomer(element)) {
    appendNewcomer(entryWithout(element));
    return true;
  }
  return _entries.insert(entryWithout(element));
}

void NyxDicPendingQueue::pushUuid(NyxDicObj& element, std::string_view uuid) {
  entryOf(element).uuid = NyxDicIdentificator(uuid);
}

void NyxDicPendingQueue::pushName(NyxDicObj& element, std::string_view name) {
  entryOf(element).name = NyxDicIdentificator(name);
}

void NyxDicPendingQueue::append(Entry entry) { appendEntry(std::move(entry)); }

bool NyxDicPendingQueue::appendDistinct(Entry entry, QAVBaseUnknown* subject) {
  // A duplicate is refused before anything is queued. The subject can be filed only after
  // appendEntry, because the ordinal in its key is chosen there.
  if (!_distinct.insert(Reference::of(entry, subject))) return false;
  const Key key = appendEntry(std::move(entry));
  if (subject) _subjects.insert({key, QAVBaseUnknown_var(subject)});
  return true;
}

QAVBaseUnknown* NyxDicPendingQueue::subjectOf(const Entry& entry) const {
  const auto* subject = _subjects.empty() ? nullptr : _subjects.find(KeyOf{}(entry));
  return subject ? subject->value.get() : nullptr;
}

const NyxDicPendingEntry* NyxDicPendingQueue::findOf(const NyxDicObj& element,
                                                     const std::function<bool(const Entry&)>& matches) const {
  // Erasing a single entry leaves a gap in the ordinals: with 0, 1 and 2 queued and 1 erased, the
  // last ordinal stays 2, and the loop passes over the missing key.
  for (std::uint32_t ordinal = 0, last = lastOrdinalOf(element); ordinal <= last; ++ordinal) {
    const Entry* entry = _entries.find(Key{&element, ordinal});
    if (entry && matches(*entry)) return entry;
  }
  return nullptr;
}

HRESULT NyxDicPendingQueue::walk(Direction direction, const std::function<HRESULT(const Entry&, int)>& visit,
                                 HRESULT whenEmpty) const {
  HRESULT result = whenEmpty;
  // Each visit gets a copy of its entry, since it may change the queue.
  const auto goesOnAfter = [&](const Entry& entry, std::size_t position) {
    // The queue holds no reference on its elements, so without this one a visit that removes the
    // element could destroy it while still at work on it.
    const auto keptAlive = QAVRef<NyxDicObj>::retain(entry.element);
    result = visit(entry, static_cast<int>(position));
    return SUCCEEDED(result);
  };

  if (direction == Direction::Forward) {
    std::size_t position = 0;
    // The walk of the set yields a copy already. A second walk, a step ahead, asks for the next element while this one
    // is visited: the visits at the end of a load begin with the first read of their element.
    auto ahead = _entries.begin();
    for (auto at = _entries.begin(); at != _entries.end(); ++at) {
      if (ahead != _entries.end()) ++ahead;
      if (ahead != _entries.end()) __builtin_prefetch(ahead.current().element);
      _visitedPlace = at.place();
      if (!goesOnAfter(*at, ++position)) break;
    }
    return result;
  }

  // Holding the elements keeps a newcomer from taking the address of a removed one, and with it its turn.
  std::vector<std::pair<Key, QAVRef<NyxDicObj>>> atStart;
  atStart.reserve(size());
  // The backward walk goes by the keys present at the start. Three entries are visited at
  // positions 3, 2 and 1; each is looked up again at its turn, as an earlier visit may have taken
  // it out.
  for (const Entry& entry : _entries) atStart.emplace_back(KeyOf{}(entry), QAVRef<NyxDicObj>::retain(entry.element));
  for (std::size_t position = atStart.size(); position > 0; --position) {
    const Entry* entry = _entries.find(atStart[position - 1].first);
    if (entry && !goesOnAfter(Entry(*entry), position)) break;
  }
  return result;
}

void NyxDicPendingQueue::markWaiting(const Entry& entry) {
  if (Entry* queued = _entries.find(KeyOf{}(entry), _visitedPlace)) queued->applied = false;
}

void NyxDicPendingQueue::markApplied(const Entry& entry) {
  if (Entry* queued = _entries.find(KeyOf{}(entry), _visitedPlace)) queued->applied = true;
}

void NyxDicPendingQueue::erase(const Entry& entry) { eraseEntry(KeyOf{}(entry)); }

bool NyxDicPendingQueue::remove(const NyxDicObj& element) {
  bool wasQueued = false;
  for (std::uint32_t ordinal = 0, last = lastOrdinalOf(element); ordinal <= last; ++ordinal) {
    wasQueued |= eraseEntry(Key{&element, ordinal});
  }
  // With the counter gone, the next entry of this element starts again at ordinal 0. The loop has
  // read the last ordinal before this.
  _lastOrdinals.erase(&element);
  return wasQueued;
}

void NyxDicPendingQueue::clear() {
  _lastOrdinals.clear();
  _distinct.clear();
  _subjects.clear();
  _entries.clear();
  // Going back to 0 makes elements queued before count as newcomers again, which holds only
  // because the entries are emptied too.
  _newest = 0;
}

NyxDicPendingQueue::Reference NyxDicPendingQueue::Reference::of(const Entry& entry, const QAVBaseUnknown* subject) {
  // The subject is compared by what GetImpl gives, not by the pointer passed in. The uuid is left
  // out: two entries that differ in nothing else are the same reference.
  return {entry.element, subject ? subject->GetImpl() : nullptr, entry.name};
}

bool NyxDicPendingQueue::eraseEntry(const Key& key) {
  // The reference is rebuilt from the queued entry and its subject, so it must be dropped before
  // either of them goes.
  if (const Entry* entry = _distinct.empty() ? nullptr : _entries.find(key, _visitedPlace)) {
    _distinct.erase(Reference::of(*entry, subjectOf(*entry)));
    _subjects.erase(key);
  }
  return _entries.erase(key, _visitedPlace);
}

// The ordinal that the caller set is ignored. The first entry of an element gets 0; the second
// finds key 0 taken, gets 1 and starts the counter; the third raises the counter to 2.
NyxDicPendingQueue::Key NyxDicPendingQueue::appendEntry(Entry entry) {
  const NyxDicObj* element = entry.element;
  entry.ordinal = 0;
  if (isNewcomer(*element)) return KeyOf{}(appendNewcomer(std::move(entry)));
  if (auto* last = _lastOrdinals.find(element)) {
    entry.ordinal = ++last->value;
  } else if (_entries.contains(Key{element, 0})) {
    entry.ordinal = 1;
    _lastOrdinals.insert({element, entry.ordinal});
  }
  const Key key = KeyOf{}(entry);
  _entries.insert(std::move(entry));
  return key;
}

/// The entry is about to get a new text, so it has to be applied again.
NyxDicPendingEntry& NyxDicPendingQueue::entryOf(NyxDicObj& element) {
  if (isNewcomer(element)) return appendNewcomer(entryWithout(element));
  add(element);
  // The entry is there, since add has either found ordinal 0 or made it.
  Entry& entry = *_entries.find(Key{&element, 0});
  entry.applied = false;
  return entry;
}

// With _newest at 7, an element numbered 8 is new, while 7 or 5 may be queued already and has to
// be searched for. Erasing does not lower _newest.
bool NyxDicPendingQueue::isNewcomer(const NyxDicObj& element) const { return element.sequenceNumber() > _newest; }

NyxDicPendingEntry& NyxDicPendingQueue::appendNewcomer(Entry entry) {
  _newest = entry.element->sequenceNumber();
  return _entries.appendAbsent(std::move(entry));
}

std::uint32_t NyxDicPendingQueue::lastOrdinalOf(const NyxDicObj& element) const {
  const auto* last = _lastOrdinals.find(&element);
  // Zero stands for one entry or none, so callers still have to look up ordinal 0.
  return last ? last->value : 0;
}
