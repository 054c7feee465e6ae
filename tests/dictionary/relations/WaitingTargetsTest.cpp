// A sub clause or a path type whose target is in a package that is not loaded waits for it, and what is written of it
// while it waits names that target: read back beside the package that declares it, it binds it as the first read did.

#include <functional>
#include <sstream>

#include "tests/dictionary/caches/CacheFixture.h"

namespace {

constexpr char kItems[] = R"(<Class Name="Item"/>)";
constexpr char kDrawings[] = R"(<Class Name="Drawing"/>)";
/// Uses "Items", and names a type of "Drawings", which it does not use.
constexpr char kLinks[] = R"(
  <RelationClass Name="Documents">
    <SubClause Name="from" TargetName="Item"/>
    <SubClause Name="to" TargetName="Drawing" cardinality="One"/>
  </RelationClass>
  <RelationClass Name="Shows"><SubClause Name="to" TargetName="Item;Drawing"/></RelationClass>
  <PathType Name="Sketch" TargetNames="Item;Drawing"/>)";
constexpr char kUsesItems[] = R"(UseNames="Items")";

/// The ends of the relation classes with their targets, and the targets of the path type.
std::string answers() {
  std::ostringstream text;
  for (const char* relation : {"Documents", "Shows"}) {
    WEMIDicRelationClass_var found;
    if (theManager()->GetRelationClass(relation, found, true) != S_OK) continue;
    QAVListValQAVUnicodeString ends;
    found->GetSubClauseNameList(ends, false);
    for (const std::string& end : textsOf(ends)) {
      QAVListValWEMIDicElement_var targets;
      theManager()->GetTargetListByRelationClassSubClause(relation, end.c_str(), targets, WEMDicUNDEF);
      text << relation << " " << end << ":";
      for (const std::string& target : namesOf(targets)) text << " " << target;
      text << "\n";
    }
  }
  WEMIDicPathType_var sketch;
  QAVUnicodeString names;
  if (theManager()->GetPathType("Sketch", sketch, true) == S_OK) sketch->getPropertyValue("TargetNames", names, 0);
  text << "Sketch: " << names.str() << "\n";
  return text.str();
}

constexpr char kBothEnds[] =
    "Documents from: Item\n"
    "Documents to: Drawing\n"
    "Shows to: Item Drawing\n"
    "Sketch: Item;Drawing\n";

void exportLinks() {
  QAVUnicodeString path;
  EXPECT_EQ(theManager()->BuildXMLFile("Links", "metadata", path), S_OK);
}

void loadDrawingsAndPrint() {
  EXPECT_EQ(loadPackages("Drawings"), S_OK);
  std::cout << answers();
}

class WaitingTargets : public testing::Test {
 protected:
  WaitingTargets() {
    site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
    site.package("Items", kItems);
    site.package("Drawings", kDrawings);
    site.package("Links", kLinks, kUsesItems);
  }

  std::string answersOf(const Installation::Scenario& scenario) {
    const Outcome outcome = site.run(scenario);
    EXPECT_EQ(outcome.errors, "");
    return outcome.output;
  }

  CachingSite site;
};

TEST_F(WaitingTargets, TheFirstReadBindsThemWhenTheirPackageComes) {
  EXPECT_EQ(answersOf([] {
              ASSERT_EQ(loadPackages("Links"), S_OK);
              loadDrawingsAndPrint();
            }),
            kBothEnds);
}

TEST_F(WaitingTargets, AnExportKeepsThemForTheReaderThatLoadsTheirPackage) {
  const struct {
    const char* name;
    Installation::Scenario exportLinks;
  } roads[] = {
      {"never loaded",
       [] {
         ASSERT_EQ(loadPackages("Links"), S_OK);
         exportLinks();
       }},
      {"removed since",
       [] {
         ASSERT_EQ(loadPackages("Links"), S_OK);
         ASSERT_EQ(loadPackages("Drawings"), S_OK);
         ASSERT_EQ(removePackage("Drawings"), S_OK);
         exportLinks();
       }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    site.package("Links", kLinks, kUsesItems);
    answersOf(road.exportLinks);
    EXPECT_THAT(site.read("metadata/Links.metadata"), HasSubstr(R"(TargetNames="Drawing *** UNRESOLVED ***")"));
    EXPECT_EQ(answersOf([] {
                ASSERT_EQ(loadPackages("Links"), S_OK);
                loadDrawingsAndPrint();
              }),
              kBothEnds);
  }
}

// The server's stream does not hold "Drawings": a process that starts from the cache loads it from the installation.
TEST_F(WaitingTargets, ACacheKeepsThemForTheWarmStartThatLoadsTheirPackage) {
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  site.write("InitStarterPackageNames.txt", "Links\n");
  site.remove("metadata/Drawings.metadata");
  answersOf([] {
    EXPECT_EQ(startFromServer("1", packageText("Links", kLinks, kUsesItems) + packageText("Items", kItems)), S_OK);
  });
  site.package("Drawings", kDrawings);
  EXPECT_EQ(answersOf([] {
              ASSERT_EQ(startFromCache("1"), S_OK);
              loadDrawingsAndPrint();
            }),
            kBothEnds);
}

}  // namespace
