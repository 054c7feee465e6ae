#include "platform/system/QAVOmxMemoryManager.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define QAV_HEAP_IS_WATCHED true
#elif defined(__has_feature)
#define QAV_HEAP_IS_WATCHED __has_feature(address_sanitizer)
#else
#define QAV_HEAP_IS_WATCHED false
#endif

namespace {

constexpr std::size_t kGrain = QAVOmxMemoryManager::alignment;
constexpr std::size_t kLargestSmallBlock = 2048;
constexpr std::size_t kLargePage = 2 << 20;
constexpr std::size_t kCacheLine = 64;

constexpr std::size_t roundUpTo(std::size_t step, std::size_t size) { return (size + step - 1) / step * step; }

/// Whole large pages at a large page's boundary.
char* mapPages(std::size_t size, bool preferLargePages) {
  void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();

  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  const std::size_t before = roundUpTo(kLargePage, address) - address;
  char* start = static_cast<char*>(mapped) + before;
  if (before > 0) munmap(mapped, before);
  munmap(start + size, kLargePage - before);
  if (preferLargePages) madvise(start, size, MADV_HUGEPAGE);
  return start;
}

/// The blocks below the size of a large page. Small ones come in steps of 8 bytes and the others in powers of two, each
/// size with its list of free blocks.
class BlockPool {
 public:
  void* take(std::size_t size) {
    size = blockSize(size);
    if (FreeBlock*& first = freeBlocks(size)) return std::exchange(first, first->next);
    return cut(size, [this, size] { return gapBefore(size); });
  }

  /// A block from a free list is taken wherever it lies, so that the lists never keep blocks that no one takes.
  void* take(std::size_t size, std::size_t readFrom) {
    readFrom = std::min(readFrom, size) / kGrain * kGrain;  // The gap before the block is then a multiple of 8.
    const std::size_t read = size - readFrom;
    size = blockSize(size);
    if (FreeBlock*& first = freeBlocks(size)) return std::exchange(first, first->next);
    return cut(size, [this, size, readFrom, read] { return gapBefore(size, readFrom, read); });
  }

  void giveBack(void* block, std::size_t size) {
    FreeBlock*& first = freeBlocks(blockSize(size));
    first = new (block) FreeBlock{first};
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  /// Cuts a block from the memory not yet used, after the gap that `gapHere` tells for the place at hand.
  template <class Gap>
  void* cut(std::size_t size, const Gap& gapHere) {
    std::size_t gap = gapHere();
    if (gap + size > _unusedSize) {
      refill(size);
      gap = gapHere();
    }
    if (gap) {
      giveBack(std::exchange(_unused, _unused + gap), gap);
      _unusedSize -= gap;
    }
    _unusedSize -= size;
    return std::exchange(_unused, _unused + size);
  }

  /// A new block whose size is a power of two up to a cache line starts at a multiple of its size, so that it never
  /// spans two lines: such small objects are mostly read whole. A larger one, mostly a table, starts a line, so that
  /// its buckets lie as they would in a line of their own. The bytes skipped serve smaller blocks.
  std::size_t gapBefore(std::size_t size) const {
    const bool isPowerOfTwo = (size & (size - 1)) == 0;  // Without a call that `std::has_single_bit` may make.
    if (!isPowerOfTwo) return 0;
    return -reinterpret_cast<std::uintptr_t>(_unused) & (std::min(size, kCacheLine) - 1);
  }

  /// Or else the `read` bytes from `readFrom` on start the next line, if they would span two and fit in one.
  std::size_t gapBefore(std::size_t size, std::size_t readFrom, std::size_t read) const {
    if (const std::size_t gap = gapBefore(size)) return gap;
    const std::size_t readAt = (reinterpret_cast<std::uintptr_t>(_unused) + readFrom) & (kCacheLine - 1);
    return read <= kCacheLine && readAt + read > kCacheLine ? kCacheLine - readAt : 0;
  }

  static std::size_t blockSize(std::size_t size) {
    return size <= kLargestSmallBlock ? roundUpTo(kGrain, std::max(size, kGrain)) : std::bit_ceil(size);
  }

  FreeBlock*& freeBlocks(std::size_t size) {
    return size <= kLargestSmallBlock ? _freeSmall[size / kGrain] : _freePowers[std::countr_zero(size)];
  }

  /// Finds new memory to cut blocks from.
  void refill(std::size_t size) {
    while (_unusedSize > 0) {
      // Each piece at a multiple of its size, as `gapBefore` would place it.
      const std::size_t boundary = std::size_t{1} << std::countr_zero(reinterpret_cast<std::uintptr_t>(_unused));
      const std::size_t piece = std::min(std::bit_floor(_unusedSize), boundary);
      giveBack(std::exchange(_unused, _unused + piece), piece);
      _unusedSize -= piece;
    }

    // What a growing table has left behind serves small objects. Cutting it up for other tables too would fragment it
    // without end.
    for (std::size_t spare = 2 * kLargestSmallBlock; size <= kLargestSmallBlock && spare <= kLargePage; spare *= 2) {
      if (!freeBlocks(spare)) continue;
      _unused = static_cast<char*>(take(spare));
      _unusedSize = spare;
      return;
    }

    // The first page is an ordinary one, so that a small model stays small.
    _unused = mapPages(kLargePage, _unused != nullptr);
    _unusedSize = kLargePage;
  }

  FreeBlock* _freeSmall[kLargestSmallBlock / kGrain + 1] = {};
  FreeBlock* _freePowers[std::countr_zero(kLargePage) + 1] = {};
  char* _unused = nullptr;
  std::size_t _unusedSize = 0;
};

/// Never constructed or destroyed at run time, so objects may come and go while libraries load and unload.
constinit BlockPool blockPool;

}  // namespace

void* QAVOmxMemoryManager::Alloc(std::size_t size) {
  if (QAV_HEAP_IS_WATCHED) return ::operator new(size);
  return size < kLargePage ? blockPool.take(size) : mapPages(roundUpTo(kLargePage, size), true);
}

void* QAVOmxMemoryManager::AllocReadFrom(std::size_t size, std::size_t readFrom) {
  if (QAV_HEAP_IS_WATCHED || size >= kLargePage) return Alloc(size);
  return blockPool.take(size, readFrom);
}

void QAVOmxMemoryManager::Free(void* block, std::size_t size) noexcept {
  if (QAV_HEAP_IS_WATCHED || !block) return ::operator delete(block);
  if (size < kLargePage) return blockPool.giveBack(block, size);
  munmap(block, roundUpTo(kLargePage, size));
}
