#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHashIndex.h"
#include "platform/system/QAVOmxMemoryManager.h"

/// The key of an entry that is its own key.
struct NyxKeyIsEntry {
  template <class Entry>
  const Entry& operator()(const Entry& entry) const {
    return entry;
  }
};

/// Entries with distinct keys in order of insertion, with constant-time search, insertion and removal. Child lists,
/// pending queues, registries and name lists are all made of it. An empty set is one null pointer.
///
/// A walk survives any change to the set, even its destruction: it passes over entries removed ahead of it and reaches
/// those appended while it runs. It yields copies for that reason.
///
/// `KeyOf` gives an entry's key, which must not change while the entry is in the set. Searches take anything that
/// compares with a key and hashes like it (see `nyxHash`).
template <class Entry, class KeyOf = NyxKeyIsEntry>
class NyxOrderedSet {
  struct Table;

 public:
  class Walk;

  NyxOrderedSet() = default;
  NyxOrderedSet(const NyxOrderedSet& other) {
    for (Entry entry : other) insert(std::move(entry));
  }
  NyxOrderedSet(NyxOrderedSet&& other) noexcept : _table(std::exchange(other._table, nullptr)) {}
  NyxOrderedSet& operator=(NyxOrderedSet other) noexcept {
    std::swap(_table, other._table);
    return *this;
  }
  ~NyxOrderedSet() {
    clear();
    Table::release(_table);
  }

  bool empty() const { return size() == 0; }
  std::size_t size() const { return _table ? _table->count : 0; }

  template <class Key>
  bool contains(const Key& key) const {
    return find(key) != nullptr;
  }

  /// The entry of that key, or null. The pointer is good until the set changes.
  template <class Key>
  const Entry* find(const Key& key) const {
    const std::uint32_t at = locate(key);
    return at == absent ? nullptr : &_table->slots.entry(at);
  }
  template <class Key>
  Entry* find(const Key& key) {
    return const_cast<Entry*>(std::as_const(*this).find(key));
  }
  /// The same, looked for first at the place where a walk met the entry (`Walk::place`): an entry found again while it
  /// is still there costs no search of the index.
  template <class Key>
  Entry* find(const Key& key, std::uint32_t place) {
    if (_table && _table->holds(place, key)) return &_table->slots.entry(place);
    return find(key);
  }

  /// The entry at a position counted from 0, which must be below `size()`. Constant time, except for the first call
  /// after a removal.
  const Entry& at(std::size_t position) const {
    const auto at = static_cast<std::uint32_t>(position);
    if (_table->closeHoles()) return _table->slots.entry(at);
    std::uint32_t slot = _table->first;
    for (std::uint32_t passed = 0; passed < at; ++passed) slot = _table->nextUsed(slot + 1);
    return _table->slots.entry(slot);
  }

  /// Appends the entry; false, and nothing changes, when its key is present.
  bool insert(Entry entry) {
    const auto& key = KeyOf{}(entry);
    const std::uint32_t hash = hashOf(key);
    if (!_table) _table = new Table;
    if (_table->locate(key, hash) != absent) return false;
    _table->append(std::move(entry), hash);
    return true;
  }

  /// Appends an entry whose key the caller knows to be absent, without the search that `insert` makes, and gives it,
  /// good until the set changes. The entry is filed in the index at the next search: entries appended in a row are
  /// then filed in one pass, rather than each with a read of the index that would miss the cache.
  Entry& appendAbsent(Entry entry) {
    const std::uint32_t hash = hashOf(KeyOf{}(entry));
    if (!_table) _table = new Table;
    _table->append(std::move(entry), hash, Table::Filing::Later);
    return _table->slots.entry(_table->end() - 1);
  }

  /// Inserts the entry ahead of the entries at the end for which `goesAfter` holds, or last when the last one does not
  /// go after it; false, and nothing changes, when its key is present. In a set kept in the order that `goesAfter`
  /// tells, that is ahead of the first entry that goes after it; the search starts from the end, so that entries that
  /// come in that order are each appended at once. The entries behind it are appended again, so a walk under way meets
  /// them twice.
  template <class Condition>
  bool insertAhead(Entry entry, Condition goesAfter) {
    if (contains(KeyOf{}(entry))) return false;
    std::vector<Entry> behind;
    for (std::uint32_t at = _table ? _table->end() : 0; at-- > 0;) {
      if (_table->slots.isHole(at)) continue;
      if (!goesAfter(_table->slots.entry(at))) break;
      behind.push_back(_table->slots.entry(at));
    }
    std::reverse(behind.begin(), behind.end());
    for (const Entry& moved : behind) erase(KeyOf{}(moved));
    insert(std::move(entry));
    for (Entry& moved : behind) insert(std::move(moved));
    return true;
  }

  /// Puts `entry` in the place of the entry of `key`. False, and nothing changes, when there is none or when another
  /// entry has the new key.
  template <class Key>
  bool replace(const Key& key, Entry entry) {
    const std::uint32_t at = locate(key);
    const std::uint32_t rival = locate(KeyOf{}(entry));
    if (at == absent || (rival != absent && rival != at)) return false;
    const std::uint32_t hash = hashOf(KeyOf{}(entry));
    _table->overwrite(at, std::move(entry), hash);
    return true;
  }

  /// Removes the entry of that key; false when there is none. The oldest entry is looked at first: a set emptied in
  /// the order in which it was filled (an owner's children, a super's sub classes) then never reads its index, which
  /// for a large set is a read from memory for each entry.
  template <class Key>
  bool erase(const Key& key) {
    if (!_table) return false;
    const std::uint32_t hash = hashOf(key);
    const std::uint32_t at = _table->isFirst(key, hash) ? _table->first : _table->locate(key, hash);
    if (at == absent) return false;
    _table->take(at);
    return true;
  }
  /// The same, looked for first at a walk's place, like `find`. An entry appended by `appendAbsent` and removed so
  /// before any search never costs the index anything.
  template <class Key>
  bool erase(const Key& key, std::uint32_t place) {
    if (!_table || !_table->holds(place, key)) return erase(key);
    _table->take(place);
    return true;
  }

  /// Removes every entry for which `condition` holds.
  template <class Condition>
  void eraseIf(Condition condition) {
    for (const Entry& entry : *this) {
      if (condition(entry)) erase(KeyOf{}(entry));
    }
  }

  /// The oldest entry, or null.
  const Entry* front() const { return empty() ? nullptr : &_table->slots.entry(_table->first); }

  /// The entry at a walk's place (`Walk::place`), or null once it was removed from there.
  const Entry* atPlace(std::uint32_t place) const {
    return _table && place < _table->end() && !_table->slots.isHole(place) ? &_table->slots.entry(place) : nullptr;
  }

  /// Removes and gives the oldest entry: the set as a queue.
  std::optional<Entry> takeFirst() {
    if (empty()) return std::nullopt;
    return _table->take(_table->first);
  }

  void clear() {
    if (!_table) return;
    // The entries die last, when the set is in order again, because their destructors may come back to it.
    const Slots entries = _table->takeAll();
    if (!_table->isWalked()) delete std::exchange(_table, nullptr);
  }

  Walk begin() const { return Walk(_table); }
  std::default_sentinel_t end() const { return {}; }

  /// The entries as they are now.
  std::vector<Entry> snapshot() const {
    std::vector<Entry> entries;
    entries.reserve(size());
    for (Entry entry : *this) entries.push_back(std::move(entry));
    return entries;
  }

 private:
  class Slots;

  static constexpr std::uint32_t absent = NyxHashIndex::absent;
  /// The hash of a slot whose entry was removed; an entry whose key hashes to it is filed under the next one.
  static constexpr std::uint32_t hole = 0;

  template <class Key>
  static std::uint32_t hashOf(const Key& key) {
    const std::uint32_t hash = nyxHash(key);
    return hash == hole ? hash + 1 : hash;
  }

  template <class Key>
  std::uint32_t locate(const Key& key) const {
    return _table ? _table->locate(key, hashOf(key)) : absent;
  }

  Table* _table = nullptr;
};

/// The entries and their hashes, in one block of the pool: the hashes follow the entries, so that a scan of a small set
/// reads them alone, and an entry costs four bytes more than itself. A removed entry leaves a hole: an empty entry
/// under the hash `hole`.
template <class Entry, class KeyOf>
class NyxOrderedSet<Entry, KeyOf>::Slots {
 public:
  Slots() = default;
  /// That many holes.
  explicit Slots(std::uint32_t holes) {
    if (holes > 0) reserve(holes);
    while (_size < holes) push_back(Entry{}, hole);
  }
  Slots(Slots&& other) noexcept { swap(other); }
  Slots& operator=(Slots other) noexcept {
    swap(other);
    return *this;
  }
  ~Slots() {
    std::destroy_n(entries(), _size);
    QAVOmxMemoryManager::Free(_block, blockSize(_capacity));
  }

  std::uint32_t size() const { return _size; }
  std::uint32_t capacity() const { return _capacity; }
  const Entry& entry(std::uint32_t at) const { return entries()[at]; }
  Entry& entry(std::uint32_t at) { return entries()[at]; }
  std::uint32_t hash(std::uint32_t at) const { return hashes(_block, _capacity)[at]; }
  std::uint32_t& hash(std::uint32_t at) { return hashes(_block, _capacity)[at]; }
  bool isHole(std::uint32_t at) const { return hash(at) == hole; }

  /// Room for `capacity` slots in all, which must not be fewer than there are.
  void reserve(std::uint32_t capacity) {
    char* block = static_cast<char*>(QAVOmxMemoryManager::Alloc(blockSize(capacity)));
    std::uninitialized_move_n(entries(), _size, reinterpret_cast<Entry*>(block));
    std::copy_n(hashes(_block, _capacity), _size, hashes(block, capacity));
    Slots emptied(std::exchange(_block, block), std::exchange(_capacity, capacity), _size);
  }

  /// There must be room for it.
  void push_back(Entry&& entry, std::uint32_t hash) {
    new (entries() + _size) Entry(std::move(entry));
    hashes(_block, _capacity)[_size++] = hash;
  }

  /// Moves the entries together, in the same order.
  void closeHoles() {
    std::uint32_t kept = 0;
    for (std::uint32_t at = 0; at < _size; ++at) {
      if (isHole(at)) continue;
      if (kept != at) {
        entry(kept) = std::move(entry(at));
        hash(kept) = hash(at);
      }
      ++kept;
    }
    std::destroy(entries() + kept, entries() + _size);
    _size = kept;
  }

 private:
  void swap(Slots& other) noexcept {
    std::swap(_block, other._block);
    std::swap(_size, other._size);
    std::swap(_capacity, other._capacity);
  }

  /// Takes over a block whose entries were moved away.
  Slots(char* block, std::uint32_t capacity, std::uint32_t size) : _block(block), _size(size), _capacity(capacity) {}

  static std::size_t hashesOffset(std::uint32_t capacity) {
    constexpr std::size_t step = alignof(std::uint32_t);
    return (capacity * sizeof(Entry) + step - 1) / step * step;
  }
  static std::size_t blockSize(std::uint32_t capacity) {
    return hashesOffset(capacity) + capacity * sizeof(std::uint32_t);
  }
  static std::uint32_t* hashes(char* block, std::uint32_t capacity) {
    return reinterpret_cast<std::uint32_t*>(block + hashesOffset(capacity));
  }
  Entry* entries() const { return reinterpret_cast<Entry*>(_block); }

  char* _block = nullptr;
  std::uint32_t _size = 0;
  std::uint32_t _capacity = 0;
};

/// The storage, shared between the set and the walks over it. A removed entry leaves a hole, so that positions hold
/// while a walk is under way.
template <class Entry, class KeyOf>
struct NyxOrderedSet<Entry, KeyOf>::Table : QAVOmxPooled {
  /// Up to this many slots a scan of their hashes beats an index.
  static constexpr std::uint32_t scanLimit = 16;
  static constexpr std::size_t slotSize = sizeof(Entry) + sizeof(std::uint32_t);

  /// Whether `append` files its entry in the index at once or at the next search.
  enum class Filing { Now, Later };

  Slots slots;
  /// Once there are more slots than `scanLimit`, the positions of the entries of the slots below `filed`; those above
  /// are filed by the next search. A search of a set that is filed already changes nothing.
  mutable NyxHashIndex index;
  mutable std::uint32_t filed = 0;
  std::uint32_t count = 0;    ///< Slots in use.
  std::uint32_t first = 0;    ///< The first slot in use, or the end.
  std::uint32_t holders = 1;  ///< The set and its walks.

  static void release(Table* table) {
    if (table && --table->holders == 0) delete table;
  }

  /// Most sets stay small, and grow in small steps. The others fill the pool's blocks, which are powers of two.
  static std::uint32_t capacityAfter(std::uint32_t size) {
    if (size < scanLimit) return size + 2;
    return static_cast<std::uint32_t>(std::bit_ceil((size + size / 2) * slotSize) / slotSize);
  }

  bool isWalked() const { return holders > 1; }

  template <class Key>
  bool holds(std::uint32_t at, const Key& key) const {
    return at < end() && !slots.isHole(at) && KeyOf{}(slots.entry(at)) == key;
  }
  template <class Key>
  bool isFirst(const Key& key, std::uint32_t hash) const {
    return first < end() && slots.hash(first) == hash && KeyOf{}(slots.entry(first)) == key;
  }
  bool isIndexed() const { return slots.size() > scanLimit; }
  std::uint32_t end() const { return slots.size(); }

  std::uint32_t nextUsed(std::uint32_t at) const {
    while (at < end() && slots.isHole(at)) ++at;
    return at;
  }

  template <class Key>
  std::uint32_t locate(const Key& key, std::uint32_t hash) const {
    const auto matches = [&](std::uint32_t at) { return KeyOf{}(slots.entry(at)) == key; };
    if (isIndexed()) {
      if (filed < end()) fileTheRest();
      // Positions below the first entry are those of entries taken from the front, left in the index (see `take`).
      return index.find(hash, [&](std::uint32_t at) { return at >= first && matches(at); });
    }
    for (std::uint32_t at = first; at < end(); ++at) {
      if (slots.hash(at) == hash && matches(at)) return at;
    }
    return absent;
  }

  /// Takes the entry from the caller's own copy, so that it is moved once, into its slot.
  void append(Entry&& entry, std::uint32_t hash, Filing filing = Filing::Now) {
    if (slots.size() > 2 * std::size_t{count}) closeHoles();
    if (slots.size() == slots.capacity()) slots.reserve(capacityAfter(slots.size()));
    slots.push_back(std::move(entry), hash);
    ++count;
    if (!isIndexed() || filing == Filing::Later) return;
    if (filed + 1 < end()) return fileTheRest();
    index.insert(hash, filed++);
  }

  void overwrite(std::uint32_t at, Entry entry, std::uint32_t hash) {
    if (isFiled(at)) {
      index.erase(slots.hash(at), at);
      index.insert(hash, at);
    }
    std::swap(slots.entry(at), entry);
    slots.hash(at) = hash;
  }

  /// An entry taken from the front stays in the index, where searches pass over it, until the set closes its holes
  /// and so files the index anew: a set emptied in order never reads it. One taken from elsewhere leaves it at once.
  Entry take(std::uint32_t at) {
    if (at != first && isFiled(at)) index.erase(slots.hash(at), at);
    Entry entry = std::exchange(slots.entry(at), Entry{});
    slots.hash(at) = hole;
    --count;
    first = nextUsed(first);
    if (slots.size() > 4 * std::size_t{count} + scanLimit) closeHoles();
    return entry;
  }

  Slots takeAll() {
    auto taken = std::exchange(slots, Slots(isWalked() ? slots.size() : 0));
    forgetIndex();
    count = 0;
    first = end();
    return taken;
  }

  /// Moves the entries together, unless a walk relies on their positions. True when there is no hole afterwards.
  bool closeHoles() {
    if (count == slots.size()) return true;
    if (isWalked()) return false;
    slots.closeHoles();
    first = 0;
    forgetIndex();
    return true;
  }

  /// Whether the index holds the slot's position.
  bool isFiled(std::uint32_t at) const { return isIndexed() && at < filed; }

  /// Out of line, as a search seldom has anything to file.
  [[gnu::noinline]] void fileTheRest() const {
    for (; filed < end(); ++filed) {
      if (!slots.isHole(filed)) index.insert(slots.hash(filed), filed);
    }
  }

  /// The next search files every entry again.
  void forgetIndex() {
    index.clear();
    filed = 0;
  }
};

/// An input iterator that keeps the storage alive and its positions fixed.
template <class Entry, class KeyOf>
class NyxOrderedSet<Entry, KeyOf>::Walk {
 public:
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;

  explicit Walk(Table* table) : _table(table), _at(table ? table->first : 0) {
    if (_table) ++_table->holders;
  }
  Walk(Walk&& other) noexcept : _table(std::exchange(other._table, nullptr)), _at(other._at) {}
  Walk& operator=(Walk&& other) noexcept {
    std::swap(_table, other._table);
    _at = other._at;
    return *this;
  }
  ~Walk() { Table::release(_table); }

  Entry operator*() const { return _table->slots.entry(_at); }
  /// The entry itself, good until the set changes: for a look at it that ends before any change, since a copy of a
  /// key may have to touch the key's own storage.
  const Entry& current() const { return _table->slots.entry(_at); }
  /// The hash that the entry is filed under: that of its key, or 1 for a key whose hash is 0.
  std::uint32_t hash() const { return _table->slots.hash(_at); }
  /// Where the entry lies in the set, until the set closes its holes, which it never does under a walk.
  std::uint32_t place() const { return _at; }
  Walk& operator++() {
    _at = _table->nextUsed(_at + 1);
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return !_table || _at >= _table->end(); }

 private:
  Table* _table;
  std::uint32_t _at;
};

/// An entry of a `NyxOrderedMap`.
template <class Key, class Value>
struct NyxKeyed {
  Key key{};
  Value value{};
};

struct NyxKeyIsMember {
  template <class Entry>
  const auto& operator()(const Entry& entry) const {
    return entry.key;
  }
};

/// An ordered set of `{key, value}` entries.
template <class Key, class Value>
using NyxOrderedMap = NyxOrderedSet<NyxKeyed<Key, Value>, NyxKeyIsMember>;
