#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"
#include "platform/component/QAVRef.h"
#include "platform/system/QAVOmxMemoryManager.h"

/// The registered elements, each in the slot of its creation number, and so in order of creation. It holds a
/// reference on each.
///
/// The slots come in pages of 512, which come and go with the elements in them: an element costs 8 bytes, and its
/// number leads to its slot without a search. Elements are created in the order of the files that declare them, so
/// the pages of a removed package are freed with it. Only pages that hold elements are kept, in order of their
/// numbers: numbers grow for the whole life of the process, and a package that stays loaded while others are loaded
/// and removed again must not keep a place for every page in between.
///
/// A walk survives any change: it passes over elements taken out ahead of it and reaches those put in behind it.
class NyxDicElementSlots {
 public:
  class Walk;

  bool empty() const { return _count == 0; }
  std::size_t size() const { return _count; }

  /// The element of that creation number, or null.
  NyxDicObj* at(std::uint64_t number) const {
    const Page* const page = pageOf(number / kPageSize);
    return page ? page->slots->elements[number % kPageSize].get() : nullptr;
  }
  bool contains(const NyxDicObj& element) const { return at(element.sequenceNumber()) == &element; }

  /// Files the element under its creation number, with a reference. False when it is there already.
  bool put(NyxDicObj& element);

  /// Takes the element out, and hands over the reference, which the caller lets go of once its tables are in order.
  QAVRef<NyxDicObj> take(const NyxDicObj& element);

  /// Empties the slots, and gives the elements' references in one block, to be let go of once the caller is in order.
  auto takeAll() {
    _count = 0;
    return std::exchange(_pages, {});
  }

  Walk begin() const;
  std::default_sentinel_t end() const { return {}; }

 private:
  static constexpr std::size_t kPageSize = 512;
  /// What `nextUsed` gives when no element follows.
  static constexpr std::uint64_t kNoNumber = UINT64_MAX;

  struct Slots : QAVOmxPooled {
    std::array<QAVRef<NyxDicObj>, kPageSize> elements;
  };
  struct Page {
    /// The creation number of its first slot, divided by the size of a page.
    std::uint64_t number = 0;
    std::unique_ptr<Slots> slots;
    std::uint32_t used = 0;
  };

  /// The page of that number, or null. Inline for the common case, a page that has every page up to the last one
  /// after it, as those of the latest load have; a search finds the others.
  const Page* pageOf(std::uint64_t number) const {
    if (_pages.empty() || number > _pages.back().number) return nullptr;
    const std::uint64_t behind = _pages.back().number - number;
    if (behind < _pages.size()) {
      const Page& guessed = _pages[_pages.size() - 1 - behind];
      if (guessed.number == number) return &guessed;
    }
    return searchPage(number);
  }
  const Page* searchPage(std::uint64_t number) const;
  /// The place of the first page whose number is not below `number`. A load puts each element after the ones before,
  /// on the last page or on a new one after it, which needs no search.
  std::size_t placeFrom(std::uint64_t number) const {
    if (_pages.empty() || _pages.back().number < number) return _pages.size();
    return _pages.back().number == number ? _pages.size() - 1 : searchPlace(number);
  }
  std::size_t searchPlace(std::uint64_t number) const;

  /// The first creation number from `number` on that has an element; `kNoNumber` when there is none. `place` is where
  /// the page of `number` was last seen, searched for again only when pages came or went before it; it is left at the
  /// page of the number found.
  std::uint64_t nextUsed(std::uint64_t number, std::size_t& place) const;
  /// The element of that number, whose page is at `place` unless pages came or went since.
  NyxDicObj* at(std::uint64_t number, std::size_t place) const {
    const bool moved = place >= _pages.size() || _pages[place].number != number / kPageSize;
    return moved ? at(number) : _pages[place].slots->elements[number % kPageSize].get();
  }

  QAVOmxPooledVector<Page> _pages;
  std::size_t _count = 0;
};

/// An input iterator over the elements in order of creation, yielding a reference to each.
class NyxDicElementSlots::Walk {
 public:
  using value_type = QAVRef<NyxDicObj>;
  using difference_type = std::ptrdiff_t;

  explicit Walk(const NyxDicElementSlots& slots) : _slots(&slots), _at(slots.nextUsed(0, _place)) {}

  QAVRef<NyxDicObj> operator*() const { return QAVRef<NyxDicObj>::retain(_slots->at(_at, _place)); }
  Walk& operator++() {
    _at = _slots->nextUsed(_at + 1, _place);
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return _at == kNoNumber; }

 private:
  const NyxDicElementSlots* _slots;
  /// Where the page of the element was found, so that a step within it needs no search.
  std::size_t _place = 0;
  std::uint64_t _at;
};

inline NyxDicElementSlots::Walk NyxDicElementSlots::begin() const { return Walk(*this); }
