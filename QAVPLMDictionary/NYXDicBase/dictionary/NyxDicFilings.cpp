#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicFilings.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

const NyxDicFilings::Filing* NyxDicFilings::find(const NyxDicObj& element) const {
  const std::uint64_t number = element.sequenceNumber();
  const auto page = _pages.find(number / kPageSize);
  if (page == _pages.end()) return nullptr;
  const auto bit = static_cast<std::uint32_t>(number % kPageSize);
  if (!(page->second.filed >> bit & 1)) return nullptr;
  const Filing& filing = page->second.filings[page->second.placeOf(bit)];
  return filing.element == &element ? &filing : nullptr;
}

void NyxDicFilings::insert(Filing filing) {
  const std::uint64_t number = filing.element->sequenceNumber();
  Page& page = _pages[number / kPageSize];
  const auto bit = static_cast<std::uint32_t>(number % kPageSize);
  const std::size_t place = page.placeOf(bit);
  if (place == page.front && page.front > 0) {
    page.filings[--page.front] = std::move(filing);
  } else {
    page.filings.insert(page.filings.begin() + static_cast<std::ptrdiff_t>(place), std::move(filing));
  }
  page.filed |= std::uint64_t{1} << bit;
}

bool NyxDicFilings::erase(const NyxDicObj& element) {
  const std::uint64_t number = element.sequenceNumber();
  const auto page = _pages.find(number / kPageSize);
  if (page == _pages.end()) return false;
  const auto bit = static_cast<std::uint32_t>(number % kPageSize);
  Page& filed = page->second;
  if (!(filed.filed >> bit & 1)) return false;
  const std::size_t place = filed.placeOf(bit);
  if (filed.filings[place].element != &element) return false;
  if (place == filed.front) {
    filed.filings[filed.front++] = {};
  } else {
    filed.filings.erase(filed.filings.begin() + static_cast<std::ptrdiff_t>(place));
  }
  filed.filed &= ~(std::uint64_t{1} << bit);
  if (filed.filed == 0) _pages.erase(page);
  return true;
}
