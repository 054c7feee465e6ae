#include "platform/system/QAVUuid.h"

#include <pthread.h>

#include <cstring>
#include <ostream>
#include <random>

#include "platform/system/HexDigits.h"
#include "platform/text/QAVOmxTextStream.h"

namespace {

/// The uuids of a thread share their first twelve bytes, drawn from the system once, again in the child of a fork,
/// and again whenever the count in the last four bytes has gone round.
class UuidSource {
 public:
  static QAVUuid next() {
    UuidSource& source = ofThisThread();
    if (!source._seeded || source._count == source._lastCount) source.seed();
    QAVUuid::Bytes bytes = source._prefix;
    const std::uint32_t count = source._count++;
    std::memcpy(bytes.data() + QAVUuid::sharedPrefixSize, &count, sizeof count);
    return QAVUuid(bytes);
  }

 private:
  static UuidSource& ofThisThread() {
    thread_local UuidSource source;
    return source;
  }

  void seed() {
    [[maybe_unused]] static const int registered =
        pthread_atfork(nullptr, nullptr, [] { ofThisThread()._seeded = false; });
    std::random_device device;
    for (std::size_t at = 0; at < QAVUuid::sharedPrefixSize; at += sizeof(unsigned)) {
      const unsigned drawn = device();
      std::memcpy(_prefix.data() + at, &drawn, sizeof drawn);
    }
    // The version and variant bits of a random uuid (RFC 4122).
    _prefix[6] = (_prefix[6] & 0x0F) | 0x40;
    _prefix[8] = (_prefix[8] & 0x3F) | 0x80;
    // The count starts at a drawn value too. Once it reaches the one before that, every other count has been used.
    _count = device();
    _lastCount = _count - 1;
    _seeded = true;
  }

  QAVUuid::Bytes _prefix{};
  std::uint32_t _count = 0;
  std::uint32_t _lastCount = 0;
  bool _seeded = false;
};

/// -1 for a character that is no hexadecimal digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = qav::text::toUpper(c);
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

/// The accepted forms differ in length; "x" stands for a digit.
constexpr std::string_view uuidForms[] = {
    "xxxxxxxx-xxxx-xxxx-xxxxxxxxxxxxxxxx",
    "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

bool readUuid(std::string_view text, std::string_view form, QAVUuid::Bytes& bytes) {
  std::size_t digits = 0;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '-') {
      if (text[i] != '-') return false;
      continue;
    }
    const int value = hexValue(text[i]);
    if (value < 0) return false;
    unsigned char& byte = bytes[digits++ / 2];
    byte = static_cast<unsigned char>(byte << 4 | value);
  }
  return true;
}

}  // namespace

QAVUuid QAVUuid::generate() { return UuidSource::next(); }

QAVUnicodeString QAVUuid::ComputeHexaDCE() const {
  std::string text = qav::hexDigits(_bytes);
  for (const std::size_t dash : {8, 13, 18}) text.insert(dash, 1, '-');
  return QAVUnicodeString(std::move(text));
}

QAVUnicodeString QAVUuid::toHex() const { return QAVUnicodeString(qav::hexDigits(_bytes)); }

bool QAVUuid::BuildFromHexaDCE(std::string_view text) {
  for (const std::string_view form : uuidForms) {
    if (text.size() == form.size() && readUuid(text, form, _bytes)) return true;
  }
  _bytes = {};
  return false;
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& out, const QAVUuid& uuid) { return out << uuid.ComputeHexaDCE(); }

std::ostream& operator<<(std::ostream& out, const QAVUuid& uuid) { return out << uuid.ComputeHexaDCE(); }
