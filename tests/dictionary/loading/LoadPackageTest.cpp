// From a request to a model that answers: prerequisites, rounds and load sources.

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/loading/NyxDicPackageFinder.h"
#include "QAVPLMDictionary/NYXDicBase/settings/SiteData.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Follows a load from the request to the answers of the model: which packages come along and in
// what order, where their files are looked for, and what is said when one is missing. A site lays
// out files and variables, then a run loads packages and compares the list of those loaded.
// Sources covered are the run-time view, named directories and the stream cache. Several scenarios
// are run a second time in another mode, or repeat a request within one run, to show that an
// earlier miss does not decide a later load.
TEST(LoadPackage, BringsThePrerequisitesAndAnswersWhatAClassInherits) {
  Site site;
  site.package("Base", R"(
    <Enum Name="Maturity" Type="Integer">
      <Enumerator Name="Draft" Value="1"/>
      <Enumerator Name="Released" Value="2"/>
    </Enum>
    <Class Name="Part">
      <Simple Name="Mass" Type="Double" DefaultValue="1.5"/>
      <Simple Name="State" TargetName="Maturity" DefaultValueName="Released"/>
    </Class>)");
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");

  const Outcome outcome = site.run([] {
    WEMIDicMgr_var manager;
    ASSERT_EQ(GetWEMIDicMgr(manager), S_OK);
    // Taken before the load, as the stamp must be strictly greater afterwards.
    const unsigned before = theDictionary().GetLastModTimestamp();
    ASSERT_EQ(manager->LoadPackage(QAVUnicodeString("Shop")), S_OK);
    EXPECT_GT(theDictionary().GetLastModTimestamp(), before);
    // The resource package comes with the first load, but the list of loaded packages below does
    // not show it.
    EXPECT_TRUE(packageNamed("Resources"));
    EXPECT_THAT(loadedPackages(), ElementsAre("Shop", "Base"));

    WEMIDicClass_var screw;
    ASSERT_EQ(manager->GetClass("Screw", screw, false), S_OK);
    WEMIDicSimple_var mass;
    WEMIDicSimple_var state;
    // Screw declares no attributes of its own. Both come from Part, which lives in the used
    // package.
    ASSERT_EQ(screw->GetSimple("Mass", mass), S_OK);
    ASSERT_EQ(screw->GetSimple("State", state), S_OK);
    EXPECT_EQ(mass->GetPrimitiveType(), WEMDicPRIMITIVE_DOUBLE);
    QAVUnicodeString value;
    int index = 0;
    EXPECT_EQ(mass->GetDefaultValue(value, &index), S_OK);
    EXPECT_EQ(value, "1.5");
    // The default of an enumerated attribute is answered by the name of its enumerator, Released,
    // and not by its value 2.
    EXPECT_EQ(state->GetDefaultValue(value, &index), S_OK);
    EXPECT_EQ(value, "Released");

    // Names may be separated by a blank and may carry the extension. Both packages are already
    // loaded, so the class must remain the very same object.
    EXPECT_EQ(loadPackages("Base Shop.metadata"), S_OK);
    EXPECT_EQ(classNamed("Screw"), screw);
  });
  EXPECT_EQ(outcome.errors, "");
}

// A brings B and C at once, since used packages belong to its own round. Its modeler M1 comes in
// the next round and M2, the modeler of M1, in the one after that. There it ends: M3 has a file
// but is not loaded. The modeler Absent of C has no file, and that does not fail the load.
TEST(LoadPackage, ReadsUsedPackagesInTheSameRoundAndModelersForTwoMore) {
  Site site;
  site.package("A", "", R"(BelongsToModeler="M1" UseNames="B;C")");
  // B uses A in return. The circle must neither fail the load nor bring a package twice.
  site.package("B", "", R"(UseNames="C A" BelongsToModeler="PRODUCT")");
  site.package("C", "", R"(BelongsToModeler="Absent")");
  site.package("M1", "", R"(BelongsToModeler="M2" UseNames="B")");
  site.package("M2", "", R"(BelongsToModeler="M3")");
  site.package("M3");
  site.package("PRODUCT");
  site.run([] {
    EXPECT_EQ(loadPackages("A"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "B", "C", "M1", "M2"));
  });

  // With this variable the used packages are not fetched. A alone fails for lack of B and C, while
  // a request that names all three succeeds, and no modeler comes along.
  site.set("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  site.run([] {
    EXPECT_EQ(loadPackages("A"), E_FAIL);
    EXPECT_EQ(loadPackages("A;B;C"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "B", "C"));
  });
}

TEST(LoadPackage, AMissingFileFailsEveryTimeUnlessItIsProductOrWasRenamed) {
  // Both names are taken from the table of renamed packages. Only the current name gets a file, so
  // the former one can be served only through the table.
  const std::string formerName(SiteData::kRenamedPackages[0].formerName);
  const std::string currentName(SiteData::kRenamedPackages[0].currentName);
  Site site;
  site.package("A");
  site.package(currentName);
  const Outcome outcome = site.run([&] {
    // One missing name fails the whole request. A has a file, but it is not kept, as the empty
    // list further down shows.
    EXPECT_EQ(loadPackages("A;Absent"), E_FAIL);
    EXPECT_EQ(loadPackages("Absent"), E_FAIL);
    EXPECT_EQ(loadPackages("A;B.proc"), E_FAIL);
    EXPECT_EQ(loadPackages(""), E_FAIL);
    // With false as second argument, the same missing file is not a failure.
    EXPECT_EQ(theDictionary().loadPackageFromRunTimeView("Absent", false), S_OK);
    // PRODUCT has no file on this site. It is accepted all the same, and nothing is loaded for it.
    EXPECT_EQ(loadPackages("PRODUCT"), S_OK);
    EXPECT_THAT(loadedPackages(), IsEmpty());

    EXPECT_EQ(loadPackages(formerName.c_str()), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre(currentName));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid file extension: proc for Package B"));
}

// B uses a package by its former name, and A uses PRODUCT, which has no file. Both loads succeed,
// so the list of used packages has to hold what was really loaded in place of what the file says.
TEST(LoadPackage, APackageStandsOnWhatItsLoadTookForTheUsedPackages) {
  const std::string formerName(SiteData::kRenamedPackages[0].formerName);
  const std::string currentName(SiteData::kRenamedPackages[0].currentName);
  Site site;
  site.package("A", "", R"(UseNames="PRODUCT")");
  site.package("B", "", "UseNames=\"" + formerName + ";A\"");
  site.package(currentName);
  const Outcome outcome = site.run([&] {
    EXPECT_EQ(loadPackages("B"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("B", "A", currentName));
    QAVListValQAVUnicodeString used;
    packageNamed("B")->GetPrereqPackageNames(used);
    // The answer includes B itself and gives the current name, not the former one.
    EXPECT_THAT(textsOf(used), UnorderedElementsAre("B", "A", currentName));
  });
  EXPECT_EQ(outcome.errors, "");
}

// Both targets exist exactly where the names point, so a miss can come only from the name being
// refused.
TEST(LoadPackage, ANameInAFileDoesNotLeadOutOfTheSearchDirectories) {
  Site site;
  site.write("Outside.metadata", packageText("../Outside"));
  site.package("A", "", R"(BelongsToModeler="../Outside")");
  site.write("metadata/sub/Inner.metadata", packageText("sub/Inner"));
  site.package("B", "", R"(UseNames="sub/Inner")");
  site.set("HWO_INCREMENTAL_DICO");
  site.run([] {
    // A modeler that is refused is left out and A still loads, whereas a used package that is
    // refused fails B.
    EXPECT_EQ(loadPackages("A"), S_OK);
    EXPECT_EQ(loadPackages("B"), E_FAIL);
    // With metadata as cache directory, the file would also be in reach of the look-ups in the
    // cache. Neither the look-up on demand nor the explicit load may follow the name into the
    // subdirectory.
    theDictionary().packageFinder().setCacheDirectory("metadata");
    EXPECT_EQ(theDictionary().getPackage(QAVString("sub/Inner")), nullptr);
    EXPECT_EQ(theManager()->LoadPackageFromCache("sub/Inner"), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("A"));
  });
}

TEST(LoadPackage, ARequestForAListedPackageLoadsAllThatAreAvailable) {
  Site site;
  // Trigger uses neither A nor B. Being named in this file is what makes a request for it bring
  // them too.
  site.write("LoadEntireCacheWhenLoadingThesePackages.txt", "Trigger");
  for (const char* name : {"Trigger", "B", "A"}) site.package(name);
  site.run([] {
    EXPECT_EQ(loadPackages("Trigger"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "B", "Trigger"));
  });
}

TEST(LoadPackage, TheOtherOverloadsLoadToo) {
  Site site;
  site.package("A");
  site.package("B");
  site.run([] {
    const QAVString name = "A";
    EXPECT_EQ(theManager()->LoadPackage(&name, 0), S_OK);
    // A null name is answered with a failure.
    EXPECT_EQ(theManager()->LoadPackage(static_cast<const QAVString*>(nullptr), 0), E_FAIL);

    WEMIDicPackage* package = nullptr;
    EXPECT_EQ(theManager()->LoadPackage("Absent", package), E_FAIL);
    ASSERT_EQ(theManager()->LoadPackage("B", package), S_OK);
    // The package comes back as a raw pointer. The handle adopts it, so the test has no Release to
    // call, and the comparison shows that it is the object the dictionary knows.
    EXPECT_EQ(WEMIDicPackage_var::adopt(package), packageNamed("B"));
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "B"));
  });
}

// B is missed in 'one' and then found in 'two', and A is missed in the usual place and then found
// in 'one'. A miss must therefore count only for the directories that were searched.
TEST(LoadPackage, AMissInOneDirectoryDoesNotHideTheFileInAnother) {
  Site site;
  site.checkedPackage("Base");
  site.write("one/A.metadata", packageText("A", "", R"(xmlns="RODIvoviriradOzuvoru" UseNames="Base")"));
  site.write("two/B.metadata", packageText("B", "", R"(xmlns="RODIvoviriradOzuvoru")"));
  const auto scenario = [] {
    EXPECT_EQ(loadPackages("A"), E_FAIL);
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("A", "one"), S_OK);
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("B", "one"), E_FAIL);
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("B", "two"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "Base", "B"));
    // A load from a directory changes the source only for its own duration. Left in place, it
    // would steer the loads that follow.
    EXPECT_EQ(theDictionary().packageFinder().source(), NyxDicLoadSource::Automatic);
  };
  site.run(scenario);
  // The same steps must give the same results in build-time mode.
  site.set("NYXDIC_BUILDTIME");
  site.run(scenario);
}

// A uses Gone, whose file does not exist at first. The file appears between two identical calls,
// and the second must find it and not rely on what the first one saw.
TEST(LoadPackage, FromANamedDirectorySearchesItAgainOnEachCall) {
  Site site;
  site.checkedPackage("A", "", R"(UseNames="B;Gone")");
  site.checkedPackage("B");
  const std::string directory = site.path("metadata");
  const auto scenario = [&] {
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("A", directory.c_str()), E_FAIL);
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before the next load.
    std::ofstream("metadata/Gone.metadata") << packageText("Gone", "", R"(xmlns="RODIvoviriradOzuvoru")");
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("A", directory.c_str()), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("A", "B", "Gone"));
  };
  const Outcome outcome = site.run(scenario);
  // The directory is also the run-time view, which a load from a directory searches next.
  EXPECT_THAT(
      outcome.errors,
      HasSubstr("Could not load Package 'Gone', used by Package 'A': no file Gone.metadata in '" + directory + "'\n"));
  // Build-time mode lists the files of the directory before it searches.
  site.remove("metadata/Gone.metadata");
  site.set("NYXDIC_BUILDTIME");
  site.run(scenario);
}

TEST(LoadPackage, FallsBackFromTheCacheExceptInItsOlderForm) {
  Site site;
  site.set("NYXDIC_BuildStreamCacheByPackage");
  // Cached exists twice with different classes, Stale here and Fresh in the cache. The class that
  // is found tells where the package came from.
  site.package("Cached", R"(<Class Name="Stale"/>)");
  site.set("NYXDIC_StreamCacheDirectory", site.path());
  // The directory name is made of the server id 'S' and the cache id '1', which are set inside the
  // run.
  site.write("QAVPLMDictionary_Cache/S_1.metadata_cache/Cached.metadata",
             packageText("Cached", R"(<Class Name="Fresh"/>)"));
  site.package("Other");
  const Outcome outcome = site.run([] {
    // The file is in the cache, but without the two ids its directory is not known yet.
    EXPECT_EQ(theManager()->LoadPackageFromCache("Cached"), E_FAIL);
    theManager()->SetServerIdForCache("S");
    theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
    EXPECT_EQ(loadPackages("Cached"), S_OK);
    EXPECT_TRUE(classNamed("Fresh"));

    const QAVString other = "Other";
    // Other is not in the cache. This overload then gives up, while the request after it goes on
    // to the metadata directory and finds the file.
    EXPECT_EQ(theManager()->LoadPackage(&other, 0), E_FAIL);
    EXPECT_EQ(loadPackages("Other"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Cached", "Other"));
  });
  // Only the load that does not fall back says that the cache lacks the package.
  const std::string miss = "Could not load Package 'Other', asked for by the caller: no file Other.metadata in '";
  EXPECT_THAT(outcome.errors, HasSubstr(miss));
  // The first and the last occurrence are the same, so the message was written exactly once.
  EXPECT_EQ(outcome.errors.find(miss), outcome.errors.rfind(miss));

  // A lookup that loads on demand answers a package found nowhere with a miss, and says nothing of the load.
  site.set("HWO_INCREMENTAL_DICO");
  // The index ties Widget to the package WidgetModel, for which there is no file anywhere.
  site.write("RTV_Metadata.index", "Widget;C;WidgetModel;T;?;Y;Y;Y;WidgetModeler;I_Widget;N;P;?;-;?;\n");
  const Outcome lookup = site.run([] {
    theManager()->SetServerIdForCache("S");
    theDictionary().setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
    EXPECT_EQ(loadPackages("Absent"), E_FAIL);
    // Without the record, the look-up of Widget would miss without trying to load anything, and
    // the check for silence would prove nothing.
    ASSERT_TRUE(theDictionary().getIndexRecord("Widget"));
    WEMIDicPackage_var package;
    // Other has a file in the metadata directory but none in the cache, and the look-up on demand
    // comes back empty.
    theManager()->GetPackage("Other", package);
    EXPECT_FALSE(package);
    WEMIDicClass_var widget;
    EXPECT_NE(theManager()->GetClass("Widget", widget, true), S_OK);
  });
  EXPECT_THAT(lookup.errors, Not(HasSubstr("Could not load Package 'Other'")));
  EXPECT_THAT(lookup.errors, Not(HasSubstr("Could not load Package 'WidgetModel'")));
  EXPECT_THAT(lookup.errors, HasSubstr("Could not load Package 'Absent', asked for by the caller: no file "
                                       "Absent.metadata in '" +
                                       site.path("metadata") + "'"));
}

TEST(LoadPackage, AFirstLoadBringsTheResourcePackagesFirstAndWithoutAnyGoesStraightToThePackage) {
  Site site;
  site.package("A", "", R"(UseNames="B")");
  site.package("B");
  site.run([] {
    EXPECT_EQ(loadWithComments("A"), S_OK);
    EXPECT_TRUE(packageNamed("Resources"));
    // S_FALSE, not S_OK, says that the package was already there.
    EXPECT_EQ(loadWithComments("A"), S_FALSE);
    EXPECT_EQ(loadWithComments("Absent"), E_FAIL);
  });

  // Without this list there are no resource packages to bring first. Each way of loading must then
  // still work as the first load of a run.
  site.remove("ListDictionaryResources.txt");
  const std::pair<const char*, std::function<HRESULT()>> roads[] = {
      {"LoadPackage", [] { return loadPackages("A"); }},
      {"LoadPackageFromDirectory", [] { return loadChecked("A"); }},
      {"LoadPackageFromDir", [] { return loadWithComments("A"); }},
      // The first load brings one package only: the second is also into a dictionary of at most one.
      {"LoadPackageFromDir twice", [] { return FAILED(loadWithComments("B")) ? E_FAIL : loadWithComments("A"); }},
  };
  for (const auto& [road, load] : roads) {
    SCOPED_TRACE(road);
    // Each road has a run of its own, so each one starts from an empty dictionary.
    const Outcome outcome = site.run([&load = load] {
      EXPECT_EQ(load(), S_OK);
      // The order is left open, because the last road loads B before A.
      EXPECT_THAT(loadedPackages(), UnorderedElementsAre("A", "B"));
    });
    EXPECT_EQ(outcome.errors, "");
  }

  const Outcome outcome = site.run([] {
    const QAVString name = "A";
    // A zero is refused as load source, and nothing is loaded.
    EXPECT_EQ(theDictionary().LoadXml(nullptr, &name, WEMDicCONTENT_ALL, 0, 0), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid value=0 for _loadPackageFrom data member"));
}

// Six loads fail, and each must leave one line that names the package, who wanted it and the
// directories searched. The directories given by the caller come first, followed by the run-time
// view.
TEST(LoadPackage, AFileFoundNowhereIsToldWithWhoAskedForItAndWhereItWasLookedFor) {
  Site site;
  site.package("Shop", "", R"(UseNames="Absent")");
  // The file for this name does exist in a subdirectory. The message must therefore speak of the
  // name and not of a missing file.
  site.package("Escaping", "", R"(UseNames="sub/Inner")");
  site.write("metadata/sub/Inner.metadata", packageText("sub/Inner"));
  site.write("own/.keep", "");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadPackages("Nowhere"), E_FAIL);
    // The same request again: a repeated miss is reported a second time.
    EXPECT_EQ(loadPackages("Nowhere"), E_FAIL);
    EXPECT_EQ(loadPackages("Shop"), E_FAIL);
    EXPECT_EQ(loadPackages("Escaping"), E_FAIL);
    EXPECT_EQ(theManager()->LoadPackageFromDirectory("Nowhere", "own"), E_FAIL);
    // The blank entry is dropped, so the message lists 'own;metadata;' and then the full path of
    // the run-time view. That the last two are the same directory does not matter: both are
    // listed.
    const QAVString directories = "own; ;metadata";
    const QAVString name = "Nowhere";
    EXPECT_EQ(theManager()->LoadPackageFromDir(&directories, &name, WEMDicPERSISTENT_XML, 0), E_FAIL);
  });
  const std::string metadata = site.path("metadata");
  // The texts run up to the closing quote and the newline, so an extra directory at the end of a
  // list would be noticed.
  for (const std::string& line : {
           "Could not load Package 'Nowhere', asked for by the caller: no file Nowhere.metadata in '" + metadata +
               "'\n",
           "Could not load Package 'Absent', used by Package 'Shop': no file Absent.metadata in '" + metadata + "'\n",
           "Could not load Package 'sub/Inner', used by Package 'Escaping': its name would lead out of '" + metadata +
               "'\n",
           "Could not load Package 'Nowhere', asked for by the caller: no file Nowhere.metadata in 'own;" + metadata +
               "'\n",
           "Could not load Package 'Nowhere', asked for by the caller: no file Nowhere.metadata in "
           "'own;metadata;" +
               metadata + "'\n",
       }) {
    EXPECT_THAT(outcome.errors, HasSubstr(line));
  }
  // One line for each failed load, and none from the trace of the same miss at its own level.
  std::size_t lines = 0;
  for (auto at = outcome.errors.find("Could not load Package "); at != std::string::npos;
       at = outcome.errors.find("Could not load Package ", at + 1)) {
    ++lines;
  }
  // Two for Nowhere, one each for Absent and sub/Inner, and one for each of the two loads from
  // named directories.
  EXPECT_EQ(lines, 6u);

  // Without a search path, every error line says what is missing.
  for (const char* value : {static_cast<const char*>(nullptr), "", " ; "}) {
    // A std::string must not be built from null, hence the test before the value is quoted.
    SCOPED_TRACE(value ? "'" + std::string(value) + "'" : "not set");
    if (value) {
      site.set("QAVDictionaryPath", value);
    } else {
      site.unset("QAVDictionaryPath");
    }
    const Outcome nowhere = site.run([] { EXPECT_EQ(loadPackages("Nowhere"), E_FAIL); });
    EXPECT_THAT(nowhere.errors, HasSubstr("Could not load Package 'Nowhere', asked for by the caller: there is no "
                                          "directory to look in: QAVDictionaryPath is empty or not set\n"));
    std::istringstream lines(nowhere.errors);
    // Other steps of the load may complain as well, and every one of their lines has to name the
    // same cause. The check above makes sure that there is at least one line.
    for (std::string line; std::getline(lines, line);) {
      EXPECT_THAT(line, HasSubstr("QAVDictionaryPath is empty or not set"));
    }
  }
}
