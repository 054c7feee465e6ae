#include "QAVPLMDictionary/NYXDicTools/NyxHashIndex.h"

void NyxHashIndex::insert(std::uint32_t hash, std::uint32_t position) { _buckets.insert({hash, position}); }

void NyxHashIndex::erase(std::uint32_t hash, std::uint32_t position) {
  _buckets.erase(*_buckets.find(hash, [position](const Bucket& bucket) { return bucket.position == position; }));
}
