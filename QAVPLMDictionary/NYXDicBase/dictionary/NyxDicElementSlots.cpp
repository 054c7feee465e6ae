#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicElementSlots.h"

#include <algorithm>

bool NyxDicElementSlots::put(NyxDicObj& element) {
  const std::uint64_t number = element.sequenceNumber();
  const std::uint64_t pageNumber = number / kPageSize;
  const std::size_t place = placeFrom(pageNumber);
  if (place == _pages.size() || _pages[place].number != pageNumber) {
    _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(place), Page{pageNumber, std::make_unique<Slots>()});
  }
  Page& filled = _pages[place];
  QAVRef<NyxDicObj>& slot = filled.slots->elements[number % kPageSize];
  if (slot) return false;
  slot = QAVRef<NyxDicObj>::retain(&element);
  ++filled.used;
  ++_count;
  return true;
}

QAVRef<NyxDicObj> NyxDicElementSlots::take(const NyxDicObj& element) {
  const std::uint64_t number = element.sequenceNumber();
  const Page* const found = pageOf(number / kPageSize);
  if (!found || found->slots->elements[number % kPageSize].get() != &element) return {};
  const auto emptied = _pages.begin() + (found - _pages.data());
  QAVRef<NyxDicObj> taken = std::move(emptied->slots->elements[number % kPageSize]);
  --_count;
  if (--emptied->used == 0) _pages.erase(emptied);
  return taken;
}

const NyxDicElementSlots::Page* NyxDicElementSlots::searchPage(std::uint64_t number) const {
  const std::size_t place = placeFrom(number);
  return place < _pages.size() && _pages[place].number == number ? &_pages[place] : nullptr;
}

std::size_t NyxDicElementSlots::searchPlace(std::uint64_t number) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(_pages, number, {}, &Page::number) - _pages.begin());
}

std::uint64_t NyxDicElementSlots::nextUsed(std::uint64_t number, std::size_t& place) const {
  const std::uint64_t pageNumber = number / kPageSize;
  if (place >= _pages.size() || _pages[place].number != pageNumber) place = placeFrom(pageNumber);
  for (; place < _pages.size(); ++place) {
    const Page& page = _pages[place];
    const std::uint64_t first = page.number * kPageSize;
    for (std::uint64_t at = std::max(number, first) - first; at < kPageSize; ++at) {
      if (page.slots->elements[at]) return first + at;
    }
  }
  return kNoNumber;
}
