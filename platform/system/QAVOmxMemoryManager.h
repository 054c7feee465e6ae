#pragma once

#include <cstddef>
#include <vector>

/// Memory for the very many small objects of a model, and for its few large tables.
///
/// A small block costs its size rounded up to 8 bytes and a few instructions, with no header. Blocks are cut from large
/// pages where the system has them, because touching fresh memory a small page at a time would be the greatest single
/// cost of loading. Freed blocks are reused; only those of 2 MB and more go back to the system.
///
/// Like reference counts, the pool is not guarded: callers serialise their calls. Under AddressSanitizer every block
/// comes from the ordinary heap, where it can be watched.
class QAVOmxMemoryManager {
 public:
  static constexpr std::size_t alignment = 8;

  /// Throws `std::bad_alloc` when there is no memory.
  static void* Alloc(std::size_t size);

  /// A block whose bytes from `readFrom` to its end lie on one cache line where they fit in one, for a small object
  /// that is read there and seldom before: placed at random, a name's length and text would span two lines once in
  /// eight. A block that was freed and is taken again lies where it lay.
  static void* AllocReadFrom(std::size_t size, std::size_t readFrom);

  /// `size` is the one that the block was asked with.
  static void Free(void* block, std::size_t size) noexcept;
};

/// A base that takes the objects of a class, and of those derived from it, from the pool.
struct QAVOmxPooled {
  static void* operator new(std::size_t size) { return QAVOmxMemoryManager::Alloc(size); }
  static void operator delete(void* block, std::size_t size) { QAVOmxMemoryManager::Free(block, size); }
};

/// The pool as a standard allocator.
template <class T>
struct QAVOmxAllocator {
  using value_type = T;

  QAVOmxAllocator() = default;
  template <class Other>
  QAVOmxAllocator(const QAVOmxAllocator<Other>&) {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= QAVOmxMemoryManager::alignment);
    return static_cast<T*>(QAVOmxMemoryManager::Alloc(count * itemSize));
  }
  void deallocate(T* items, std::size_t count) { QAVOmxMemoryManager::Free(items, count * itemSize); }

  bool operator==(const QAVOmxAllocator&) const = default;

 private:
  // A vector of pointers sizes pointers, as it should.
  static constexpr std::size_t itemSize = sizeof(T);  // NOLINT(bugprone-sizeof-expression)
};

template <class T>
using QAVOmxPooledVector = std::vector<T, QAVOmxAllocator<T>>;
