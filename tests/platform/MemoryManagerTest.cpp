#include <gtest/gtest.h>

#include <algorithm>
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
