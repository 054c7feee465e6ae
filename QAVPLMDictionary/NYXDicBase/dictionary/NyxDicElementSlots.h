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
/// the pages of a removed package are freed with it.
///
/// A walk survives any change: it passes over elements taken out ahead of it and reaches those put in behind it.
class NyxDicElementSlots {
 public:
  class Walk;

  bool empty() const { return _count == 0; }
  std::size_t size() const { return _count; }

  /// The element of that creation number, or null.
  NyxDicObj* at(std::uint32_t number) const {
    const std::size_t page = number / kPageSize;
    if (page >= _pages.size() || !_pages[page].slots) return nullptr;
    return _pages[page].slots->elements[number % kPageSize].get();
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

  struct Slots : QAVOmxPooled {
    std::array<QAVRef<NyxDicObj>, kPageSize> elements;
  };
  struct Page {
    std::unique_ptr<Slots> slots;
    std::uint32_t used = 0;
  };

  /// The first creation number from `number` on that has an element; the end when there is none.
  std::uint32_t nextUsed(std::uint32_t number) const;
  std::uint32_t endNumber() const { return static_cast<std::uint32_t>(_pages.size() * kPageSize); }

  QAVOmxPooledVector<Page> _pages;
  std::size_t _count = 0;
};

/// An input iterator over the elements in order of creation, yielding a reference to each.
class NyxDicElementSlots::Walk {
 public:
  using value_type = QAVRef<NyxDicObj>;
  using difference_type = std::ptrdiff_t;

  Walk(const NyxDicElementSlots& slots, std::uint32_t number) : _slots(&slots), _at(number) {}

  QAVRef<NyxDicObj> operator*() const { return QAVRef<NyxDicObj>::retain(_slots->at(_at)); }
  Walk& operator++() {
    _at = _slots->nextUsed(_at + 1);
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return _at >= _slots->endNumber(); }

 private:
  const NyxDicElementSlots* _slots;
  std::uint32_t _at;
};

inline NyxDicElementSlots::Walk NyxDicElementSlots::begin() const { return Walk(*this, nextUsed(0)); }
