#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "platform/system/QAVOmxMemoryManager.h"

/// An open-addressed table of buckets that each carry the hash of their key, searched by linear probing, at most two
/// thirds full: a search reads nearly two buckets. A removal pulls the buckets after it back over its place, so that no
/// search steps over a removed one. An empty table allocates nothing, and the table itself is sixteen bytes.
///
/// `Bucket` gives the hash of its key by `hash()`, is empty as it is default-made, and says so by
/// `isEmpty()`. A bucket's address is good until the table changes.
template <class Bucket>
class QAVHashBuckets {
 public:
  QAVHashBuckets() = default;
  QAVHashBuckets(QAVHashBuckets&& other) noexcept { swap(other); }
  QAVHashBuckets& operator=(QAVHashBuckets other) noexcept {
    swap(other);
    return *this;
  }
  ~QAVHashBuckets() {
    std::destroy_n(_buckets, _size);
    QAVOmxMemoryManager::Free(_buckets, _size * sizeof(Bucket));
  }

  bool empty() const { return _count == 0; }

  /// The bucket filed under `hash` for which `matches(bucket)` holds, or null.
  template <class Matches>
  const Bucket* find(std::uint32_t hash, Matches matches) const {
    if (empty()) return nullptr;
    for (std::size_t at = home(hash); !_buckets[at].isEmpty(); at = next(at)) {
      if (_buckets[at].hash() == hash && matches(_buckets[at])) return &_buckets[at];
    }
    return nullptr;
  }
  template <class Matches>
  Bucket* find(std::uint32_t hash, Matches matches) {
    return const_cast<Bucket*>(std::as_const(*this).find(hash, matches));
  }

  /// Files a bucket, which must not be empty.
  void insert(Bucket bucket) {
    if (isFullFor(std::size_t{_count} + 1)) grow();
    place(std::move(bucket));
    ++_count;
  }

  /// Empties one of this table's buckets.
  void erase(const Bucket& bucket) {
    auto hole = static_cast<std::size_t>(&bucket - _buckets);
    const std::size_t mask = _size - 1;
    for (std::size_t at = next(hole); !_buckets[at].isEmpty(); at = next(at)) {
      const std::size_t displacement = (at - home(_buckets[at].hash())) & mask;
      if (displacement < ((at - hole) & mask)) continue;
      _buckets[hole] = std::move(_buckets[at]);
      hole = at;
    }
    _buckets[hole] = Bucket{};
    --_count;
  }

  /// Forgets everything and frees the table.
  void clear() { *this = {}; }

 private:
  bool isFullFor(std::size_t count) const { return count * 3 > std::size_t{_size} * 2; }

  std::size_t home(std::uint32_t hash) const { return hash & (_size - 1); }
  std::size_t next(std::size_t at) const { return (at + 1) & (_size - 1); }

  void place(Bucket bucket) {
    std::size_t at = home(bucket.hash());
    while (!_buckets[at].isEmpty()) at = next(at);
    _buckets[at] = std::move(bucket);
  }

  void grow() {
    constexpr std::uint32_t smallest = 32;
    QAVHashBuckets old = std::move(*this);
    _size = std::max(smallest, old._size * 2);
    _buckets = static_cast<Bucket*>(QAVOmxMemoryManager::Alloc(_size * sizeof(Bucket)));
    std::uninitialized_value_construct_n(_buckets, _size);
    _count = old._count;
    for (Bucket& bucket : std::span(old._buckets, old._size)) {
      if (!bucket.isEmpty()) place(std::move(bucket));
    }
  }

  void swap(QAVHashBuckets& other) noexcept {
    std::swap(_buckets, other._buckets);
    std::swap(_size, other._size);
    std::swap(_count, other._count);
  }

  Bucket* _buckets = nullptr;  ///< `_size` of them, a power of two.
  std::uint32_t _size = 0;
  std::uint32_t _count = 0;
};
