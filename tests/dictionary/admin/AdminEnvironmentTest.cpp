/*
 * Tests what an environment answers about its packages and classes, and how additions change those
 * answers. Most work starts from the administration file that AdminSite provides, loaded in a
 * process of its own by run. Answers are compared as lists of names in order, and a failed call
 * appears in them as the single text E_FAIL.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/admin/AdminSite.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Texts usableReferences(const char* modeler) {
  return listedBy(
      [&](auto& names) { return environmentNamed("Design")->GetUsableClassNames(modeler, "RIDIzozReference", names); });
}

}  // namespace

TEST(AdminEnvironment, AnswersByModelerAndCoreType) {
  const Outcome outcome = AdminSite().run([] {
    ASSERT_EQ(loadAdminFile(), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
    // The modeler is found whatever the case of its name. Notes exists but has no entry in Design,
    // and Nobody does not exist; both give E_FAIL.
    EXPECT_THAT(usableOfModeler("Design", "PRODUCTS"), ElementsAre("Products", "Shop"));
    EXPECT_THAT(usableOfModeler("Design", "Notes"), ElementsAre("E_FAIL"));
    EXPECT_THAT(usableOfModeler("Design", "Nobody"), ElementsAre("E_FAIL"));

    EXPECT_THAT(usableReferences("Products"), ElementsAre("Screw", "Part"));
    EXPECT_THAT(usableReferences("Nobody"), ElementsAre("E_FAIL"));
    // The list starts with an entry to show that the call empties it, even when it has nothing to
    // report and returns S_FALSE.
    NameList names{"stale"};
    EXPECT_EQ(environmentNamed("Design")->GetUsableClassNames("Notes", "RIDIzozReference", names), S_FALSE);
    EXPECT_TRUE(names.empty());
    // Screw comes from Shop. With that package gone the answer shrinks to Part, and the missing
    // package is reported, not treated as a failure.
    removePackage("Shop");
    EXPECT_THAT(usableReferences("Products"), ElementsAre("Part"));

    QAVUnicodeString root;
    const auto modeler = receive<WEMIDicModeler>([](auto out) { return theManager()->GetModeler("Products", out); });
    EXPECT_EQ(modeler->GetRootPackageName(root), S_OK);
    EXPECT_EQ(root, "Products");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("AdminDomain/Modeler 'Nobody' not found"));
  EXPECT_THAT(outcome.errors, HasSubstr("Could not get Package Shop"));
}

TEST(AdminEnvironment, AdditionsAreSavedAndReadBackInANewProcess) {
  // The same expectations are checked twice, after the changes and again in a new process that
  // reads the saved file.
  const auto expectAnswers = [] {
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Garage", "Notes"));
    // Garage appears twice because it is added twice below, once with 0 and once with 1.
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products", "Garage", "Garage", "Notes"));
    EXPECT_THAT(usableOfModeler("Design", "Products"), ElementsAre("Products", "Shop", "Garage"));
    EXPECT_THAT(usableReferences("Notes"), ElementsAre("Note"));
    EXPECT_THAT(authoringIn("R&D <1>"), ElementsAre("Products"));
  };
  AdminSite site;
  const Outcome changed = site.run([&] {
    ASSERT_EQ(loadAdminFile(), S_OK);
    ASSERT_EQ(loadPackages("Garage"), S_OK);
    const auto design = environmentNamed("Design");
    EXPECT_THAT(usableOfModeler("Design", "Products"), ElementsAre("Products", "Shop"));
    const unsigned before = theManager()->GetLastModTimestamp();
    // With 0 the package becomes usable while authoring stays with Shop. With 1, Garage takes the
    // place of Shop.
    EXPECT_EQ(design->AddCustoPackage("Garage", 0), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
    EXPECT_EQ(design->AddCustoPackage("Garage", 1), S_OK);
    EXPECT_EQ(design->AddPackage("Notes", 0), S_OK);
    // Each of the three additions moves the stamp on by one.
    EXPECT_EQ(theManager()->GetLastModTimestamp(), before + 3);
    // The name holds characters that XML must escape, so the round trip through Saved.adm tests
    // that too.
    EXPECT_EQ(newEnvironment("R&D <1>")->AddPackage("Products", 1), S_OK);
    expectAnswers();
    EXPECT_EQ(theManager()->SaveAdminAsXMLFile("Saved.adm"), S_OK);
  });
  const Outcome readBack = site.run([&] {
    ASSERT_EQ(loadAdminFile("Saved"), S_OK);
    expectAnswers();
  });
  EXPECT_EQ(changed.errors + readBack.errors, "");
  // The Oids of an added package are made from its name, with a prefix for each kind.
  EXPECT_THAT(site.read("Saved.adm"), HasSubstr(R"(Oid="NYXDR_Garage" Name="Garage" BusinessDomain="NYXBD_Garage")"));
}

TEST(AdminEnvironment, RefusedAdditionsChangeNothing) {
  AdminSite site;
  site.package("Stray", "", R"(ModelerType="Top")");
  site.package("StrayShop", "", R"(ModelerType="Custo" UseNames="Stray")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadAdminFile(), S_OK);
    ASSERT_EQ(loadPackages("StrayShop"), S_OK);
    const auto design = environmentNamed("Design");
    // In order: no name, a package not loaded, one of the wrong type, and a loaded Top package
    // that the administration does not know.
    for (const char* name : {"", "Garage", "Shop", "Stray"}) EXPECT_EQ(design->AddPackage(name, 1), E_FAIL) << name;
    // Notes is not Custo. StrayShop is, but it rests on Stray, which has no domain in the
    // administration.
    for (const char* name : {"Notes", "StrayShop"}) EXPECT_EQ(design->AddCustoPackage(name, 1), E_FAIL) << name;
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
  });
  for (const char* line : {"Package Garage is not loaded in memory, and cannot be added into ENVIRONMENT Design [E]",
                           "Package Shop is not Top,", "Package Notes is not Custo,",
                           "Could not get AdminDataRdb named Stray", "Could not get AdminDomain 'Stray'"}) {
    EXPECT_THAT(outcome.errors, HasSubstr(line));
  }
}

// Under these two settings Shop comes before Products, Notes joins the authoring packages, and
// adding Garage with 1 no longer displaces Shop. The tests above show the opposite in each case.
TEST(AdminEnvironment, SwitchesSelectTheOtherRules) {
  AdminSite site;
  site.set("NYXDIC_NewAlgoForAuthoring", "Yes");
  site.set("NYXDIC_OldAlgoFor_GetUsablePackageNames_2");
  site.run([] {
    ASSERT_EQ(loadAdminFile(), S_OK);
    EXPECT_THAT(usableOfModeler("Design", "Products"), ElementsAre("Shop", "Products"));
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes", "Shop"));
    ASSERT_EQ(loadPackages("Garage"), S_OK);
    ASSERT_EQ(environmentNamed("Design")->AddCustoPackage("Garage", 1), S_OK);
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes", "Shop"));
  });
}

TEST(AdminEnvironment, OfTwoEntriesForOneDomainTheFirstAnswersAndTakesAdditions) {
  AdminSite site;
  // Adds a second entry for domain DP, which makes RN usable beside what the first entry lists.
  site.write("Twice.adm", adminDocument(kSiteAdministration + R"(
    <ENVIRONMENT.DOMAIN Domain="DP"><ENVIRONMENT.DOMAIN.USABLE DataDomain="RN"/></ENVIRONMENT.DOMAIN>)"));
  site.run([] {
    ASSERT_EQ(loadAdminFile("Twice"), S_OK);
    EXPECT_THAT(usableReferences("Products"), ElementsAre("Screw", "Part"));
    EXPECT_THAT(usableOfModeler("Design", "Notes"), ElementsAre("Notes"));
    EXPECT_EQ(environmentNamed("Design")->AddPackage("Products", 0), S_OK);
    // The added Products stands before Notes, so it went into the first entry and not to the end
    // of the second.
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products", "Products", "Notes"));

    // Asked again just before the removal, so that an answer remembered from this call would show
    // up as a wrong one below.
    ASSERT_THAT(usableOfModeler("Design", "Notes"), ElementsAre("Notes"));
    ASSERT_EQ(theDictionary().removeAdminProject(), S_OK);
    EXPECT_THAT(usableOfModeler("Design", "Notes"), ElementsAre("E_FAIL"));
  });
}
