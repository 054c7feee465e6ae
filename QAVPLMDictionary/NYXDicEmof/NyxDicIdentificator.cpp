/*
 * Builds, shares and frees the counted blocks behind names. A constructor hashes the text and lays
 * out header, text and NUL in one allocation; the last name to let go of a block passes it to
 * `destroy`, which must work out the same size again. Texts of 65535 bytes or more carry their
 * length ahead of the header, so allocating, measuring and freeing all branch on that.
 */
#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentificator.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <new>

#include "platform/system/QAVOmxMemoryManager.h"
#include "platform/text/QAVOmxTextStream.h"

NyxDicIdentificator::NyxDicIdentificator(std::string_view text) : NyxDicIdentificator(text, nyxHashText(text)) {}

NyxDicIdentificator::NyxDicIdentificator(std::string_view text, std::uint32_t hash) {
  // An empty text leaves `_block` null, so an empty name and a null name are the same thing.
  if (text.empty()) return;
  // A comparison reads the length and the text, not the count of references and the hash ahead of them.
  const bool isLong = Block::isLong(text.size());
  char* memory = static_cast<char*>(
      QAVOmxMemoryManager::AllocReadFrom(Block::allocationSize(text.size()), offsetof(Block, length)));
  if (isLong) {
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(memory, &size, sizeof size);
    memory += sizeof size;
  }
  _block = new (memory) Block{1, hash, isLong ? Block::longText : static_cast<std::uint16_t>(text.size())};
  // `copy` returns the number of bytes copied, which is the index of the NUL: 4 for "Area".
  _block->text()[text.copy(_block->text(), text.size())] = '\0';
}

std::size_t NyxDicIdentificator::Block::allocationSize(std::size_t textSize) {
  // "Area" takes 10 + 4 + 1 = 15 bytes; a text of 65535 bytes takes 4 + 10 + 65535 + 1 = 65550.
  return (isLong(textSize) ? sizeof(std::uint32_t) : 0) + sizeof(Block) + textSize + 1;
}

std::size_t NyxDicIdentificator::Block::longSize() const {
  std::uint32_t size = 0;
  std::memcpy(&size, reinterpret_cast<const char*>(this) - sizeof size, sizeof size);
  return size;
}

NyxDicIdentificator NyxDicIdentificator::shared(std::string_view text) {
  // The values last made, one for each few bits of the hash: a package repeats its values from one element to the
  // next. Never destroyed, as values may be made while the process exits.
  static constexpr std::size_t kKept = 64;
  static auto& kept = *new std::array<NyxDicIdentificator, kKept>;

  const std::uint32_t hash = nyxHashText(text);
  // Hashes 66 and 130 both fall in slot 2, so their texts displace each other; names already
  // handed out keep their own reference to the block.
  NyxDicIdentificator& recent = kept[hash % kKept];
  if (recent.fullHash() != hash || recent.view() != text) recent = NyxDicIdentificator(text, hash);
  return recent;
}

NyxDicIdentificator::NyxDicIdentificator(const NyxDicIdentificator& first, const NyxDicIdentificator& second,
                                         const NyxDicIdentificator& third, const NyxDicIdentificator& fourth)
    : NyxDicIdentificator(first.asQUS() + second.view() + third.view() + fourth.view()) {}

void NyxDicIdentificator::destroy(Block* block) {
  if (block->length == Block::longText) [[unlikely]]
    return destroyLong(block);
  QAVOmxMemoryManager::Free(block, Block::allocationSize(block->length));
}

void NyxDicIdentificator::destroyLong(Block* block) {
  // The allocation starts at the length, four bytes before the block, and that address is the one
  // to free.
  QAVOmxMemoryManager::Free(reinterpret_cast<char*>(block) - sizeof(std::uint32_t),
                            Block::allocationSize(block->longSize()));
}

unsigned short NyxDicIdentificator::hash() const {
  std::uint32_t hash = 0;
  for (const char byte : view()) {
    // Bytes from 0x80 up count as negative: 0xC3 adds -61. Reading them as unsigned would change
    // the hash of non-ASCII names.
    hash = (hash << 4) + static_cast<std::uint32_t>(static_cast<signed char>(byte));
    const std::uint32_t high = hash & 0xF0000000;
    hash ^= (high >> 24) ^ high;
  }
  return static_cast<unsigned short>(hash);
}

int NyxDicIdentificator::StrCompare(const NyxDicIdentificator& a, const NyxDicIdentificator& b) {
  const int order = a.view().compare(b.view());
  return (order > 0) - (order < 0);
}

void NyxDicIdentificator::dump(QAVOmxTextStream& stream) const { stream << view(); }
