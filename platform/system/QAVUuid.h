#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "platform/text/QAVUnicodeString.h"

class QAVOmxTextStream;

/// A 16-byte identifier. The default value is the null uuid, all zeros.
class QAVUuid {
 public:
  static constexpr std::size_t byteCount = 16;
  using Bytes = std::array<unsigned char, byteCount>;

  constexpr QAVUuid() = default;
  constexpr explicit QAVUuid(const Bytes& bytes) : _bytes(bytes) {}

  /// A fresh uuid. It costs no system call, and a forked process draws other values than its parent.
  static QAVUuid generate();
  /// The uuid of this process's series that carries `number`: a random prefix, drawn once for the process, with the
  /// low four bytes of the number in its last four bytes and the high four mixed into the four before them. It costs
  /// no draw, and `seriesNumber` reads the number back, so a table can file such uuids by number without hashing them.
  /// Below 2^32 the number only replaces the last four bytes; the bits of a random uuid are kept below 2^56. A forked
  /// process goes on with its parent's prefix.
  static QAVUuid ofSeries(std::uint64_t number);
  /// The number, when the uuid is one of this process's series. Inline, so that the caller has the number and the
  /// answer in registers: returned from a call, they are put together in memory and read back whole, which the
  /// processor cannot forward from the two stores and waits for.
  [[gnu::always_inline]] std::optional<std::uint64_t> seriesNumber() const {
    const unsigned char* const prefix = seriesPrefix().data();
    if (std::memcmp(_bytes.data(), prefix, seriesPrefixSize) != 0) return std::nullopt;
    const std::uint32_t high = wordAt(_bytes.data(), seriesHighAt) ^ wordAt(prefix, seriesHighAt);
    return std::uint64_t{mostSignificantFirst(high)} << 32 | wordAt(_bytes.data(), seriesLowAt);
  }

  /// The first 16 bytes at an address.
  static QAVUuid fromBytes(const void* bytes) {
    QAVUuid uuid;
    std::memcpy(uuid._bytes.data(), bytes, byteCount);
    return uuid;
  }

  const Bytes& bytes() const { return _bytes; }
  const unsigned char* data() const { return _bytes.data(); }
  /// Two words compared inline: the defaulted comparison with a null uuid calls `memcmp`, and each element that is made
  /// asks this.
  bool IsNull() const {
    std::uint64_t words[2];
    std::memcpy(words, _bytes.data(), byteCount);
    return (words[0] | words[1]) == 0;
  }

  /// Upper-case hexadecimal digits, grouped 8-4-4-16.
  QAVUnicodeString ComputeHexaDCE() const;
  /// 32 upper-case hexadecimal digits.
  QAVUnicodeString toHex() const;
  /// Reads digits of either case, grouped 8-4-4-16, 8-4-4-4-12 or not at all. Any other text gives false and the null
  /// uuid.
  bool BuildFromHexaDCE(std::string_view text);

  std::size_t hash() const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(_bytes.data()), byteCount});
  }

  friend bool operator==(const QAVUuid&, const QAVUuid&) = default;
  friend std::strong_ordering operator<=>(const QAVUuid&, const QAVUuid&) = default;

 private:
  /// Where a uuid of the series keeps the high and the low four bytes of its number; the bytes before are the prefix.
  static constexpr std::size_t seriesHighAt = byteCount - 2 * sizeof(std::uint32_t);
  static constexpr std::size_t seriesLowAt = byteCount - sizeof(std::uint32_t);
  static constexpr std::size_t seriesPrefixSize = seriesHighAt;
  static std::uint32_t wordAt(const unsigned char* bytes, std::size_t at) {
    std::uint32_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    return word;
  }
  /// The word whose bytes in memory are those of `word` from the most significant: the high word is mixed in so, so
  /// that the variant bits in the first of its bytes stay while the number is below 2^56.
  static constexpr std::uint32_t mostSignificantFirst(std::uint32_t word) {
    if constexpr (std::endian::native == std::endian::big) return word;
    return word >> 24 | (word >> 8 & 0xFF00) | (word << 8 & 0xFF0000) | word << 24;
  }
  /// The uuid of number 0: its prefix starts every uuid of this process's series.
  static const QAVUuid& seriesPrefix();

  Bytes _bytes{};
};

/// Both write the form of `ComputeHexaDCE`.
QAVOmxTextStream& operator<<(QAVOmxTextStream& out, const QAVUuid& uuid);
std::ostream& operator<<(std::ostream& out, const QAVUuid& uuid);

template <>
struct std::hash<QAVUuid> {
  std::size_t operator()(const QAVUuid& uuid) const { return uuid.hash(); }
};
