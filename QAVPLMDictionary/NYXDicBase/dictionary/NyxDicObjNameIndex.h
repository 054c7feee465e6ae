#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicFilings.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"
#include "QAVPLMDictionary/NYXDicTools/NyxReadAhead.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/enumerations/WEMDicTYPE.h"
#include "platform/collections/QAVHashBuckets.h"

/// Elements under a name that several of them, of any kinds, may share. It holds no references.
///
/// An element is filed under one name, which the index remembers: it is found again for removal whatever it is called
/// by then.
class NyxDicObjNameIndex {
 public:
  /// Files the element last among those of that name, and takes it from where it was filed before.
  void add(const NyxDicIdentificator& name, NyxDicObj& element);
  /// False when the element is not filed.
  bool remove(const NyxDicObj& element);
  void removeAll();

  bool contains(std::string_view name) const { return namesakesOf(name) != nullptr; }

  /// Calls `visit` with each element of that name, in order of insertion, for one hash of the text and no allocation.
  /// `visit` must not change the index.
  template <class Visit>
  void forEach(std::string_view name, Visit visit) const {
    const Namesakes* namesakes = namesakesOf(name);
    if (!namesakes) return;
    namesakes->readAhead();
    visit(namesakes->first());
    if (namesakes->hasOthers()) [[unlikely]] {
      for (NyxDicObj* element : othersOf(name)) visit(*element);
    }
  }

  /// The elements of that name that pass `mq::isOfKind`, in order of insertion.
  std::vector<NyxDicObj*> find(std::string_view name, WEMDicTYPE kind = WEMDicUNDEF, bool exactKind = true) const;
  /// The elements of exactly that kind under all names, in order of insertion.
  std::vector<NyxDicObj*> typeIterator(WEMDicTYPE kind) const;

 private:
  /// The bucket of a name, thirty-two bytes, two to a cache line: the address of the name's first element, the name's
  /// hash, the name's text in place, so that a search confirms a name without reading another line, and what a lookup
  /// of the first element reads next (`NyxDicObj::lookupReadAhead`); a name too long for the bucket is borrowed, by the
  /// address of its shared text. A search reads the bucket, compares the hash and then the name, asks for the lines
  /// that the first element's lookup will read, and goes from there to the element: those lines come while the
  /// element's do, rather than after them. Nearly every name has one element; a bit of the first word says whether
  /// others share it.
  class Namesakes {
   public:
    /// Empty.
    Namesakes() = default;
    /// `name`, which `first` is filed under, must outlive the bucket, or its change by `setFirst`, if it is too long
    /// to be kept in place.
    Namesakes(NyxDicObj& first, const NyxDicIdentificator& name) { setFirst(first, name); }

    bool isEmpty() const { return _firstWord == 0; }
    /// The name's `fullHash`.
    std::uint32_t hash() const { return _hash; }
    [[gnu::always_inline]] bool isNamed(std::string_view name) const {
      if (_length == kBorrowed) [[unlikely]]
        return borrowed() == name;
      return _length == name.size() && nyxHasSameBytes(_text, name.data(), name.size());
    }

    NyxDicObj& first() const { return *reinterpret_cast<NyxDicObj*>(_firstWord & ~kHasOthers); }
    /// Asks for what the first element's lookup read next the last time, and keeps what it will read now. The hint
    /// is kept fresh by the lookups that use it, wherever the element changes what they read: a stale one only asks
    /// for lines in vain.
    [[gnu::always_inline]] void readAhead() const {
      _readAhead.request();
      if (const NyxReadAhead now = first().lookupReadAhead(); now != _readAhead) [[unlikely]]
        _readAhead = now;
    }
    bool hasOthers() const { return (_firstWord & kHasOthers) != 0; }

    /// Another element of the same name comes first, filed under `name`, which is equal to the name before.
    void setFirst(NyxDicObj& first, const NyxDicIdentificator& name);
    void setHasOthers(bool hasOthers) { _firstWord = hasOthers ? _firstWord | kHasOthers : _firstWord & ~kHasOthers; }

   private:
    /// Elements are aligned, so the lowest bit of their address is free.
    static constexpr std::uint64_t kHasOthers = 1;
    static constexpr std::size_t kLongestInPlace = 11;
    /// The length of a name that the bucket borrows.
    static constexpr std::uint8_t kBorrowed = 0xFF;

    NyxDicIdentificator::Borrowed borrowed() const;

    std::uint64_t _firstWord = 0;
    std::uint32_t _hash = 0;
    std::uint8_t _length = 0;
    /// The name's text, or the address of the text borrowed.
    char _text[kLongestInPlace] = {};
    /// A hint rather than part of what the index holds, so a search, which only reads the index, keeps it.
    mutable NyxReadAhead _readAhead;
  };
  static_assert(sizeof(Namesakes) == 32);

  /// The elements of a name that has more than one, after its first. Out of line, as few names have them.
  [[gnu::noinline]] const NyxOrderedSet<NyxDicObj*>& othersOf(std::string_view name) const;

  const Namesakes* namesakesOf(std::string_view name, std::uint32_t hash) const {
    return _byName.find(hash, [name](const Namesakes& namesakes) { return namesakes.isNamed(name); });
  }
  const Namesakes* namesakesOf(std::string_view name) const { return namesakesOf(name, nyxHashText(name)); }
  Namesakes* namesakesOf(const NyxDicIdentificator& name) {
    return const_cast<Namesakes*>(std::as_const(*this).namesakesOf(name.view(), name.fullHash()));
  }

  /// At most two thirds full, as the other tables are: half full, its buckets with their names could take twice the
  /// memory, and a round of lookups over many classes would find fewer of them in the last level of cache.
  QAVHashBuckets<Namesakes> _byName;
  /// The name that each element is filed under. It keeps alive the names that the buckets borrow.
  NyxDicFilings _filings;
  /// How many filings there have been: the order of the next.
  std::uint64_t _filingCount = 0;
  /// The elements of a name after its first, for the few names that have them.
  NyxOrderedMap<NyxDicIdentificator, NyxOrderedSet<NyxDicObj*>> _othersOf;
  /// The kinds of the elements filed since the index was last emptied: an element's kind never changes, and takes a
  /// byte. The removal of a class's attributes, which the index by name never files, then searches none of its tables.
  std::bitset<256> _kindsFiled;
};
