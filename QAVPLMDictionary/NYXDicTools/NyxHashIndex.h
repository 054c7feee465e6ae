#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/system/QAVOmxMemoryManager.h"

/// Finds positions in a sequence kept elsewhere, by hash. It is the lookup half of `NyxOrderedSet`: an open-addressed
/// table of eight bytes a bucket that never looks at the entries itself. An empty one allocates nothing, and the index
/// itself is sixteen bytes, since every set of more than a few entries holds one.
class NyxHashIndex {
 public:
  static constexpr std::uint32_t absent = UINT32_MAX;

  NyxHashIndex() = default;
  NyxHashIndex(NyxHashIndex&& other) noexcept { swap(other); }
  NyxHashIndex& operator=(NyxHashIndex other) noexcept {
    swap(other);
    return *this;
  }
  ~NyxHashIndex();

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

  std::size_t home(std::uint32_t hash) const { return hash & (_size - 1); }
  std::size_t next(std::size_t at) const { return (at + 1) & (_size - 1); }
  void place(Bucket bucket);
  void grow();
  void swap(NyxHashIndex& other) noexcept {
    std::swap(_buckets, other._buckets);
    std::swap(_size, other._size);
    std::swap(_count, other._count);
  }

  Bucket* _buckets = nullptr;  ///< `_size` of them, a power of two, at most two thirds in use.
  std::uint32_t _size = 0;
  std::uint32_t _count = 0;
};
