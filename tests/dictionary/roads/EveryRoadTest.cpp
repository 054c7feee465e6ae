// One model that uses every kind of element ("installation/" beside this file) gives the same answers however it came
// to be loaded.

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/component/QAVRef.h"
#include "tests/dictionary/caches/CacheFixture.h"
#include "tests/dictionary/roads/InstallationTexts.h"
#include "tests/dictionary/roads/ModelAnswers.h"
#include "tests/support/model/Inspection.h"

namespace {

using Answers = std::set<std::string>;
using testing::Contains;

/// Each package with a type that it declares, the users before what they use.
/// "Extra" comes only as a scope package of "Tailored".
const std::vector<std::pair<const char*, const char*>> kPackagesAndTypes = {
    {"Site", "Priced"}, {"Tailored", "Fixture"}, {"Shop", "Screw"},
    {"Links", "Holds"}, {"Base", "Part"},        {"RELATION_ENUMS", nullptr}};

/// The answers that the cache text, which is also that of an export, does not keep.
constexpr const char* kNotWritten[] = {
    // These kinds have no cache text. (Nor has an enumeration that no attribute uses.)
    "/(Mask|AttributeMask|Operation|ApplicationService|ClassRule) ",
    // Hence no attribute takes part in an operation.
    ": getAttributesForOperation = ",
    // A volatile extension is written as the volatile attributes that it gave its types.
    "Extension Carrier|Package Shop: GetGenericClasses ",
    // Nor has a constraint of a path.
    "/Path [A-Za-z]+(/SR|: Get(Context|Pattern)ConstraintList )",
    // An enumeration is written as a range of each attribute that uses it, and comes back exposed and with new uuids.
    "RangeAsEnum|Simple (State|Stage|Shape|Phase)/Range",
    "Enum (Maturity|Head).*: (Uuid|CustomerExposition|IsExposedForPurpose) ",
    // A package of the current model writes no bounds of a multi-valued attribute.
    "Simple Sizes: Get(Lower|Upper) ",
    // Only a process that does not load on demand derives this property from "CreateInstName".
    "[Pp]roperty InstantiationType",
};

Answers answersIn(const Outcome& outcome) {
  Answers answers;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) answers.insert(line);
  return answers;
}

Answers without(Answers answers, const char* pattern) {
  std::erase_if(answers,
                [lost = std::regex(pattern)](const std::string& line) { return std::regex_search(line, lost); });
  return answers;
}

Answers asWritten(Answers answers) {
  for (const char* pattern : kNotWritten) answers = without(std::move(answers), pattern);
  return answers;
}

/// The lines that only one of the two has.
std::string differences(const Answers& expected, const Answers& found) {
  std::string text;
  for (const std::string& line : expected) text += found.contains(line) ? "" : "- " + line + "\n";
  for (const std::string& line : found) text += expected.contains(line) ? "" : "+ " + line + "\n";
  return text;
}

void printAllAnswers() {
  for (const auto& [package, type] : kPackagesAndTypes) printAnswersOf(package);
  printAnswersAboutUsers();
}

void loadEveryPackageFile() {
  for (const auto& [package, type] : kPackagesAndTypes) EXPECT_EQ(loadPackages(package), S_OK) << package;
}

void startInteractively() {
  becomeInteractive();
  EXPECT_EQ(startFromCache("1"), S_OK);
}

void demand(const char* typeName) {
  WEMIDicGenericClass_var found;
  EXPECT_TRUE(!typeName || theManager()->GetGenericClass(typeName, found, true) == S_OK) << typeName;
}

class EveryRoad : public testing::Test {
 protected:
  EveryRoad() {
    site.copy("tests/dictionary/roads/installation");
    site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=0\n");
    fromFiles = answersAfter(loadEveryPackageFile);
  }

  Answers answersOf(const Installation::Scenario& scenario) {
    const Outcome outcome = site.run(scenario);
    EXPECT_EQ(outcome.errors, "");
    return answersIn(outcome);
  }

  Answers answersAfter(const Installation::Scenario& load) {
    return answersOf([&] {
      load();
      printAllAnswers();
    });
  }

  /// Leaves the model in "server.stream" alone.
  void moveToServer() {
    std::string packages;
    for (const auto& [file, text] : packageTextsOf(site)) packages += text;
    site.write("server.stream", serverStream("1", packages));
    site.remove("metadata");
    site.package("Resources");
  }

  void loadFromServer() { EXPECT_EQ(parseStream(site.read("server.stream")), S_OK); }

  void buildCache() {
    moveToServer();
    site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
    site.write("InitStarterPackageNames.txt", "RELATION_ENUMS\n");
    site.run([&] {
      theManager()->SetServerIdForCache("S");
      loadFromServer();
    });
  }

  void expectWhatIsWritten(const Answers& found) const {
    EXPECT_EQ(differences(asWritten(fromFiles), asWritten(found)), "");
  }

  CachingSite site;
  Answers fromFiles;
};

TEST_F(EveryRoad, StartsFromEveryKindThatAFileCanDeclare) {
  std::set<int> kinds;
  for (const std::string& line : fromFiles) {
    if (line.find(": kind = ") != line.npos) kinds.insert(std::stoi(line.substr(line.rfind(' '))));
  }
  constexpr int kUnusedCode = 41;
  kinds.insert({
      WEMDicPRIMITIVE,
      kUnusedCode,
      WEMDicRANGESUBCLAUSE,
      WEMDicUSINGATTRIBUTEMASK,  // Never registered.
      WEMDicPROCEDUREPACKAGE,
      WEMDicPROCEDURE,
      WEMDicMETHODPACKAGE,
      WEMDicMETHODTYPE,
      WEMDicUSAGE,  // Seen through methods.
      WEMDicCOMMENT,
      WEMDicOBRCOMMENT,
      WEMDicROLE,
      WEMDicSHORTROLE,
      WEMDicFLATTABLE,
      WEMDicCOLUMN,  // Read for tools only.
      WEMDicINPUTPARAMETERS,
      WEMDicOUTPUTPARAMETERS,
      WEMDicRETURNPARAMETER,
      WEMDicSIMPLEPARAMETER,
      WEMDicCONTEXTKEY,  // Never read.
  });
  for (int kind = WEMDicPRIMITIVE; kind <= WEMDicCOLUMN; ++kind) EXPECT_TRUE(kinds.contains(kind)) << kind;
}

// The free-text default of the older interface is a declaration of its own, and each road below must keep it.
TEST_F(EveryRoad, ReadsTheFreeTextDefaultThatAFileDeclares) {
  EXPECT_THAT(fromFiles, Contains(R"(Package Shop/Class Screw/Simple Pitch: GetDefault = Half a turn & "more")"));
  EXPECT_THAT(fromFiles, Not(Contains(HasSubstr("Simple Pitch: property Default"))));
}

TEST_F(EveryRoad, Export) {
  site.run([] {
    loadEveryPackageFile();
    QAVUnicodeString path;
    for (const auto& [package, type] : kPackagesAndTypes)
      EXPECT_EQ(theManager()->BuildXMLFile(package, "metadata", path), S_OK);
  });
  expectWhatIsWritten(answersAfter(loadEveryPackageFile));
}

// Links names a type of Site, which uses it: loaded first, it binds that type when Site comes. (Base comes with Links,
// which declares the relation class whose instances a class of Base creates.)
TEST_F(EveryRoad, EachPackageAfterThoseThatItUses) {
  EXPECT_EQ(differences(fromFiles, answersAfter([] {
                          for (const char* package : {"RELATION_ENUMS", "Links", "Shop", "Tailored", "Site"}) {
                            EXPECT_EQ(loadPackages(package), S_OK) << package;
                          }
                        })),
            "");
}

TEST_F(EveryRoad, ServerStream) {
  moveToServer();
  EXPECT_EQ(differences(fromFiles, answersAfter([&] { loadFromServer(); })), "");
}

TEST_F(EveryRoad, PerPackageCache) {
  buildCache();
  expectWhatIsWritten(answersAfter([] { EXPECT_EQ(startFromCache("1"), S_OK); }));
}

TEST_F(EveryRoad, CompleteStream) {
  buildCache();
  expectWhatIsWritten(answersAfter([] {
    startInteractively();
    EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
  }));
}

TEST_F(EveryRoad, OnDemandInEitherOrder) {
  buildCache();
  auto order = kPackagesAndTypes;
  for (int turn = 0; turn < 2; ++turn, std::reverse(order.begin(), order.end())) {
    const Answers found = answersAfter([&] {
      startInteractively();
      EXPECT_THAT(loadedPackages(), ElementsAre("RELATION_ENUMS"));
      // What a package answers at once must be what it answers when all the others are there.
      for (const auto& [package, type] : order) {
        demand(type);
        printAnswersOf(package);
      }
    });
    // A discipline loads nothing: asked early, it lacks the class of a later package.
    expectWhatIsWritten(without(found, R"(Joinery: GetClasses = .*Kit\]$)"));
  }
}

TEST_F(EveryRoad, StarterStreamOfALoginThatLoadedPartOfTheModel) {
  buildCache();
  // Each login goes a package further, and writes the starter stream again from what the one before wrote.
  for (auto next = kPackagesAndTypes.rbegin(); next != kPackagesAndTypes.rend(); ++next) {
    SCOPED_TRACE(next->first);
    site.run([&] {
      startInteractively();
      demand(next->second);
      EXPECT_EQ(theDictionary().buildMetadataStarterStream(/*iFromCurrentMemoryContent=*/true), S_OK);
    });
    expectWhatIsWritten(answersAfter([] {
      startInteractively();
      for (const auto& [package, type] : kPackagesAndTypes) demand(type);
    }));
  }
}

/// Every package but Base builds on it, so that a removal of Base leaves every kind of link that crosses packages
/// without its target.
void removeBase() { ASSERT_EQ(removePackage("Base"), S_OK); }

TEST_F(EveryRoad, BaseRemovedAndLoadedAgainAnswersAsIfLoadedOnce) {
  struct Road {
    const char* name;
    std::function<void(const QAVDbBinary& itemLocator)> loadBaseAgain;
  };
  const Road roads[] = {
      {"LoadPackage", [](const QAVDbBinary&) { EXPECT_EQ(loadPackages("Base"), S_OK); }},
      {"GetElementByURL",
       [](const QAVDbBinary& itemLocator) {
         QAVRef<WEMIDicElement> found;
         EXPECT_EQ(theManager()->GetElementByURL(itemLocator, found.out()), S_OK);
         EXPECT_TRUE(found);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    EXPECT_EQ(differences(fromFiles, answersAfter([&] {
                            loadEveryPackageFile();
                            QAVDbBinary itemLocator;
                            ASSERT_EQ(elementNamed("Base", "Item")->GetURL(itemLocator), S_OK);
                            removeBase();
                            road.loadBaseAgain(itemLocator);
                          })),
              "");
  }
}

TEST_F(EveryRoad, BaseRemovedAndLoadedAgainOnDemandAnswersAsIfLoadedOnce) {
  buildCache();
  const auto loadAll = [] {
    startInteractively();
    for (const auto& [package, type] : kPackagesAndTypes) demand(type);
  };
  EXPECT_EQ(differences(asWritten(answersAfter(loadAll)), asWritten(answersAfter([&] {
                          loadAll();
                          removeBase();
                          demand("Part");
                        }))),
            "");
}

TEST_F(EveryRoad, ALoadThatBringsNothingOfTheRemovedBaseChangesNothing) {
  const auto printWhatStayed = [] {
    for (const auto& [package, type] : kPackagesAndTypes) {
      if (std::string_view(package) != "Base") printAnswersOf(package);
    }
    printAnswersAboutUsers();
  };
  const Outcome removed = site.run([&] {
    loadEveryPackageFile();
    removeBase();
    printWhatStayed();
  });
  const Outcome thenLoaded = site.run([&] {
    loadEveryPackageFile();
    removeBase();
    EXPECT_EQ(loadText("Other", R"(<Class Name="Lathe"/>)"), S_OK);
    printWhatStayed();
  });
  EXPECT_EQ(thenLoaded.errors, removed.errors);
  EXPECT_EQ(differences(answersIn(removed), without(answersIn(thenLoaded), "^Package Other")), "");
}
}  // namespace
