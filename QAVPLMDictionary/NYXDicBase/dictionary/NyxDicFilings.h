#pragma once

#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"

class NyxDicObj;

/// Where an index of names filed each of its elements, by the elements' creation numbers: the name, and the order of
/// the filing among all of them.
///
/// Elements are created, filed and removed in the order of the files that declare them, so the filings of a package
/// lie together, and its removal finds each one beside the one before rather than at a random place of a table keyed
/// by addresses. The numbers come in pages of 64, each with a bit for each number filed and the filings of those bits
/// packed in order: a filing costs 24 bytes and a page about 64 more, and a page goes with its last filing.
class NyxDicFilings {
 public:
  struct Filing {
    NyxDicObj* element = nullptr;
    NyxDicIdentificator name;
    /// Increases with each filing.
    std::uint64_t order = 0;
  };

  /// The element's filing, or null: a filing under its number that is another element's is not its. The pointer is
  /// good until the filings change.
  const Filing* find(const NyxDicObj& element) const;
  /// Records the filing of an element that has none.
  void insert(Filing filing);
  /// False when the element has no filing, and then changes nothing.
  bool erase(const NyxDicObj& element);
  void clear() { _pages.clear(); }

  /// Calls `visit` with each filing, in no particular order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const auto& [number, page] : _pages) {
      for (std::size_t at = page.front; at < page.filings.size(); ++at) visit(page.filings[at]);
    }
  }

 private:
  static constexpr std::uint64_t kPageSize = 64;

  /// The filings of 64 numbers. Elements mostly leave in the order of their numbers: the filing of one that leaves
  /// from the front is emptied where it lies, rather than the others moved over it.
  struct Page {
    /// A bit for each number of the page that is filed.
    std::uint64_t filed = 0;
    /// One for each bit, in order, from `front` on; those before it are empty.
    std::vector<Filing> filings;
    std::uint32_t front = 0;

    /// The place in `filings` of the number at `bit`, filed or not.
    std::size_t placeOf(std::uint32_t bit) const {
      return front + static_cast<std::size_t>(std::popcount(filed & ((std::uint64_t{1} << bit) - 1)));
    }
  };

  std::unordered_map<std::uint64_t, Page> _pages;
};
