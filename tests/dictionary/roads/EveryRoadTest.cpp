// One model that uses every kind of element ("installation/" beside this file) gives the same answers however it came
// to be loaded.

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/host/QAVApplication.h"
#include "tests/dictionary/caches/CacheFixture.h"
#include "tests/dictionary/roads/InstallationTexts.h"
#include "tests/dictionary/roads/ModelAnswers.h"

namespace {

using Answers = std::set<std::string>;

/// Each package with a type that it declares, the users before what they use.
const std::vector<std::pair<const char*, const char*>> kPackagesAndTypes = {
    {"Site", "Priced"}, {"Shop", "Screw"}, {"Links", "Holds"}, {"Base", "Part"}, {"RELATION_ENUMS", nullptr}};

/// The answers that the cache text, which is also that of an export, does not keep.
constexpr const char* kNotWritten[] = {
    "NOTHING",
};

Answers answersIn(const Outcome& outcome) {
  Answers answers;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) answers.insert(line);
  return answers;
}

Answers asWritten(Answers answers) {
  for (const char* pattern : kNotWritten) {
    std::erase_if(answers, [lost = std::regex(pattern)](const std::string& line) { return std::regex_search(line, lost); });
  }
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
    site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  }

  void loadFromServer() {
    theManager()->SetServerIdForCache("S");
    EXPECT_EQ(parseStream(site.read("server.stream")), S_OK);
  }

  void buildCache() {
    moveToServer();
    site.run([&] { loadFromServer(); });
  }

  void expectWhatIsWritten(const Answers& found) const { EXPECT_EQ(differences(asWritten(fromFiles), asWritten(found)), ""); }

  CachingSite site;
  Answers fromFiles;
};

TEST_F(EveryRoad, StartsFromEveryKindThatAFileCanDeclare) {
  std::set<int> kinds;
  for (const std::string& line : fromFiles) {
    if (line.find(": kind = ") != line.npos) kinds.insert(std::stoi(line.substr(line.rfind(' '))));
  }
  std::vector<int> missing;
  for (int kind = WEMDicPRIMITIVE; kind <= WEMDicCOLUMN; ++kind) {
    if (!kinds.contains(kind)) missing.push_back(kind);
  }
  for (const std::string& line : fromFiles) std::cout << line << '\n';
  EXPECT_THAT(missing, ElementsAre(WEMDicPRIMITIVE));
}

TEST_F(EveryRoad, Export) {
  site.run([] {
    loadEveryPackageFile();
    QAVUnicodeString path;
    for (const auto& [package, type] : kPackagesAndTypes) EXPECT_EQ(theManager()->BuildXMLFile(package, "metadata", path), S_OK);
  });
  expectWhatIsWritten(answersAfter(loadEveryPackageFile));
}

TEST_F(EveryRoad, ServerStream) {
  moveToServer();
  EXPECT_EQ(differences(fromFiles, answersAfter([&] { loadFromServer(); })), "");
}

TEST_F(EveryRoad, PerPackageCache) {
  buildCache();
  expectWhatIsWritten(answersAfter([] { EXPECT_EQ(startFromCache("1"), S_OK); }));
}

TEST_F(EveryRoad, CompleteStreamThenTheStarterStreamWrittenFromIt) {
  buildCache();
  const Answers fromCompleteStream = answersAfter([] {
    becomeInteractive();
    EXPECT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(theDictionary().loadTheEntireCache(), S_OK);
    EXPECT_EQ(theDictionary().buildMetadataStarterStream(true), S_OK);
  });
  expectWhatIsWritten(fromCompleteStream);
  expectWhatIsWritten(answersAfter([] {
    becomeInteractive();
    EXPECT_EQ(startFromCache("1"), S_OK);
  }));
}

TEST_F(EveryRoad, OnDemandInEitherOrder) {
  site.write("InitStarterPackageNames.txt", "RELATION_ENUMS\n");
  buildCache();
  auto order = kPackagesAndTypes;
  for (int turn = 0; turn < 2; ++turn, std::reverse(order.begin(), order.end())) {
    expectWhatIsWritten(answersOf([&] {
      becomeInteractive();
      EXPECT_EQ(startFromCache("1"), S_OK);
      EXPECT_THAT(loadedPackages(), ElementsAre("RELATION_ENUMS"));
      for (const auto& [package, type] : order) {
        WEMIDicGenericClass_var found;
        EXPECT_TRUE(!type || theManager()->GetGenericClass(type, found, true) == S_OK) << package;
        printAnswersOf(package);
      }
      printAnswersAboutUsers();
    }));
  }
}

}  // namespace
