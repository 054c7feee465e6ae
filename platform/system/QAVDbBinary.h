#pragma once

#include <string_view>
#include <vector>

#include "platform/system/QAVUuid.h"
#include "platform/text/QAVUnicodeString.h"

/// A value made of raw bytes. Most are uuids, so up to 16 bytes are kept without an allocation.
class QAVDbBinary {
 public:
  QAVDbBinary() = default;
  QAVDbBinary(const void* bytes, std::size_t size) { assign(bytes, size); }
  explicit QAVDbBinary(const QAVUuid& uuid) : _short(uuid.bytes()), _shortSize(QAVUuid::byteCount) {}

  /// Replaces the value; a null pointer empties it.
  void assign(const void* bytes, std::size_t size);
  void clear() { assign(nullptr, 0); }

  const unsigned char* data() const { return _long.empty() ? _short.data() : _long.data(); }
  std::size_t size() const { return _long.empty() ? _shortSize : _long.size(); }
  bool empty() const { return size() == 0; }

  /// The first 16 bytes; the null uuid when there are fewer.
  QAVUuid toUuid() const { return size() < QAVUuid::byteCount ? QAVUuid() : QAVUuid::fromBytes(data()); }

  /// Upper-case hexadecimal digits: grouped 8-4-4-16 for 16 bytes, bare for any other size.
  QAVUnicodeString ComputeHexaDCE() const;
  /// Takes the 16 bytes of a text that `QAVUuid::BuildFromHexaDCE` reads. Any other text gives false and an empty
  /// value.
  bool BuildFromHexaDCE(std::string_view text);

  friend bool operator==(const QAVDbBinary& a, const QAVDbBinary& b) {
    return std::equal(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
  }

 private:
  std::vector<unsigned char> _long;
  QAVUuid::Bytes _short{};
  unsigned char _shortSize = 0;
};
