#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "platform/component/HRESULT.h"
#include "platform/component/QAVHandle.h"

class NyxDicObj;

/// One reference that waits for the end of a load. It is a cheap value of 32 bytes: walks hand out copies, and a large
/// load queues a few for each class and attribute.
struct NyxDicPendingEntry {
  NyxDicObj* element = nullptr;  ///< The element that makes the reference; never null in a queue.
  NyxDicIdentificator uuid;      ///< The uuid text, as the file gave it; may be empty.
  NyxDicIdentificator name;      ///< The name or value text; may be empty.
  std::uint32_t ordinal = 0;     ///< Tells apart the entries of one element.
  bool applied = false;          ///< A resolution has set this reference already, though it has not emptied the queue.
};

/// Pending references in order of arrival, with constant-time insertion and removal. It holds no reference on the
/// elements: the dictionary takes out those that it removes.
///
/// Resolving a reference can load a package, which resolves references, so a queue may change in any way under a walk.
class NyxDicPendingQueue {
 public:
  using Entry = NyxDicPendingEntry;
  enum class Direction { Forward, Backward };

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  bool contains(const NyxDicObj& element) const;

  /// Queues the element with no text; false when it is there already.
  bool add(NyxDicObj& element);
  /// Set one text of the element's entry, which is made when missing, and leave the other text as it is.
  void pushUuid(NyxDicObj& element, std::string_view uuid);
  void pushName(NyxDicObj& element, std::string_view name);
  /// Adds an entry, even when its element has some already.
  void append(Entry entry);
  /// The same, with the subject of the reference, if any: the part of the element that makes it, when that is no
  /// element itself. False, and nothing changes, when an entry that was added this way has the same element, subject
  /// and name.
  bool appendDistinct(Entry entry, QAVBaseUnknown* subject = nullptr);
  /// The subject that `appendDistinct` was given with the entry, or null. Good while the entry is queued.
  QAVBaseUnknown* subjectOf(const Entry& entry) const;
  /// The first entry of the element for which `matches` holds, or null, in time linear in the element's entries. Good
  /// until the queue changes.
  const Entry* findOf(const NyxDicObj& element, const std::function<bool(const Entry&)>& matches) const;

  /// Calls `visit` with each entry and its position, from 1, and stops at the first negative result. Gives the last
  /// result, or `whenEmpty` when there was no entry. An entry that leaves the queue before its turn is passed over;
  /// one that arrives meanwhile is reached by a forward walk only. The element outlives its visit.
  HRESULT walk(Direction direction, const std::function<HRESULT(const Entry&, int position)>& visit,
               HRESULT whenEmpty = S_OK) const;
  /// A plain forward walk.
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  /// These do nothing when the entry has left the queue since it was copied.
  void markApplied(const Entry& entry);
  void markWaiting(const Entry& entry);

  void erase(const Entry& entry);
  /// Takes out every entry of the element; false when it has none.
  bool remove(const NyxDicObj& element);
  void clear();

 private:
  struct Key {
    const NyxDicObj* element;
    std::uint32_t ordinal;

    bool operator==(const Key&) const = default;
    std::uint32_t fullHash() const { return nyxHash(element) + ordinal * 0x9E3779B1u; }
  };
  struct KeyOf {
    Key operator()(const Entry& entry) const { return {entry.element, entry.ordinal}; }
  };

  /// What `appendDistinct` compares.
  struct Reference {
    const NyxDicObj* element;
    const QAVBaseUnknown* subject;
    NyxDicIdentificator name;

    static Reference of(const Entry& entry, const QAVBaseUnknown* subject);
    bool operator==(const Reference&) const = default;
    std::uint32_t fullHash() const { return nyxHash(element) + 31 * nyxHash(subject) + name.fullHash(); }
  };

  bool eraseEntry(const Key& key);
  /// Gives the key of the entry, which it may have to tell apart from those of its element that are queued already.
  Key appendEntry(Entry entry);
  Entry& entryOf(NyxDicObj& element);
  /// Whether the element was made after every element that has been queued here since the queue was last emptied: then
  /// it has no entry yet, and needs no search to be appended. A load queues the elements that it makes as it goes.
  bool isNewcomer(const NyxDicObj& element) const;
  Entry& appendNewcomer(Entry entry);
  std::uint32_t lastOrdinalOf(const NyxDicObj& element) const;

  NyxOrderedSet<Entry, KeyOf> _entries;
  NyxOrderedMap<const NyxDicObj*, std::uint32_t> _lastOrdinals;  ///< Only of elements that have had several entries.
  NyxOrderedSet<Reference> _distinct;
  /// The subjects of the entries that `appendDistinct` added, which only the queue of mask targets has: kept here, they
  /// cost the entries of the other queues nothing.
  NyxOrderedMap<Key, QAVBaseUnknown_var> _subjects;
  std::uint64_t _newest = 0;  ///< The greatest `sequenceNumber` of an element queued since the last `clear`.
  /// Where the entry of the latest visit of a forward walk lies: the visit marks it applied, or takes it out, without
  /// a search.
  mutable std::uint32_t _visitedPlace = 0;
};
