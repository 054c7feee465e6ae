/*
 * Checks how UUIDs pass between hexadecimal text and their sixteen bytes, and what malformed text
 * becomes on the way. One UUID in several spellings is wrapped or decoded, printed again and
 * compared as text. The decoders turn pairs they cannot read into FF, while wrapping refuses a
 * text that does not make sixteen bytes.
 */
#include <gmock/gmock.h>

#include <string>

#include "QAVPLMDictionary/NYXDicTools/UuidTools.h"
#include "tests/support/process/Installation.h"

namespace {

constexpr char kPlainUuid[] = "00112233445566778899AABBCCDDEEFF";
constexpr char kDashedUuid[] = "00112233-4455-6677-8899AABBCCDDEEFF";

std::string decodedWith(void (*decode)(const QAVString*, QAVDbBinary*), const QAVString& text) {
  QAVDbBinary binary;
  decode(&text, &binary);
  // Sixteen bytes need 32 digits, three dashes and the closing null, which makes 36.
  std::string digits(2 * binary.size() + 4, '?');
  UuidBinToHexa_V2(binary.data(), static_cast<int>(binary.size()), digits.data(), 0);
  return digits.c_str();
}

TEST(UuidTools, EveryFormReadsBack) {
  for (const char* text : {kPlainUuid, kDashedUuid, "00112233-4455-6677-8899-aabbccddeeff"}) {
    const QAVUuid uuid = mq::uuid_util::wrap(text);
    char printed[36];
    UuidBinToHexa(uuid.data(), 0, printed, 0);
    EXPECT_STREQ(printed, kDashedUuid);
    EXPECT_EQ(mq::string_algo::toString(uuid), kPlainUuid);
    EXPECT_EQ(decodedWith(UuidHexToBinary, text), kDashedUuid);
  }
}

TEST(UuidTools, PairsThatAreNotDigitsBecomeFF) {
  // A dash is passed over only where a pair would start: '1-' and '2x' give FF, then the dash
  // goes, '34' is read and 'g0' gives FF.
  EXPECT_EQ(decodedWith(UuidHexToBinary, "1-2x-34g05"), "FFFF34FF-FFFF-FFFF-FFFFFFFFFFFFFFFF");
  EXPECT_EQ(decodedWith(URLHexaToBinary, "0a-bc"), "0AFF");
  EXPECT_EQ(decodedWith(URLHexaToBinary, ""), "");
  EXPECT_EQ(decodedWith(URLHexaToBinary, QAVString(std::string(1000, '1'))).size(), 256u + 3);
}

TEST(UuidTools, WrapWantsSixteenBytes) {
  const Outcome outcome = Installation().run([] {
    using mq::uuid_util::wrap;
    const QAVUnicodeString digits = kPlainUuid;
    // 33 digits still make sixteen whole pairs, 34 make seventeen and 31 only fifteen.
    EXPECT_EQ(wrap(digits + "1"), wrap(digits));
    EXPECT_TRUE(wrap(digits + "12").IsNull());
    EXPECT_TRUE(wrap(digits.SubString(0, 31)).IsNull());
    EXPECT_EQ(wrap("z" + digits.SubString(1, 31)), wrap(digits));
  });
  EXPECT_THAT(outcome.errors, testing::HasSubstr(std::string("Invalid input arg: '") + kPlainUuid + "12'"));
  EXPECT_THAT(outcome.errors, testing::HasSubstr("-- garbage in uuid z0112233"));
}

}  // namespace
