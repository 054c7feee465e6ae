/*
 * Checks the dictionary's name value and the identity built from a name and a uuid. For names, the
 * tests pin literal hashes, the byte order and the round trip of texts of many lengths. For
 * identities, they cover which uuids count as explicit and how compound names are formed. The
 * tests share no state, so they can run in any order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicIdentity.h"
#include "platform/system/QAVDbBinary.h"

TEST(Name, KeepsTheHashThatCallersKnow) {
  EXPECT_EQ(NyxDicIdentificator("abc").hash(), 26499);
  EXPECT_EQ(NyxDicIdentificator("UNDEFINED").hash(), 39092);
  EXPECT_EQ(NyxDicIdentificator("RODIvoviriradOzuvoru").hash(), 41669);
}

TEST(Name, OrdersByUnsignedBytes) {
  // The array is listed in the expected order, so comparing the addresses of two elements gives
  // the expected result: -1, 0 or 1. The last text starts with byte 0xC3, which a comparison of
  // signed chars would place before "B".
  const NyxDicIdentificator ascending[] = {"", "B", "a", "abc", "abcd", "\xC3\xA9"};
  for (const auto& a : ascending) {
    for (const auto& b : ascending) EXPECT_EQ(NyxDicIdentificator::StrCompare(a, b), (&a > &b) - (&a < &b));
  }
}

TEST(Identity, TakesOnlyAWholeUuidAsExplicit) {
  const QAVString name = "Part";
  const QAVDbBinary whole("0123456789abcdef", 16);
  const QAVDbBinary cut("0123456789abcde", 15);
  EXPECT_TRUE(NyxDicIdentity(&name, &whole).isUuidExplicit);
  EXPECT_EQ(NyxDicIdentity(&name, &whole).uuid, whole.toUuid());
  EXPECT_FALSE(NyxDicIdentity(&name, &cut).isUuidExplicit);
  // The element takes the uuid of its creation number.
  EXPECT_TRUE(NyxDicIdentity(&name, &cut).uuid.IsNull());
  EXPECT_FALSE(NyxDicIdentity(nullptr, &whole).isValid);
}

TEST(Identity, GeneratesNames) {
  EXPECT_EQ(NyxDicIdentity("a", "x").name.view(), "a.x");
  EXPECT_EQ(NyxDicIdentity("a", "").name.view(), "a");
  EXPECT_EQ(NyxDicIdentity(NyxDicIdentity::WithNumber, "a", 12).name.view(), "a_12");
  EXPECT_THAT(NyxDicIdentity(NyxDicIdentity::WithUuid, "a").name.c_str(), testing::MatchesRegex("a_[0-9A-F]{32}"));
}

TEST(Name, KeepsTextsOfEveryLength) {
  // Lengths around the largest that the block's own field holds.
  for (const std::size_t length : {1, 12, 13, 0xFFFE, 0xFFFF, 0x10000, 200000}) {
    std::string text(length, 'a');
    text.front() = 'b';
    text.back() = 'c';
    const NyxDicIdentificator name(text);
    const NyxDicIdentificator copy = name;
    EXPECT_EQ(name.view(), text) << length;
    EXPECT_EQ(std::strlen(name.c_str()), length) << length;
    EXPECT_EQ(copy, NyxDicIdentificator(text)) << length;
    EXPECT_NE(name, NyxDicIdentificator(text.substr(1))) << length;
    // A long text and its first 65,535 bytes have the same length in the block.
    EXPECT_EQ(name, std::string_view(text)) << length;
    // Taking at most length - 1 bytes keeps the prefix shorter than the text: 13 gives 12 bytes,
    // 200000 gives 65,535.
    EXPECT_NE(name, std::string_view(text).substr(0, std::min<std::size_t>(length - 1, 0xFFFF))) << length;
  }
}
