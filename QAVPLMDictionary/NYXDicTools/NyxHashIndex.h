#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/collections/QAVHashBuckets.h"

/// Finds positions in a sequence kept elsewhere, by hash. It is the lookup half of `NyxOrderedSet`: a table of eight
/// bytes a bucket that never looks at the entries itself. An empty one allocates nothing, and the index itself is
/// sixteen bytes, since every set of more than a few entries holds one.
class NyxHashIndex {
 public:
  static constexpr std::uint32_t absent = UINT32_MAX;

  bool empty() const { return _buckets.empty(); }

  /// The position filed under `hash` for which `matches(position)` holds, or `absent`.
  template <class Matches>
  std::uint32_t find(std::uint32_t hash, Matches matches) const {
    const Bucket* found = _buckets.find(hash, [&](const Bucket& bucket) { return matches(bucket.position); });
    return found ? found->position : absent;
  }

  // Out of line, like the growth of the table: loading inserts often, and a search is the only step worth inlining.
  void insert(std::uint32_t hash, std::uint32_t position);

  /// Forgets a position that was filed under `hash`.
  void erase(std::uint32_t hash, std::uint32_t position);

  /// Forgets everything and frees the table.
  void clear() { _buckets.clear(); }

 private:
  struct Bucket {
    std::uint32_t fullHash = 0;
    std::uint32_t position = absent;

    std::uint32_t hash() const { return fullHash; }
    bool isEmpty() const { return position == absent; }
  };

  QAVHashBuckets<Bucket> _buckets;
};
