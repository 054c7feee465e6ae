#pragma once

#include <cstddef>
#include <cstdint>

#include "QAVPLMDictionary/NYXDicTools/NyxAddressWord.h"

/// Where a search will read next, in one word: the first cache line of a stretch of memory and how many lines it takes.
/// A table keeps one beside an entry so that a search asks for those lines as soon as it has found the entry, and their
/// misses overlap the miss of what leads to them instead of following it.
///
/// It is a hint, and nothing checks it: a request never faults, so one that has gone stale costs time, never a wrong
/// answer. The lines are asked for as data read once, so that a round of searches over more than the caches hold does
/// not push out of the outer caches what it reads again.
class NyxReadAhead {
 public:
  static constexpr std::size_t kLineBytes = 64;

  /// None.
  NyxReadAhead() = default;
  /// The lines of `bytes` bytes from `start`; none for no bytes, or for more than 65,535 lines.
  NyxReadAhead(const void* start, std::size_t bytes) {
    if (bytes == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(start) / kLineBytes;
    const auto last = (reinterpret_cast<std::uintptr_t>(start) + bytes - 1) / kLineBytes;
    if (last - first >= 0xFFFF) return;
    _word = NyxAddressWord::pack(first * kLineBytes, static_cast<std::uint16_t>(last - first + 1));
  }

  bool operator==(const NyxReadAhead&) const = default;

  /// Asks for the lines, and waits for none of them.
  [[gnu::always_inline]] void request() const {
    const auto* const start = reinterpret_cast<const char*>(NyxAddressWord::addressOf(_word));
    const std::size_t lines = NyxAddressWord::highOf(_word);
    for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(start + line * kLineBytes, 0, 0);
  }

 private:
  std::uint64_t _word = 0;
};
