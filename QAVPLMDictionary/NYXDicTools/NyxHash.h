#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

/// Spreads the bits of a word over all 32 bits of the result.
inline std::uint32_t nyxMixBits(std::uint64_t word) {
  constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
  word = (word ^ (word >> 32)) * multiplier;
  return static_cast<std::uint32_t>(((word ^ (word >> 32)) * multiplier) >> 32);
}

/// Hashes a whole text, eight bytes at a time. Values differ between platforms: never store one.
inline std::uint32_t nyxHashText(std::string_view text) {
  std::uint64_t state = text.size();
  const auto absorb = [&state](std::uint64_t word) {
    state = (state ^ word) * 0xFF51AFD7ED558CCD;
    state ^= state >> 29;
  };
  const auto read = [text]<class Word>(Word word, std::size_t offset) -> std::uint64_t {
    std::memcpy(&word, text.data() + offset, sizeof word);
    return word;
  };

  // The last read overlaps the one before it, which spares a loop over the remaining bytes.
  const std::size_t size = text.size();
  if (size >= 8) {
    for (std::size_t offset = 0; offset + 8 < size; offset += 8) absorb(read(std::uint64_t{}, offset));
    absorb(read(std::uint64_t{}, size - 8));
  } else if (size >= 4) {
    absorb(read(std::uint32_t{}, 0) << 32 | read(std::uint32_t{}, size - 4));
  } else if (size > 0) {
    absorb((read(std::uint8_t{}, 0) << 24) | (read(std::uint8_t{}, size / 2) << 16) |
           (read(std::uint8_t{}, size - 1) << 8));
  }
  return nyxMixBits(state);
}

/// Whether two texts of `size` bytes are equal. Names are short, so words are compared inline, the last one
/// overlapping the one before it, as `nyxHashText` reads them, rather than through a call of `memcmp`.
inline bool nyxHasSameBytes(const char* text, const char* other, std::size_t size) {
  const auto differ = [&]<class Word>(Word, std::size_t offset) {
    Word word;
    Word otherWord;
    std::memcpy(&word, text + offset, sizeof word);
    std::memcpy(&otherWord, other + offset, sizeof word);
    return word != otherWord;
  };
  if (size >= 8) {
    for (std::size_t offset = 0; offset + 8 < size; offset += 8) {
      if (differ(std::uint64_t{}, offset)) return false;
    }
    return !differ(std::uint64_t{}, size - 8);
  }
  if (size >= 4) return !differ(std::uint32_t{}, 0) && !differ(std::uint32_t{}, size - 4);
  return size == 0 || (text[0] == other[0] && text[size / 2] == other[size / 2] && text[size - 1] == other[size - 1]);
}

/// Whether two texts are equal, by the comparison above: the readers compare the tags and the words of their tables,
/// which are as short, this way rather than through `memcmp`.
inline bool nyxIsSameText(std::string_view text, std::string_view other) {
  return text.size() == other.size() && nyxHasSameBytes(text.data(), other.data(), text.size());
}

/// The hash that the library's tables use. Equal texts hash alike whatever their type, so a table keyed by one kind
/// of text can be searched with another.
template <class Key>
std::uint32_t nyxHash(const Key& key) {
  if constexpr (requires { key.fullHash(); }) {
    return key.fullHash();
  } else if constexpr (requires { key.view(); }) {
    return nyxHashText(key.view());
  } else if constexpr (std::convertible_to<const Key&, std::string_view>) {
    return nyxHashText(key);
  } else if constexpr (std::is_pointer_v<Key>) {
    return nyxMixBits(reinterpret_cast<std::uintptr_t>(key));
  } else {
    return nyxMixBits(std::hash<Key>{}(key));
  }
}
