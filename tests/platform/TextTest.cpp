/*
 * Pins down the conventions of the text, token, stream and list classes: what is counted and from
 * where, and what comes back when nothing is found or converted.
 */
#include <gmock/gmock.h>

#include "platform/collections/QAVLists.h"
#include "platform/text/QAVOmxTextStream.h"
#include "platform/text/QAVToken.h"

namespace {

using testing::ElementsAre;

TEST(Text, NamedOperationsCountCharacters) {
  QAVUnicodeString text = "été à l'été";
  EXPECT_EQ(text.GetLengthInChar(), 11);
  // The five accented letters take two bytes each in UTF-8, hence 11 + 5.
  EXPECT_EQ(text.GetLengthInByte(), 16);
  EXPECT_EQ(text.SearchSubString("été", 1), 8);
  EXPECT_EQ(text.SearchSubString("été", 0, QAVUnicodeString::QAVSearchModeBackward), 8);
  // Searching backward, the start counts from the end. Leaving out the last character rules out
  // the match at 8, so the one at 0 is found.
  EXPECT_EQ(text.SearchSubString("été", 1, QAVUnicodeString::QAVSearchModeBackward), 0);
  EXPECT_EQ(text.SearchSubString("été", 99), -1);
  EXPECT_EQ(text.SubString(2, 3), "é à");
  EXPECT_EQ(text.SubString(9, 99), "té");
  // Both occurrences are replaced, yet the result is 1: it tells success and not a count.
  EXPECT_EQ(text.ReplaceSubString("t", "tt"), 1);
  EXPECT_EQ(text, "étté à l'étté");
}

TEST(Text, OrdersByUnsignedBytesAndComparesIgnoringCase) {
  EXPECT_LT(QAVString("Z"), "a");
  // The first byte of é is 0xC3, which would be negative as a signed char and sort before z.
  EXPECT_LT(QAVString("z"), "é");
  EXPECT_EQ(QAVString(nullptr), "");
  EXPECT_TRUE(QAVString("Yes").Compare("yES"));
  EXPECT_FALSE(QAVString("Yes").Compare("Yes!"));
}

TEST(Text, Strips) {
  const QAVString text = " a b ";
  EXPECT_EQ(text.Strip(QAVString::QAVStripModeLeading), "a b ");
  EXPECT_EQ(text.Strip(QAVString::QAVStripModeTrailing), " a b");
  // This mode also removes blanks inside the text, unlike stripping both ends.
  EXPECT_EQ(text.Strip(QAVString::QAVStripModeAll), "ab");
  EXPECT_EQ(QAVString("  ").Strip(QAVString::QAVStripModeBoth), "");
}

TEST(Text, AFailedConversionLeavesTheNumber) {
  // No case expects 77, so it can stand for a conversion that failed. The last text exceeds the
  // range of int and must not be cut to fit.
  constexpr int untouched = 77;
  const std::pair<const char*, int> cases[] = {{"12", 12},
                                               {" +3x", 3},
                                               {"-1", -1},
                                               {"", untouched},
                                               {"x1", untouched},
                                               {"+-1", untouched},
                                               {"9999999999", untouched}};
  for (const auto& [text, expected] : cases) {
    int value = untouched;
    EXPECT_EQ(QAVUnicodeString(text).ConvertToNum(&value) != 0, expected != untouched) << text;
    EXPECT_EQ(value, expected) << text;
  }
}

TEST(Text, TokensAreEmptyBetweenExplicitSeparatorsOnly) {
  QAVToken fields("a;;b c");
  // An empty result can be an empty field or the end, so it cannot serve to detect the end.
  for (const char* expected : {"a", "", "b c", "", ""}) EXPECT_EQ(fields.GetNextToken(";"), expected);
  QAVToken words("  a \t\n b ");
  for (const char* expected : {"a", "b", "", ""}) EXPECT_EQ(words.GetNextToken(), expected);
}

TEST(Text, AStreamWritesBytesAsNumbers) {
  const unsigned char flag = 1;
  const char* none = nullptr;
  EXPECT_EQ((QAVOmxTextStream() << 'c' << flag << none << -2L << ' ' << 0.1 << QAVOmxTextStream::endl).str(),
            "c1-2 0.1\n");
}

TEST(List, CountsFromOne) {
  QAVListValQAVString list{"a", "b"};
  // Appending the list to itself must copy just the two items it had, giving a, b, a, b.
  list.Append(list);
  list.InsertAt(1, "c");
  EXPECT_EQ(list[1], "c");
  EXPECT_EQ(list.Locate("a", 3), 4);
  // Gives the position of the first match and removes that one alone; 0 means not found, as
  // positions start at 1.
  EXPECT_EQ(list.RemoveValue("b"), 3);
  EXPECT_EQ(list.RemoveValue("absent"), 0);
  EXPECT_THAT(list, ElementsAre("c", "a", "a", "b"));
}

}  // namespace
