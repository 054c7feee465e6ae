#pragma once

#include <cstdint>

/// A word that holds an address in its low 48 bits, which is all that user space addresses take on the platforms the
/// library builds for, and 16 bits of its owner's above it: a table's entry that carries part of a hash beside its
/// pointer, so that a search reads one word where it would read two.
class NyxAddressWord {
 public:
  static constexpr int kAddressBits = 48;
  static constexpr std::uint64_t kAddressMask = (std::uint64_t{1} << kAddressBits) - 1;

  /// The word of `address` with `high` above it. An address that does not fit ends the process, with a line that says
  /// why: the table would otherwise lose what it points to.
  static std::uint64_t pack(std::uintptr_t address, std::uint16_t high);

  static std::uintptr_t addressOf(std::uint64_t word) { return word & kAddressMask; }
  static std::uint16_t highOf(std::uint64_t word) { return static_cast<std::uint16_t>(word >> kAddressBits); }
};
