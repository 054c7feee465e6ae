/*
 * Checks loading through the factory from the files of an installation: environment files first,
 * then the package lists. A full load brings in the packages these files name, while an
 * incremental load brings in starter packages and leaves the rest to an index until something asks
 * for them. The tests cover the order of loading, what remains after a failure, and how packages
 * loaded late join environments that already exist. Later factory calls hand out the same
 * dictionary without reading the files again.
 */
#include <unistd.h>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/environments/FactorySite.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// Writes the index of all the site's packages, and turns incremental loading on with "RIDIZOZ" as the starter.
void makeIncremental(FactorySite& site) {
  // This run comes before the settings below are made, so it loads its packages in the ordinary
  // way. The index has to be built before it can be saved.
  site.run([&] {
    ASSERT_EQ(loadPackages("Shop;Notes"), S_OK);
    ASSERT_EQ(theDictionary().buildIndex(), S_OK);
    ASSERT_EQ(theDictionary().saveIndex(site.path("RTV_Metadata.index").c_str()), S_OK);
  });
  site.set("NYXDIC_TSTProviderIncrementalLoading");
  // NotInstalled names a package the site does not have. An incremental load passes over such a
  // starter and still returns S_OK.
  site.set("NYXDIC_TSTProviderIncrementalLoading_StarterPackages", "RIDIZOZ;NotInstalled");
}

}  // namespace

TEST(FileProvider, LoadsTheEnvironmentsThenThePackageListsOnce) {
  FactorySite site;
  // Element and attribute names are accepted in either case, and runs of spaces separate names
  // like one space. The two usable elements add up to Products, Shop, Notes, with the repeated
  // Products listed once. The element nested in "other" is not read.
  site.write("a.environment", R"(
    <Environment Name="Design">
      <usablePLMPackage List="Products   Shop"/><authoringPLMPackage/><UsablePLMPackage list="Notes Products"/>
      <other><usablePLMPackage list="Ignored"/></other>
    </Environment>)");
  site.write("b.environment", R"(<environment><authoringPLMPackage list="Shop"/></environment>)");
  site.package("First");
  site.package("Last");
  // Just the direct children of the root count, so "No" is not loaded, and the name of the root
  // element does not matter.
  site.write("kernelPackages.xml", R"(<deployment><package name="First"/><x><package name="No"/></x></deployment>)");
  site.write("deploymentPackage.xml", R"(<deployment><package name="Last"/></deployment>)");

  const Outcome outcome = site.run([] {
    WEMIDicMgr_var first, second;
    ASSERT_EQ(NYXDictionaryFactory().GetDictionary(first), S_OK);
    // The order shows the path of the load: the packages of the environments, then First from the
    // kernel list, then Last from the deployment list. Products stands before RIDIZOZ, which it
    // uses.
    EXPECT_THAT(loadedPackages(), ElementsAre("Products", "RIDIZOZ", "Shop", "Notes", "First", "Last"));
    EXPECT_THAT(environmentNames(), ElementsAre("Design", ""));
    EXPECT_THAT(usableIn("Design"), ElementsAre("Products", "Shop", "Notes"));
    // Notes has nothing to derive from, so it joins every environment that is read after it was loaded.
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes"));
    // The second file gives no name. It is read after Notes was loaded, so Notes joins its
    // authoring list behind Shop and also becomes its one usable package.
    EXPECT_THAT(authoringIn(""), ElementsAre("Shop", "Notes"));
    EXPECT_THAT(usableIn(""), ElementsAre("Notes"));

    // Last is removed to tell the two possibilities apart: if the second call read the lists
    // again, Last would be back.
    ASSERT_EQ(removePackage("Last"), S_OK);
    ASSERT_EQ(NYXDictionaryFactory().GetDictionary(second), S_OK);
    EXPECT_TRUE(first == second && first == theManager());
    EXPECT_FALSE(packageNamed("Last"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FileProvider, TakesOverADictionaryThatExistsAndCreatesNoEnvironmentWithoutPackages) {
  FactorySite site;
  // In a file the environment has to be the root element, so Nested is not picked up. Empty is
  // read but names no package, so it is not created either.
  site.write("a.environment", R"(<environments><environment name="Nested"/></environments>)");
  site.write("b.environment", R"(<environment name="Empty"/>)");
  site.write("elsewhere/Extra.metadata", packageText("Extra"));
  // Entries are separated by semicolons, and the space after one is ignored. An entry may be a
  // path without the ".metadata" ending or a plain package name.
  site.set("NYXDIC_LOAD_PACKAGES", site.path("elsewhere/Extra") + "; Products");

  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Notes"), S_OK);
    ASSERT_EQ(loadThroughFactory(), S_OK);
    // Without an environment the manager's call fails, which listedBy turns into the entry
    // "E_FAIL".
    EXPECT_THAT(environmentNames(), ElementsAre("E_FAIL"));
    // Packages loaded before the factory was asked stay in the dictionary and keep their place at
    // the front.
    EXPECT_THAT(loadedPackages(), ElementsAre("Notes", "RIDIZOZ", "Extra", "Products"));
    EXPECT_THAT(modelerNames(), UnorderedElementsAre("Notes", "RIDIZOZ", "Extra", "Products"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FileProvider, AFailureKeepsWhatCameBeforeAndTheNextCallHandsItOut) {
  const struct {
    const char* file;
    const char* text;  ///< Null to remove the file.
    const char* error;
  } cases[] = {
      {"Z.environment", R"(<environment name="Z"><usablePLMPackage list="Absent Notes"/></environment>)", ""},
      {"Z.environment", R"(<environment name="Z"><usablePLMPackage list="../metadata/Notes"/></environment>)", ""},
      {"Z.environment", "<environment", ""},
      {"kernelPackages.xml", R"(<kernel><package name="Absent"/><package name="Notes"/></kernel>)",
       "NyxDictionary::LoadPackage('Absent') failed !"},
      {"deploymentPackage.xml", nullptr, "(NyxDicXML) xml.parse() failed !"},
  };
  // The same end state is expected in every case. Where Notes follows Absent it is not loaded,
  // because the load stops at the first name that fails. The Z cases also rely on
  // Design.environment being read before Z.environment.
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.text ? broken.text : broken.file);
    FactorySite site;
    site.environment("Design", "Products");
    broken.text ? site.write(broken.file, broken.text) : site.remove(broken.file);

    const Outcome outcome = site.run([] {
      WEMIDicMgr_var manager;
      // The failing call hands out no manager. The next one succeeds with what was loaded before
      // the failure, although the broken file is still in place.
      EXPECT_EQ(NYXDictionaryFactory().GetDictionary(manager), E_FAIL);
      EXPECT_FALSE(manager);
      ASSERT_EQ(NYXDictionaryFactory().GetDictionary(manager), S_OK);
      EXPECT_THAT(environmentNames(), ElementsAre("Design"));
      EXPECT_THAT(loadedPackages(), ElementsAre("Products", "RIDIZOZ"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr(broken.error));
    EXPECT_THAT(outcome.errors, HasSubstr("NyxDicTstProvider::load() failed !"));
  }
}

TEST(FileProvider, IncrementallyLoadsOnlyTheStartersAndLatePackagesJoinTheEnvironments) {
  FactorySite site;
  site.environment("Design", "Products Absent");
  site.environment("Sales", "Shop");
  // The kernel list is gone for this load, and the NoReadKernel setting below keeps the provider
  // from asking for it.
  site.remove("kernelPackages.xml");
  makeIncremental(site);
  site.set("NYXDIC_TSTProviderIncrementalLoading_NoReadKernel");

  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("RIDIZOZ"));
    EXPECT_THAT(modelerNames(), ElementsAre("RIDIZOZ"));
    // The names come straight from the file. Neither package is loaded at this point, and Absent
    // does not even exist in the site.
    EXPECT_THAT(usableIn("Design"), ElementsAre("Products", "Absent"));

    // The index answers for a package that is not loaded: Shop belongs to Products. For a name the
    // index does not know, the name itself comes back with S_FALSE.
    const auto modelerInIndex = [](const char* package) {
      QAVUnicodeString name;
      const HRESULT rc = theManager()->GetModelerName(package, name);
      return std::pair(rc, name.str());
    };
    EXPECT_THAT(modelerInIndex("Shop"), testing::Pair(S_OK, "Products"));
    EXPECT_THAT(modelerInIndex("Absent"), testing::Pair(S_FALSE, "Absent"));

    WEMIDicClass_var note;
    // The class is found through the index, and its package Notes is loaded on the way. Notes then
    // joins the authoring list of Design and the usable list of Sales, which were both created
    // earlier.
    ASSERT_EQ(theManager()->GetClass("Note", note, /*loadIfNeeded=*/true), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes"));
    EXPECT_THAT(usableIn("Sales"), ElementsAre("Shop", "Notes"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FileProvider, ReadsEnvironmentFilesOfOneNameAllButIncrementallyOnlyTheFirst) {
  FactorySite site;
  site.environment("Design", "Products");
  // The second file lies in another folder and uses the same environment name, with Shop in place
  // of Products.
  site.write("metadata/Design.environment",
             R"(<environment name="Design"><usablePLMPackage list="Shop"/></environment>)");
  makeIncremental(site);
  site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Products"));
  });

  // Without its index, incremental loading is turned off although the settings still ask for it.
  // Both files are then read and their lists joined, yet no package gets loaded.
  site.remove("RTV_Metadata.index");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Products", "Shop"));
    EXPECT_THAT(loadedPackages(), IsEmpty());
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("'RTV_Metadata.index' file was not found: incremental loading is desactived..."));
}

TEST(FileProvider, LoadsTheExampleInstallation) {
  Installation site;
  // The plain Installation is used because the files have to come from the example itself and not
  // from the packages a FactorySite writes.
  site.copy("examples/installation");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(usableIn("Workshop"), ElementsAre("Products", "Documents", "BikeShop"));
    EXPECT_THAT(authoringIn("Workshop"), testing::Contains("BikeShop"));
    EXPECT_THAT(modelerNames(), ElementsAre("Products", "Documents", "Foundation"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(FileProvider, AnUnreadableIndexOnlyFailsAnIncrementalLoad) {
  FactorySite site;
  site.environment("Design", "Products");
  // This file can be opened, and its start cannot be read.
  site.run([] { ASSERT_EQ(symlink("/proc/self/mem", "RTV_Metadata.index"), 0); });
  // The first round loads in the ordinary way and merely logs the index error. The setting made at
  // the end of that round turns the same error into a failed load in the second, and Design is
  // then not there.
  for (const HRESULT expected : {S_OK, E_FAIL}) {
    const Outcome outcome = site.run([&] {
      EXPECT_EQ(loadThroughFactory(), expected);
      EXPECT_EQ(bool(environmentNamed("Design")), expected == S_OK);
    });
    EXPECT_THAT(outcome.errors, HasSubstr("NyxDictionary::loadIndex ( '"));
    site.set("NYXDIC_TSTProviderIncrementalLoading");
  }
}
