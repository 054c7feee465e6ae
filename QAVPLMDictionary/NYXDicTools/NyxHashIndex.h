#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/system/QAVOmxMemoryManager.h"

/// Finds positions in a sequence kept elsewhere, by hash. It is the lookup half of `NyxOrderedSet`: an open-addressed
/// table of eight bytes a bucket that never looks at the entries itself.
class NyxHashIndex {
 public:
  static constexpr std::uint32_t absent = UINT32_MAX;

  bool empty() const { return _count == 0; }

  /// The position filed under `hash` for which `matches(position)` holds, or `absent`.
  template <class Matches>
  std::uint32_t find(std::uint32_t hash, Matches matches) const {
    if (empty()) return absent;
    for (std::size_t at = home(hash); _buckets[at].position != absent; at = next(at)) {
      if (_buckets[at].hash == hash && matches(_buckets[at].position)) return _buckets[at].position;
    }
    return absent;
  }

  void insert(std::uint32_t hash, std::uint32_t position);

  /// Forgets a position that was filed under `hash`.
  void erase(std::uint32_t hash, std::uint32_t position);

  /// Forgets everything and frees the table.
  void clear() { *this = {}; }

 private:
  struct Bucket {
    std::uint32_t hash = 0;
    std::uint32_t position = absent;
  };

  std::size_t home(std::uint32_t hash) const { return hash & (_buckets.size() - 1); }
  std::size_t next(std::size_t at) const { return (at + 1) & (_buckets.size() - 1); }
  void place(Bucket bucket);
  void grow();

  QAVOmxPooledVector<Bucket> _buckets;  ///< A power of two of them, at most two thirds in use.
  std::size_t _count = 0;
};
