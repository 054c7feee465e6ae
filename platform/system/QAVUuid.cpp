/*
 * Makes, numbers, prints and parses 16-byte identifiers. Random ones come from a generator kept
 * per thread, so drawing takes no lock. Numbered ones reuse a random prefix made on first use,
 * into which ofSeries writes a number that seriesNumber can recover. Parsing tries the accepted
 * form whose length matches the text.
 */
#include "platform/system/QAVUuid.h"

#include <pthread.h>

#include <array>
#include <ostream>
#include <random>

#include "platform/system/HexDigits.h"
#include "platform/text/QAVOmxTextStream.h"

namespace {

/// One generator per thread, seeded from the system once, and again in the child of a fork.
class UuidSource {
 public:
  /// Two draws for one lookup of the thread's generator.
  static std::array<std::uint64_t, 2> drawTwo() {
    UuidSource& source = ofThisThread();
    if (!source._seeded) source.seed();
    return {source._engine(), source._engine()};
  }

 private:
  static UuidSource& ofThisThread() {
    thread_local UuidSource source;
    return source;
  }

  void seed() {
    // The static registers the handler once per process. The child of a fork has just the thread
    // that called fork, so clearing that thread's flag is enough; the child then seeds anew at its
    // next draw instead of repeating its parent's values.
    [[maybe_unused]] static const int registered =
        pthread_atfork(nullptr, nullptr, [] { ofThisThread()._seeded = false; });
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
    _engine.seed(seeds);
    // Set last, so that if the system's random source throws, the next draw tries to seed again.
    _seeded = true;
  }

  std::mt19937_64 _engine;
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

// The text must be as long as the form, since it is indexed without a check. On failure the bytes
// may be partly overwritten.
bool readUuid(std::string_view text, std::string_view form, QAVUuid::Bytes& bytes) {
  std::size_t digits = 0;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '-') {
      if (text[i] != '-') return false;
      continue;
    }
    const int value = hexValue(text[i]);
    if (value < 0) return false;
    // Two digits shift through each byte and push out its old value, so the bytes need no
    // clearing: 0xFF becomes 0xF4 after "4" and 0x4A after "a".
    unsigned char& byte = bytes[digits++ / 2];
    byte = static_cast<unsigned char>(byte << 4 | value);
  }
  return true;
}

}  // namespace

QAVUuid QAVUuid::generate() {
  const std::array<std::uint64_t, 2> halves = UuidSource::drawTwo();
  QAVUuid uuid = fromBytes(halves.data());
  // The version and variant bits of a random uuid (RFC 4122).
  uuid._bytes[6] = (uuid._bytes[6] & 0x0F) | 0x40;
  uuid._bytes[8] = (uuid._bytes[8] & 0x3F) | 0x80;
  return uuid;
}

const QAVUuid& QAVUuid::seriesPrefix() {
  static const QAVUuid prefix = QAVUuid::generate();
  return prefix;
}

// The number 0x100000005 has a high word of 1, which flips the lowest bit of byte 11, and a low
// word of 5, which replaces bytes 12 to 15 in native order. seriesNumber undoes the first by the
// same exclusive or with the prefix.
QAVUuid QAVUuid::ofSeries(std::uint64_t number) {
  QAVUuid uuid = seriesPrefix();
  const std::uint32_t high =
      wordAt(uuid.data(), seriesHighAt) ^ mostSignificantFirst(static_cast<std::uint32_t>(number >> 32));
  const auto low = static_cast<std::uint32_t>(number);
  std::memcpy(uuid._bytes.data() + seriesHighAt, &high, sizeof high);
  std::memcpy(uuid._bytes.data() + seriesLowAt, &low, sizeof low);
  return uuid;
}

QAVUnicodeString QAVUuid::ComputeHexaDCE() const {
  std::string text = qav::hexDigits(_bytes);
  // The positions count the dashes already inserted: 12 digits and one dash make 13, 16 digits and
  // two dashes make 18.
  for (const std::size_t dash : {8, 13, 18}) text.insert(dash, 1, '-');
  return QAVUnicodeString(std::move(text));
}

QAVUnicodeString QAVUuid::toHex() const { return QAVUnicodeString(qav::hexDigits(_bytes)); }

bool QAVUuid::BuildFromHexaDCE(std::string_view text) {
  for (const std::string_view form : uuidForms) {
    if (text.size() == form.size() && readUuid(text, form, _bytes)) return true;
  }
  // Clears what a failed reading left behind.
  _bytes = {};
  return false;
}

QAVOmxTextStream& operator<<(QAVOmxTextStream& out, const QAVUuid& uuid) { return out << uuid.ComputeHexaDCE(); }

std::ostream& operator<<(std::ostream& out, const QAVUuid& uuid) { return out << uuid.ComputeHexaDCE(); }
