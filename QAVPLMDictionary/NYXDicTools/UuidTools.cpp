/*
 * Converts between uuids, bytes and hexadecimal digits, with one lookup table behind all decoding.
 * The decoders differ on bad input: map_binary reports a bad character and counts it as 0, while
 * those built on takeDigitPair silently give 0xFF for the pair. Encoding goes through
 * UuidBinToHexa_V2, which the fixed-size form calls with 16 bytes.
 */
#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"

#include <algorithm>
#include <array>

#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"

namespace {

constexpr int kUuidSize = static_cast<int>(QAVUuid::byteCount);
constexpr unsigned char kNotHex = 0xFF;

constexpr std::array<unsigned char, 256> kDigitValues = [] {
  std::array<unsigned char, 256> values{};
  values.fill(kNotHex);
  for (unsigned char digit = 0; digit < 10; ++digit) values['0' + digit] = digit;
  for (unsigned char digit = 0; digit < 6; ++digit) values['a' + digit] = values['A' + digit] = 10 + digit;
  return values;
}();

// The cast keeps characters above 0x7F from becoming negative indexes where char is signed.
unsigned char digitValue(char c) { return kDigitValues[static_cast<unsigned char>(c)]; }

/// Takes two characters off the text, or what is left of it, and gives their byte.
unsigned char takeDigitPair(std::string_view& text) {
  const std::string_view pair = text.substr(0, 2);
  text.remove_prefix(pair.size());
  // A single last character has been taken off by now, so the text still shrinks to empty.
  if (pair.size() < 2) return kNotHex;
  const unsigned char high = digitValue(pair[0]);
  // A bad low digit needs no test: its 0xFF sets all the low bits, so "3x" gives 0x30 | 0xFF =
  // 0xFF.
  return high == kNotHex ? kNotHex : static_cast<unsigned char>(high << 4 | digitValue(pair[1]));
}

}  // namespace

int mq::string_algo::equal(const QAVUuid& a, const QAVUuid& b) { return a == b; }

unsigned mq::string_algo::hash(const QAVUuid& uuid) { return static_cast<unsigned>(uuid.hash()); }

QAVUnicodeString mq::string_algo::toString(const QAVUuid& uuid) { return uuid.toHex(); }

QAVUuid mq::uuid_util::wrap(const QAVUnicodeString& text) {
  QAVUuid::Bytes bytes{};
  // 31 digits give 15 and 34 give -1, so both end in the error line.
  if (map_binary(bytes.data(), kUuidSize, text.c_str(), text.GetLengthInByte()) == kUuidSize) return QAVUuid(bytes);
  NYX_ERROR("Invalid input arg: '" << text << "'");
  return {};
}

QAVUuid mq::uuid_util::wrap(const QAVDbBinary* binary) { return binary ? binary->toUuid() : QAVUuid(); }

int map_binary(unsigned char* target, int targetLength, const char* text, int textLength) {
  if (!target || !text) return 0;
  const std::string_view digits(text, std::find(text, text + std::max(textLength, 0), '\0'));
  int written = 0;
  // The first digit of a pair, kept until the second arrives; -1 when none is waiting.
  int high = -1;
  for (const char c : digits) {
    if (c == '-') continue;
    int value = digitValue(c);
    if (value == kNotHex) {
      NYX_ERROR("-- garbage in uuid " << digits);
      value = 0;
    }
    if (high < 0) {
      high = value;
      continue;
    }
    // Tested once a pair is complete, so a lone 33rd digit after 16 bytes is dropped, while a 34th
    // gives -1 with the target already filled.
    if (written >= targetLength) return -1;
    target[written++] = static_cast<unsigned char>(high << 4 | value);
    high = -1;
  }
  return written;
}

void UuidHexToBinary(const QAVString* text, QAVDbBinary* target) {
  if (!target) return;
  std::string_view rest = text ? text->view() : "";
  QAVUuid::Bytes bytes;
  for (unsigned char& byte : bytes) {
    // Skips at most one dash, and just before a pair; a dash inside a pair spoils it. Once the
    // text runs out, the remaining bytes become 0xFF.
    if (rest.starts_with('-')) rest.remove_prefix(1);
    byte = takeDigitPair(rest);
  }
  target->assign(bytes.data(), bytes.size());
}

void URLHexaToBinary(const QAVString* text, QAVDbBinary* target) {
  if (!target) return;
  std::string_view rest = text ? text->view() : "";
  std::array<unsigned char, 128> bytes{};
  // Rounds down, so an odd last digit is ignored: 7 characters give 3 bytes.
  const std::size_t count = std::min(rest.size() / 2, bytes.size());
  std::generate_n(bytes.begin(), count, [&rest] { return takeDigitPair(rest); });
  target->assign(bytes.data(), count);
}

void UuidBinToHexa(const unsigned char* bytes, int /*count*/, char* target, int size) {
  UuidBinToHexa_V2(bytes, kUuidSize, target, size);
}

void UuidBinToHexa_V2(const unsigned char* bytes, int count, char* target, int /*size*/) {
  if (!target) return;
  constexpr std::string_view digits = "0123456789ABCDEF";
  for (int i = 0; bytes && i < count; ++i) {
    // For 16 bytes this makes 32 digits and 3 dashes, 36 characters with the NUL.
    if (i == 4 || i == 6 || i == 8) *target++ = '-';
    *target++ = digits[bytes[i] >> 4];
    *target++ = digits[bytes[i] & 0xF];
  }
  *target = '\0';
}
