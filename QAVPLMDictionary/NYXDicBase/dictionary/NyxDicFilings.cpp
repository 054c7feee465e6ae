#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicFilings.h"

#include <utility>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObj.h"

const NyxDicFilings::Filing* NyxDicFilings::find(const NyxDicObj& element) const {
  const std::uint32_t number = element.sequenceNumber();
  const auto page = _pages.find(number / kPageSize);
  if (page == _pages.end()) return nullptr;
  const std::uint32_t bit = number % kPageSize;
  if (!(page->second.filed >> bit & 1)) return nullptr;
  return &page->second.filings[page->second.placeOf(bit)];
}

void NyxDicFilings::insert(Filing filing) {
  const std::uint32_t number = filing.element->sequenceNumber();
  Page& page = _pages[number / kPageSize];
  const std::uint32_t bit = number % kPageSize;
  const std::size_t place = page.placeOf(bit);
  if (place == page.front && page.front > 0) {
    page.filings[--page.front] = std::move(filing);
  } else {
    page.filings.insert(page.filings.begin() + static_cast<std::ptrdiff_t>(place), std::move(filing));
  }
  page.filed |= std::uint64_t{1} << bit;
}

bool NyxDicFilings::erase(const NyxDicObj& element) {
  const std::uint32_t number = element.sequenceNumber();
  const auto page = _pages.find(number / kPageSize);
  if (page == _pages.end()) return false;
  const std::uint32_t bit = number % kPageSize;
  if (!(page->second.filed >> bit & 1)) return false;
  Page& filed = page->second;
  const std::size_t place = filed.placeOf(bit);
  if (place == filed.front) {
    filed.filings[filed.front++] = {};
  } else {
    filed.filings.erase(filed.filings.begin() + static_cast<std::ptrdiff_t>(place));
  }
  filed.filed &= ~(std::uint64_t{1} << bit);
  if (filed.filed == 0) _pages.erase(page);
  return true;
}
