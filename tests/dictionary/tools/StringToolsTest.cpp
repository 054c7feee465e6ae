/*
 * Checks the splitting of texts and paths, the string list built from the pieces, name lists and
 * result labels. The expected lists are compared as text such as [a,b], which shows order,
 * duplicates and lost pieces at once.
 */
#include <gmock/gmock.h>

#include <sstream>
#include <tuple>

#include "QAVPLMDictionary/NYXDicTools/NameList.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

namespace {

namespace algo = mq::string_algo;
using testing::ElementsAre;

TEST(StringTools, SplitTrimsPiecesAndDropsEmptyOnes) {
  for (const auto& [text, separator, pieces] :
       std::vector<std::tuple<const char*, const char*, const char*>>{{"", ";", "[]"},
                                                                      {" ;\t; ", ";", "[]"},
                                                                      {"a ; ;b;", ";", "[a,b]"},
                                                                      {" \t a b\t ", ";", "[a b]"},
                                                                      {"a::b:c", "::", "[a,b:c]"},
                                                                      {"ab", "", "[ab]"}}) {
    EXPECT_EQ(algo::split(text, separator).toString(), pieces) << text;
  }
  // The third argument is a second separator, used only when the first does not occur: "a b;c" is
  // cut at the semicolon and keeps its blank, "a b" is cut at the blank.
  EXPECT_EQ(algo::split("a b;c", ";", " ").toString(), "[a b,c]");
  EXPECT_EQ(algo::split("a b", ";", " ").toString(), "[a,b]");
}

TEST(StringTools, CutsPathsAtTheLastSeparatorOfEitherKind) {
  for (const auto& [path, directory, leaf] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"a/b\\c", "a/b", "c"}, {"a\\b/c", "a\\b", "c"}, {"c", "", "c"}, {"a/", "a", ""}}) {
    EXPECT_EQ(algo::pathDir(path), directory);
    EXPECT_EQ(algo::pathLeaf(path), leaf);
  }
  EXPECT_EQ(algo::removeTrailing("/a//", '/'), "/a");
  EXPECT_EQ(algo::removeTrailing("//", '/'), "");
}

TEST(StringList, KeepsOrderAndDuplicates) {
  NyxDicStrings list = algo::split("b;a", ";");
  // Adding the list to itself must double it once: [b,a] becomes [b,a,b,a]. With c in front and
  // only the first a removed, [c,b,b,a] remains.
  list += list;
  list.pushFront("c").remove("a");
  EXPECT_EQ(list.toString(), "[c,b,b,a]");
  // Positions start at 1 and the first match counts, so b is at 2 and not at 3.
  EXPECT_EQ(list.locate("b"), 2);
  EXPECT_FALSE(list.find("B"));

  std::ostringstream printed;
  printed << list.sort();
  EXPECT_EQ(printed.str(), "[a,b,b,c]");
}

TEST(StringList, APositionOutOfRangeTouchesNothing) {
  NyxDicStrings list = algo::split("a", ";");
  // Positions 0 and 2 both lie outside a list of one. What is written there is lost, and reading
  // gives an empty text.
  list[0] = "x";
  list[2] = "y";
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(std::as_const(list)[0], "");
  EXPECT_EQ(list.toString(), "[a]");
}

TEST(NameList, ReadsUpToTheFirstEmptyName) {
  EXPECT_THAT(parseNameList("A;B ; C", 0), ElementsAre("A", "B", "C"));
  EXPECT_THAT(parseNameList("A B", 0), ElementsAre("A", "B"));
  // With 0 a blank separates names as well; with 1 it belongs to the name.
  EXPECT_THAT(parseNameList("A B", 1), ElementsAre("A B"));
  EXPECT_THAT(parseNameList("A;;B", 0), ElementsAre("A"));
  EXPECT_EQ(concatNameList({}), "");
  EXPECT_EQ(concatNameList({"", "A", "B"}), ";A;B");
}

TEST(ResultLabel, NamesOnlyTheCommonResults) {
  EXPECT_EQ(getHResultLabel(E_INVALIDARG), "E_INVALIDARG");
  EXPECT_EQ(getHResultLabel(E_ACCESSDENIED), "?");
}

}  // namespace
