/*
 * Checks what the dictionary takes from its surroundings when it starts, which is the search path,
 * the text files along it and the environment switches, and what it does without them. An
 * installation is prepared first and then run, and settings made on it stay for its later runs, so
 * a test can add a switch and run again. The tests at the end cover the integrity checks, whose
 * findings are logged and printed by the flush.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicCheckErrorLog.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicSearchPaths.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicStartupLists.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "platform/host/QAVHost.h"
#include "platform/system/QAVAbendInfo.h"
#include "tests/dictionary/registry/Model.h"

namespace {

using namespace model;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The escaping changes the text in place, so a copy is taken and returned.
QAVUnicodeString escaped(QAVUnicodeString text) {
  theDictionary().EscapeToXML(text);
  return text;
}

TEST(Startup, NeedsNoSettingsAtAll) {
  Installation site;
  site.unset("QAVDictionaryPath");
  site.run([] {
    // Without a text file the five special characters of XML are replaced and the percent sign is
    // left alone. The next test adds a rule for it.
    EXPECT_EQ(escaped("<a b='1' c=\"&\">%"), "&lt;a b=&#039;1&#039; c=&quot;&amp;&quot;&gt;%");
    EXPECT_EQ(theDictionary().getRunTimeViewDirectories(), "");
    EXPECT_THAT(theDictionary().startupLists().resourcePackageNames(), IsEmpty());
    // These are the built-in starter packages, without a semicolon at the end. Names read from a
    // file come with one.
    EXPECT_EQ(theDictionary().getStarterPackagesNames(), "PLMGlobalFunctions;RELATION_ENUMS;PRODUCT");
    EXPECT_FALSE(theDictionary().isPackageToBeChecked("P"));
    EXPECT_THAT(loadedPackages(), IsEmpty());
  });
}

TEST(Startup, ReadsTheTextFilesAlongThePath) {
  Installation site;
  // The empty entry between the two semicolons is passed over: it adds no directory, and c after
  // it is still searched.
  site.set("QAVDictionaryPath", "a;b;;c");
  // The first file found on the path is the one used, so x stays x in spite of the rule in b. A
  // character with nothing after it is dropped, as the ~ is, and the line that follows the blank
  // one has no effect.
  site.write("a/EscapeToXML.txt", "# comment\r\n% &#37;\r\n~\r\n\r\nx y\n");
  site.write("b/EscapeToXML.txt", "x shadowed\n");
  // This file names nothing, so the names come from the other list, in b, with the blanks around
  // them removed.
  site.write("a/ListDictionaryResourcesRQT.txt", "# nothing\n");
  site.write("b/ListDictionaryResources.txt", " One \nTwo\n");
  site.write("b/InitStarterPackageNames.txt", "S1\nS2\n");
  site.write("c/LoadEntireCacheWhenLoadingThesePackages.txt", "BeyondAnEmptyEntry\n");
  site.write("a/NoBuildTimeCheck.txt", "Exempt\n");
  // The ending .metadata is dropped, so the first entry stands for the package Checked. Exempt is
  // listed here too, but NoBuildTimeCheck.txt takes it out again.
  site.set("NYXDIC_CheckIntegrityMetadataList", "Checked.metadata Exempt");
  site.set("NYXDIC_StreamCacheDirectory", "a");
  site.run([] {
    const NyxDictionary& dic = theDictionary();
    EXPECT_EQ(dic.getRunTimeViewDirectories(), "a/metadata;b/metadata;c/metadata");
    EXPECT_EQ(dic.paths().streamCacheDirectory(), "a/QAVPLMDictionary_Cache");
    EXPECT_EQ(escaped("5%~&x"), "5&#37;&amp;x");
    EXPECT_THAT(dic.startupLists().resourcePackageNames(), ElementsAre("One", "Two"));
    EXPECT_EQ(dic.getStarterPackagesNames(), "S1;S2;");
    EXPECT_TRUE(dic.startupLists().loadsEverything("BeyondAnEmptyEntry"));
    EXPECT_TRUE(dic.isPackageToBeChecked("Checked"));
    EXPECT_FALSE(dic.isPackageToBeChecked("Exempt"));
  });
}

// The three bytes are the UTF-8 byte order mark. If they were kept, they would become part of the
// first word of each file, and that setting or name would not be recognised.
TEST(Startup, ATextFileMayBeginWithAByteOrderMark) {
  const std::string mark = "\xEF\xBB\xBF";
  Site site;
  site.write("QAVPLMDictionarySettings.txt", mark + "IncrementalLoading=yes\n");
  site.write("ListDictionaryResources.txt", mark + "Units\n");
  site.write("RTV_Metadata.index", mark + "Widget;C;WidgetModel;T;?;Y;Y;Y;WidgetModeler;I_Widget;N;P;?;-;?;\n");
  site.package("Units", R"(<Class Name="Meter"/>)");
  site.package("P");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(IsIncrementalLoadingActive(), 1);
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Only P is loaded by name. Meter is there because Units was read from the list of resources,
    // right behind the mark.
    EXPECT_TRUE(classNamed("Meter"));
    QAVUnicodeString package;
    EXPECT_EQ(theManager()->GetPackageNameFromIndex("Widget", package), S_OK);
    EXPECT_EQ(package, "WidgetModel");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Startup, GoesOnAfterWhatCannotBeReadOrCreated) {
  Installation site;
  // Writing a file below this name makes the name a directory, which exists but cannot be read as
  // a text file.
  site.write("ListDictionaryResourcesRQT.txt/makes-a-directory", "");
  // A list that exists but cannot be read ends the search, so this one is not used in its place. A
  // list that can be read but names nothing does let it be used, as the test of the text files
  // shows.
  site.write("ListDictionaryResources.txt", "NotTried\n");
  site.write("InitStarterPackageNames.txt/makes-a-directory", "");
  site.set("NYXDIC_StreamCacheDirectory", "no/such/parent");
  const Outcome outcome = site.run([] {
    EXPECT_THAT(theDictionary().startupLists().resourcePackageNames(), IsEmpty());
    // When the file cannot be read, the starters are empty; the built-in names are not used.
    EXPECT_EQ(theDictionary().getStarterPackagesNames(), "");
    EXPECT_EQ(theDictionary().paths().streamCacheDirectory(),
              QAVOmyExposedDictionaryCacheServices::GetCacheDirectoryPath());
    // The failed creation of the cache directory is looked for in the one file under out, not
    // among the errors.
    QAVAbendInfo::CrashReport();
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("Could not open file " + site.path("ListDictionaryResourcesRQT.txt")),
                    HasSubstr("Could not open file '" + site.path("InitStarterPackageNames.txt") + "'")));
  const Texts logs = site.files("out");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(site.read(logs[0]), HasSubstr("QAVCreateDirectory('no/such/parent/QAVPLMDictionary_Cache') failed"));
}

// Without the switch a well-formed level is ignored with S_FALSE and an empty one fails. With it,
// the change also depends on what is loaded.
TEST(Startup, TheLevelChangesOnlyWhenAllowedAndNothingButResourcesIsLoaded) {
  Installation site;
  site.set("QAVDictionaryPath", "a");
  site.run([] {
    QAVHost::current().level = {3, 14};
    EXPECT_EQ(theDictionary().SetDictionaryLevel(""), E_FAIL);
    EXPECT_EQ(theDictionary().SetDictionaryLevel("V9R9"), S_FALSE);
    EXPECT_EQ(theDictionary().getReleaseLevel(), "V3R14");
  });

  site.set("NYXDIC_AllowDictionaryLevel");
  site.run([] {
    EXPECT_EQ(theDictionary().SetDictionaryLevel(), S_FALSE);
    for (const char* name : {"RELATION_ENUMS", "Mine", "PLMGlobalFunctions"}) addPackage(name);
    // Mine is no resource, so the change is refused. RELATION_ENUMS, which was loaded before it,
    // is nevertheless gone, while PLMGlobalFunctions behind it stays.
    EXPECT_EQ(theDictionary().SetDictionaryLevel("V9R9"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Mine", "PLMGlobalFunctions"));

    removePackage("Mine");
    // With Mine gone the change goes through. It removes the package that was left, and the
    // directories then end in the new level.
    EXPECT_EQ(theDictionary().SetDictionaryLevel(QAVROLevelInfo{9, 9}), S_OK);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_EQ(theDictionary().paths().levelDirectories(), "a/metadata/V9R9");
  });
}

// The application name and incremental loading are the same in both runs, so batch mode alone
// decides the answer.
TEST(Startup, OneApplicationLoadsEverythingWhenItRunsIncrementallyInBatch) {
  Installation site;
  site.write("QAVPLMDictionarySettings.txt", "IncrementalLoading=1\n");
  for (const bool isBatch : {true, false}) {
    site.run([&] {
      QAVHost::current().applicationName = "ROVAN";
      QAVHost::current().batchMode = isBatch;
      EXPECT_EQ(IsIncrementalLoadingActive(), 1);
      EXPECT_EQ(theDictionary().startupLists().loadsEverything("RELATION_ENUMS"), isBatch);
    });
  }
}

TEST(Modes, SwitchesAreReadExactly) {
  Installation site;
  // The list is split at commas and blanks are kept, so the second entry is " Spaced" and does not
  // match the service Spaced. A service that is listed but not declared counts as absent, not as
  // switched off.
  site.set("NYXDIC_DeactivateServicesNames", "Off, Spaced,Absent,");
  // The value true does not switch the mode on; the second run shows that 1 does.
  site.set("NYXDIC_EnableEmptyStringAsDefaultValue", "true");
  site.run([] {
    NyxDicPackage& package = addPackage("P");
    for (const char* name : {"On", "Off", "Spaced"}) addBare(package, WEMDicAPPLICATIONSERVICE, name);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("On"), S_OK);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Off"), E_NOTIMPL);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Spaced"), S_OK);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Absent"), S_FALSE);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable(nullptr), S_FALSE);
    EXPECT_FALSE(NyxDictionary::isActiveMode("EmptyStringAsDefaultValue"));
  });

  site.set("NYXDIC_EnableEmptyStringAsDefaultValue", "1");
  const Outcome outcome = site.run([] {
    EXPECT_TRUE(NyxDictionary::isActiveMode("EmptyStringAsDefaultValue"));
    EXPECT_FALSE(NyxDictionary::isActiveMode("Turbo"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Unknown mode: Turbo"));
}

// The result depends on three things: build-time mode must be on, the package must be on the list
// to be checked, and the other holder of the name must be of a kind that shares its names with it.
TEST(Checks, DuplicateNamesAreReportedForCheckedPackagesInBuildTimeMode) {
  Installation site;
  site.set("NYXDIC_CheckIntegrityMetadataList", "P");
  const Outcome outcome = site.run([] {
    NyxDicPackage& checked = addPackage("P");
    NyxDicPackage& other = addPackage("Q");
    const NyxDicObj* discipline = addBare(other, WEMDicDISCIPLINE, "A");
    NyxDicClass& type = addClass(checked, "A");
    NyxDicClass& sub = addClass(checked, "Sub");
    const NyxDicEnum* enumeration = addEnum(checked, "E");
    addEnum(other, "E");
    addClass(other, "Unique");
    const NyxDicEnum* namedLikeAClass = addEnum(checked, "Unique");
    const NyxDicAttribute* hidden = addSimple(type, "x");
    // Has to come before the second x, which thereby hides the inherited one.
    sub.setSuperClass(&type);
    const NyxDicAttribute* hiding = addSimple(sub, "x");

    NyxDictionary& dic = theDictionary();
    // The class shares its name with the discipline in Q, but before build-time mode is set that
    // is not looked at.
    EXPECT_EQ(dic.checkNameUniqueness(&type), S_OK);
    dic.setBuildTimeMode();
    EXPECT_EQ(dic.checkNameUniqueness(nullptr), E_FAIL);
    // The clash is the same as for the class, but the discipline belongs to Q, which is not on the
    // list.
    EXPECT_EQ(dic.checkNameUniqueness(discipline), S_OK);
    EXPECT_EQ(dic.checkNameUniqueness(&type), E_FAIL);
    EXPECT_EQ(dic.checkNameUniqueness(enumeration), E_FAIL);
    // The other holder of this name is a class, and enums are only compared with their own kind
    // here.
    EXPECT_EQ(dic.checkNameUniqueness(namedLikeAClass), S_OK);
    EXPECT_EQ(dic.checkNameUniqueness(hidden), S_OK);
    // A hidden attribute is reported in the log, yet the result stays S_OK, so a caller sees it
    // only by reading the messages.
    EXPECT_EQ(dic.checkNameUniqueness(hiding), S_OK);
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("The Name 'A' is supposed to be unique among Class, Extension and Discipline"),
                    HasSubstr("However, the Name 'E' is used by the following elements:..\n"),
                    HasSubstr("The Name 'x' is supposed to be unique among local and inherited attributes"),
                    HasSubstr("... Simple P.Sub.x\n"), HasSubstr("... Simple P.A.x\n")));
  // Both attributes named x were checked, but they may give only one report between them.
  EXPECT_EQ(occurrences(outcome.errors, "However, the Name 'x'"), 1);
}

TEST(Checks, TheFlushPrintsTheFindingsOfInterestOnRequest) {
  // The argument is the number of findings that should remain after the flush: both when nothing
  // asks for them to be printed, and none once they have been.
  const auto logAndFlush = [](std::size_t left) {
    theDictionary().logCheckError("Finding", "Class Checked.A");
    theDictionary().logCheckError("Finding", "Class NotLoaded.B", "parameter");
    theDictionary().Flush();
    EXPECT_EQ(theDictionary().checkErrors().errors().size(), left);
  };
  Installation site;
  site.set("NYXDIC_EnableTraces");
  site.set("NYXDIC_CheckIntegrityMetadataList", "Checked");
  EXPECT_EQ(occurrences(site.run([&] { logAndFlush(2); }).errors, "[CHECK ERROR] "), 0);

  site.set("NYXDIC_DumpCheckError");
  const std::string all = site.run([&] { logAndFlush(0); }).errors;
  EXPECT_EQ(occurrences(all, "[CHECK ERROR] "), 2);
  EXPECT_EQ(occurrences(all, std::string(57, '=')), 2);

  // With this switch added, the finding on Checked, which is on the integrity list, is printed and
  // the one on NotLoaded is not. Both are cleared from the log all the same.
  site.set("NYXDIC_CheckAllERPackages");
  EXPECT_THAT(site.run([&] { logAndFlush(0); }).errors, AllOf(HasSubstr("Checked.A"), Not(HasSubstr("NotLoaded.B"))));
}

}  // namespace
