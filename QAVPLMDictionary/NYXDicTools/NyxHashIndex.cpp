#include "QAVPLMDictionary/NYXDicTools/NyxHashIndex.h"

#include <algorithm>
#include <utility>

void NyxHashIndex::insert(std::uint32_t hash, std::uint32_t position) {
  if ((_count + 1) * 3 > _buckets.size() * 2) grow();
  place({hash, position});
  ++_count;
}

void NyxHashIndex::erase(std::uint32_t hash, std::uint32_t position) {
  std::size_t hole = home(hash);
  while (_buckets[hole].position != position) hole = next(hole);

  // Pull the following buckets back over the hole, so that no search has to step over a deleted one.
  const std::size_t mask = _buckets.size() - 1;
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
  constexpr std::size_t smallest = 32;
  const auto old = std::exchange(_buckets, QAVOmxPooledVector<Bucket>(std::max(smallest, _buckets.size() * 2)));
  for (const Bucket bucket : old) {
    if (bucket.position != absent) place(bucket);
  }
}
