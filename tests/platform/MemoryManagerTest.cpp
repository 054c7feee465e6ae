#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>

#include "platform/system/QAVOmxMemoryManager.h"

TEST(MemoryManager, BlocksOfAllSizesStayApartAsTheyComeAndGo) {
  std::mt19937 random(3);
  std::vector<std::span<unsigned char>> blocks(4000);
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      std::span<unsigned char>& block = blocks[i];
      const auto mark = static_cast<unsigned char>(i);
      ASSERT_EQ(std::ranges::count(block, mark), std::ssize(block));
      QAVOmxMemoryManager::Free(block.data(), block.size());
      if (round == 3) continue;

      const std::size_t size = i % 2000 == 7 ? (2 << 20) + random() % 3 : random() % 5000;
      block = {static_cast<unsigned char*>(QAVOmxMemoryManager::Alloc(size)), size};
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % QAVOmxMemoryManager::alignment, 0u);
      std::memset(block.data(), mark, size);
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsWatched = true;
#elif defined(__has_feature)
constexpr bool kHeapIsWatched = __has_feature(address_sanitizer);
#else
constexpr bool kHeapIsWatched = false;
#endif

TEST(MemoryManager, BlocksOfAPowerOfTwoUpToACacheLineNeverSpanTwoLines) {
  if (kHeapIsWatched) GTEST_SKIP() << "Under AddressSanitizer the ordinary heap serves every block";
  // Sizes that leave the free space at every multiple of 8, and some blocks freed in between for the lists to serve.
  constexpr std::size_t sizes[] = {8, 16, 24, 32, 40, 64, 56, 16, 48, 32, 8, 64};
  std::vector<std::pair<void*, std::size_t>> blocks;
  for (std::size_t i = 0; i < 200'000; ++i) {
    const std::size_t size = sizes[i % std::size(sizes)];
    void* const block = QAVOmxMemoryManager::Alloc(size);
    if (std::has_single_bit(size)) {
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % size, 0u) << "a block of " << size << " bytes, the " << i;
    }
    blocks.emplace_back(block, size);
    if (i % 7 == 3) {
      QAVOmxMemoryManager::Free(blocks[i / 2].first, blocks[i / 2].second);
      blocks[i / 2].first = nullptr;
    }
  }
  for (const auto& [block, size] : blocks) {
    if (block) QAVOmxMemoryManager::Free(block, size);
  }
}

TEST(MemoryManager, TablesOfAPowerOfTwoStartALine) {
  if (kHeapIsWatched) GTEST_SKIP() << "Under AddressSanitizer the ordinary heap serves every block";
  // Each table follows a block that leaves the free space off a line's boundary; every other one is freed again, so
  // that the lists serve some of them.
  constexpr std::size_t tableSizes[] = {128, 256, 1024, 4096, 512 << 10};
  constexpr std::size_t lineSize = 64;
  std::vector<std::pair<void*, std::size_t>> blocks;
  for (std::size_t i = 0; i < 400; ++i) {
    blocks.emplace_back(QAVOmxMemoryManager::Alloc(24), 24);
    const std::size_t size = tableSizes[i % std::size(tableSizes)];
    void* const table = QAVOmxMemoryManager::Alloc(size);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(table) % lineSize, 0u) << "a table of " << size << " bytes, the " << i;
    if (i % 2 == 0) {
      QAVOmxMemoryManager::Free(table, size);
    } else {
      blocks.emplace_back(table, size);
    }
  }
  for (const auto& [block, size] : blocks) QAVOmxMemoryManager::Free(block, size);
}

TEST(MemoryManager, TheBytesThatABlockIsReadFromLieOnOneLineWhereTheyFit) {
  if (kHeapIsWatched) GTEST_SKIP() << "Under AddressSanitizer the ordinary heap serves every block";
  struct Asked {
    std::size_t size;
    std::size_t readFrom;
  };
  // Read parts of several lengths, exactly a line, more than a line, and one that starts within a word. Each has a
  // block size of its own, as a freed block comes back for the next one of its size.
  constexpr Asked asked[] = {{71, 8}, {88, 40}, {100, 40}, {80, 16}, {150, 8}, {117, 61}};
  // Between them, blocks of other sizes that leave the free space at every multiple of 8.
  constexpr std::size_t between[] = {8, 16, 8, 32, 8};
  constexpr std::size_t kLine = 64;
  // Blocks that the tests before this one freed come back first, wherever they lie: keep them out of the way.
  std::vector<std::pair<void*, std::size_t>> blocks;
  for (const auto& [size, readFrom] : asked) {
    for (int i = 0; i < 1000; ++i) blocks.emplace_back(QAVOmxMemoryManager::Alloc(size), size);
  }
  const std::size_t placedFrom = blocks.size();
  for (std::size_t i = 0; i < 100'000; ++i) {
    const auto [size, readFrom] = asked[i % std::size(asked)];
    auto* const block = static_cast<char*>(QAVOmxMemoryManager::AllocReadFrom(size, readFrom));
    if (size - readFrom / 8 * 8 <= kLine) {
      const auto first = reinterpret_cast<std::uintptr_t>(block + readFrom);
      const auto last = reinterpret_cast<std::uintptr_t>(block + size - 1);
      ASSERT_EQ(first / kLine, last / kLine) << size << " bytes read from " << readFrom << ", the " << i;
    }
    blocks.emplace_back(block, size);
    const std::size_t other = between[i % std::size(between)];
    blocks.emplace_back(QAVOmxMemoryManager::Alloc(other), other);
    if (i % 5 == 2) {
      auto& [freed, freedSize] = blocks[placedFrom + i / 2 * 2];
      QAVOmxMemoryManager::Free(freed, freedSize);
      freed = nullptr;
    }
  }
  for (const auto& [block, size] : blocks) {
    if (block) QAVOmxMemoryManager::Free(block, size);
  }
}
