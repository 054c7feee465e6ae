#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
    return at == absent ? nullptr : &_table->slots[at].entry;
  }
  template <class Key>
  Entry* find(const Key& key) {
    return const_cast<Entry*>(std::as_const(*this).find(key));
  }

  /// The entry at a position counted from 0, which must be below `size()`. Constant time, except for the first call
  /// after a removal.
  const Entry& at(std::size_t position) const {
    if (_table->closeHoles()) return _table->slots[position].entry;
    const Slot* slot = _table->slots.data();
    while (!slot->used || position-- > 0) ++slot;
    return slot->entry;
  }

  /// Appends the entry; false, and nothing changes, when its key is present.
  bool insert(Entry entry) {
    const auto& key = KeyOf{}(entry);
    const std::uint32_t hash = nyxHash(key);
    if (!_table) _table = new Table;
    if (_table->locate(key, hash) != absent) return false;
    _table->append(std::move(entry), hash);
    return true;
  }

  /// Puts `entry` in the place of the entry of `key`. False, and nothing changes, when there is none or when another
  /// entry has the new key.
  template <class Key>
  bool replace(const Key& key, Entry entry) {
    const std::uint32_t at = locate(key);
    const std::uint32_t rival = locate(KeyOf{}(entry));
    if (at == absent || (rival != absent && rival != at)) return false;
    const std::uint32_t hash = nyxHash(KeyOf{}(entry));
    _table->overwrite(at, std::move(entry), hash);
    return true;
  }

  /// Removes the entry of that key; false when there is none.
  template <class Key>
  bool erase(const Key& key) {
    const std::uint32_t at = locate(key);
    if (at == absent) return false;
    _table->take(at);
    return true;
  }

  /// Removes every entry for which `condition` holds.
  template <class Condition>
  void eraseIf(Condition condition) {
    for (const Entry& entry : *this) {
      if (condition(entry)) erase(KeyOf{}(entry));
    }
  }

  /// Removes and gives the oldest entry: the set as a queue.
  std::optional<Entry> takeFirst() {
    if (empty()) return std::nullopt;
    return _table->take(_table->first);
  }

  void clear() {
    if (!_table) return;
    // The entries die last, when the set is in order again, because their destructors may come back to it.
    const QAVOmxPooledVector<Slot> entries = _table->takeAll();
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
  static constexpr std::uint32_t absent = NyxHashIndex::absent;

  struct Slot {
    Entry entry{};
    std::uint32_t hash = 0;
    bool used = false;
  };

  template <class Key>
  std::uint32_t locate(const Key& key) const {
    return _table ? _table->locate(key, nyxHash(key)) : absent;
  }

  Table* _table = nullptr;
};

/// The storage, shared between the set and the walks over it. A removed entry leaves a hole, so that positions hold
/// while a walk is under way.
template <class Entry, class KeyOf>
struct NyxOrderedSet<Entry, KeyOf>::Table : QAVOmxPooled {
  /// Up to this many slots a scan of their hashes beats an index.
  static constexpr std::size_t scanLimit = 16;

  QAVOmxPooledVector<Slot> slots;
  NyxHashIndex index;
  std::uint32_t count = 0;    ///< Slots in use.
  std::uint32_t first = 0;    ///< The first slot in use, or the end.
  std::uint32_t holders = 1;  ///< The set and its walks.

  static void release(Table* table) {
    if (table && --table->holders == 0) delete table;
  }

  /// Most sets stay small, and grow in small steps. The others fill the pool's blocks, which are powers of two.
  static std::size_t capacityAfter(std::size_t size) {
    if (size < scanLimit) return size < 4 ? size + 2 : size + 4;
    return std::bit_ceil((size + size / 2) * sizeof(Slot)) / sizeof(Slot);
  }

  bool isWalked() const { return holders > 1; }
  bool isIndexed() const { return slots.size() > scanLimit; }
  std::uint32_t end() const { return static_cast<std::uint32_t>(slots.size()); }

  std::uint32_t nextUsed(std::uint32_t at) const {
    while (at < end() && !slots[at].used) ++at;
    return at;
  }

  template <class Key>
  std::uint32_t locate(const Key& key, std::uint32_t hash) const {
    const auto matches = [&](std::uint32_t at) { return KeyOf{}(slots[at].entry) == key; };
    if (isIndexed()) return index.find(hash, matches);
    for (std::uint32_t at = first; at < end(); ++at) {
      if (slots[at].hash == hash && slots[at].used && matches(at)) return at;
    }
    return absent;
  }

  void append(Entry entry, std::uint32_t hash) {
    if (slots.size() > 2 * std::size_t{count}) closeHoles();
    if (slots.size() == slots.capacity()) slots.reserve(capacityAfter(slots.size()));
    const bool wasIndexed = isIndexed();
    slots.push_back({std::move(entry), hash, true});
    ++count;
    if (wasIndexed) return index.insert(hash, end() - 1);
    if (isIndexed()) buildIndex();
  }

  void overwrite(std::uint32_t at, Entry entry, std::uint32_t hash) {
    if (isIndexed()) {
      index.erase(slots[at].hash, at);
      index.insert(hash, at);
    }
    std::swap(slots[at].entry, entry);
    slots[at].hash = hash;
  }

  Entry take(std::uint32_t at) {
    if (isIndexed()) index.erase(slots[at].hash, at);
    Entry entry = std::exchange(slots[at], {}).entry;
    --count;
    first = nextUsed(first);
    if (slots.size() > 4 * std::size_t{count} + scanLimit) closeHoles();
    return entry;
  }

  QAVOmxPooledVector<Slot> takeAll() {
    auto taken = std::exchange(slots, QAVOmxPooledVector<Slot>(isWalked() ? slots.size() : 0));
    index.clear();
    count = 0;
    first = end();
    return taken;
  }

  /// Moves the entries together, unless a walk relies on their positions. True when there is no hole afterwards.
  bool closeHoles() {
    if (count == slots.size()) return true;
    if (isWalked()) return false;
    std::erase_if(slots, [](const Slot& slot) { return !slot.used; });
    first = 0;
    index.clear();
    if (isIndexed()) buildIndex();
    return true;
  }

  void buildIndex() {
    for (std::uint32_t at = first; at < end(); at = nextUsed(at + 1)) index.insert(slots[at].hash, at);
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

  Entry operator*() const { return _table->slots[_at].entry; }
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
