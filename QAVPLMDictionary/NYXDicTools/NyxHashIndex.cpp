#include "QAVPLMDictionary/NYXDicTools/NyxHashIndex.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

NyxHashIndex::~NyxHashIndex() { QAVOmxMemoryManager::Free(_buckets, _size * sizeof(Bucket)); }

void NyxHashIndex::insert(std::uint32_t hash, std::uint32_t position) {
  if ((std::size_t{_count} + 1) * 3 > std::size_t{_size} * 2) grow();
  place({hash, position});
  ++_count;
}

void NyxHashIndex::erase(std::uint32_t hash, std::uint32_t position) {
  std::size_t hole = home(hash);
  while (_buckets[hole].position != position) hole = next(hole);

  // Pull the following buckets back over the hole, so that no search has to step over a deleted one.
  const std::size_t mask = _size - 1;
  for (std::size_t at = next(hole); _buckets[at].position != absent; at = next(at)) {
    const std::size_t displacement = (at - home(_buckets[at].hash)) & mask;
    if (displacement < ((at - hole) & mask)) continue;
    _buckets[hole] = _buckets[at];
    hole = at;
  }
  _buckets[hole] = {};
  --_count;
}

void NyxHashIndex::place(Bucket bucket) {
  std::size_t at = home(bucket.hash);
  while (_buckets[at].position != absent) at = next(at);
  _buckets[at] = bucket;
}

void NyxHashIndex::grow() {
  constexpr std::uint32_t smallest = 32;
  NyxHashIndex old = std::move(*this);
  _size = std::max(smallest, old._size * 2);
  _buckets = static_cast<Bucket*>(QAVOmxMemoryManager::Alloc(_size * sizeof(Bucket)));
  std::uninitialized_fill_n(_buckets, _size, Bucket{});
  _count = old._count;
  for (const Bucket& bucket : std::span(old._buckets, old._size)) {
    if (bucket.position != absent) place(bucket);
  }
}
