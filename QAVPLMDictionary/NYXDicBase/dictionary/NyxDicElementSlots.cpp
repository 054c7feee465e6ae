#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicElementSlots.h"

bool NyxDicElementSlots::put(NyxDicObj& element) {
  const std::uint32_t number = element.sequenceNumber();
  const std::size_t page = number / kPageSize;
  if (page >= _pages.size()) _pages.resize(page + 1);
  Page& filled = _pages[page];
  if (!filled.slots) filled.slots = std::make_unique<Slots>();
  QAVRef<NyxDicObj>& slot = filled.slots->elements[number % kPageSize];
  if (slot) return false;
  slot = QAVRef<NyxDicObj>::retain(&element);
  ++filled.used;
  ++_count;
  return true;
}

QAVRef<NyxDicObj> NyxDicElementSlots::take(const NyxDicObj& element) {
  if (!contains(element)) return {};
  const std::uint32_t number = element.sequenceNumber();
  Page& emptied = _pages[number / kPageSize];
  QAVRef<NyxDicObj> taken = std::move(emptied.slots->elements[number % kPageSize]);
  --_count;
  if (--emptied.used == 0) emptied.slots.reset();
  return taken;
}

std::uint32_t NyxDicElementSlots::nextUsed(std::uint32_t number) const {
  for (const std::uint32_t end = endNumber(); number < end;) {
    const Page& page = _pages[number / kPageSize];
    if (!page.slots) {
      number = (number / kPageSize + 1) * kPageSize;
      continue;
    }
    if (page.slots->elements[number % kPageSize]) return number;
    ++number;
  }
  return endNumber();
}
