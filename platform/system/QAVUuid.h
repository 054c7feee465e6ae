#pragma once

#include <array>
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
  /// The uuid of this process's series that carries `number`: a random prefix, drawn once for the process, and the
  /// number in the last four bytes. It costs no draw, and `seriesNumber` reads the number back, so a table can file
  /// such uuids by number without hashing them. A forked process goes on with its parent's prefix.
  static QAVUuid ofSeries(std::uint32_t number);
  /// The number, when the uuid is one of this process's series. Inline, so that the caller has the number and the
  /// answer in registers: returned from a call, they are put together in memory and read back whole, which the
  /// processor cannot forward from the two stores and waits for.
  std::optional<std::uint32_t> seriesNumber() const {
    if (std::memcmp(_bytes.data(), seriesPrefix().data(), seriesPrefixSize) != 0) return std::nullopt;
    std::uint32_t number;
    std::memcpy(&number, _bytes.data() + seriesPrefixSize, sizeof number);
    return number;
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
  static constexpr std::size_t seriesPrefixSize = byteCount - sizeof(std::uint32_t);
  /// The first bytes of the uuids of this process's series.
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
