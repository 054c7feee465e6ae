/*
 * Checks the environments a manager keeps: how they are created, listed and removed, and which
 * packages they take. Packages enter through AddPackage or AddCustoPackage, depending on their
 * modeler type, and land in a usable list and, on request, in an authoring list. Most tests load
 * through the factory first and then work on the handles that newEnvironment and environmentNamed
 * return.
 */
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/environments/FactorySite.h"

using testing::ElementsAre;

TEST(Environments, AreListedInOrderOfCreationAfterTheLeadingOne) {
  FactorySite().run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    // Tessel_Main is created second and still listed first, while the others keep their order of
    // creation. "A" and "a" count as two environments.
    for (const char* name : {"B", "Tessel_Main", "A", "a"}) EXPECT_TRUE(newEnvironment(name));
    EXPECT_FALSE(newEnvironment("B"));
    // A null out pointer makes the call fail, and the list below shows that no environment
    // "Nowhere" is left behind.
    EXPECT_EQ(theManager()->CreateEnvironment("Nowhere", nullptr), E_FAIL);
    EXPECT_THAT(environmentNames(), ElementsAre("Tessel_Main", "B", "A", "a"));

    EXPECT_EQ(theManager()->RemoveEnvironment("B"), S_OK);
    EXPECT_EQ(theManager()->RemoveEnvironment("B"), E_FAIL);
    EXPECT_FALSE(environmentNamed("B"));
    EXPECT_THAT(environmentNames(), ElementsAre("Tessel_Main", "A", "a"));
  });
}

TEST(Environments, TakeAPackageByTheOperationThatFitsItsModelerType) {
  FactorySite site;
  site.package("PLMProductMQ");
  site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    ASSERT_EQ(loadPackages("Shop;PLMProductMQ"), S_OK);
    const auto design = newEnvironment("Design");
    // AddPackage refuses Shop, which is a customization, and RIDIZOZ, which is core.
    // AddCustoPackage in turn refuses Products, which is a top package.
    EXPECT_EQ(design->AddPackage("Shop", true), E_FAIL);
    EXPECT_EQ(design->AddPackage("RIDIZOZ", true), E_FAIL);
    EXPECT_EQ(design->AddPackage("Notes", true), E_FAIL) << "is not loaded";
    EXPECT_EQ(design->AddCustoPackage("Products", true), E_FAIL);
    NameList untouched{"mine"};
    // All additions so far failed, so there is nothing to list. The call then fails and leaves the
    // caller's list as it was.
    EXPECT_EQ(design->GetUsablePackageNames(untouched), E_FAIL);
    EXPECT_THAT(textsOf(untouched), ElementsAre("mine"));

    const unsigned before = theDictionary().GetLastModTimestamp();
    // Adding Products a second time succeeds and does not list it twice. PLMProductMQ comes out
    // first although Products was added before it.
    for (const char* name : {"Products", "PLMProductMQ", "Products"}) EXPECT_EQ(design->AddPackage(name, false), S_OK);
    // The second argument decides on authoring: true enters the package in both lists, false in
    // the usable list alone.
    EXPECT_EQ(design->AddCustoPackage("Shop", true), S_OK);
    EXPECT_GT(theDictionary().GetLastModTimestamp(), before);
    EXPECT_THAT(usableIn("Design"), ElementsAre("PLMProductMQ", "Products", "Shop"));
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
  });
}

TEST(Environments, EachListsItsOwnPackagesInItsOwnOrder) {
  FactorySite().run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    ASSERT_EQ(loadPackages("Shop;Notes"), S_OK);
    const auto design = newEnvironment("Design");
    const auto review = newEnvironment("Review");
    EXPECT_EQ(design->AddPackage("Notes", true), S_OK);
    EXPECT_EQ(review->AddPackage("Products", false), S_OK);
    EXPECT_EQ(review->AddPackage("Notes", true), S_OK);
    EXPECT_EQ(design->AddCustoPackage("Shop", false), S_OK);
    EXPECT_EQ(design->AddPackage("Products", true), S_OK);
    // Products is already usable in Review, so it keeps its first place there. It joins the
    // authoring list only now, which puts it after Notes.
    EXPECT_EQ(review->AddPackage("Products", true), S_OK);

    EXPECT_THAT(usableIn("Design"), ElementsAre("Notes", "Shop", "Products"));
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes", "Products"));
    EXPECT_THAT(usableIn("Review"), ElementsAre("Products", "Notes"));
    EXPECT_THAT(authoringIn("Review"), ElementsAre("Notes", "Products"));
  });
}

TEST(Environments, OneThatACallerHoldsOutlivesTheDictionary) {
  FactorySite site;
  site.environment("Design", "Products");
  site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    // This handle has to be taken before the flush, because it is what keeps the environment alive
    // afterwards.
    const auto design = environmentNamed("Design");
    NyxDicData::env().Flush();

    NameList names;
    // Operations that need the dictionary fail after the flush, while the environment can still
    // list the package names it holds itself.
    EXPECT_EQ(design->AddPackage("Products", true), E_FAIL);
    EXPECT_EQ(design->GetUsableClassNames("Products", "Part", names), E_FAIL);
    EXPECT_EQ(design->GetUsablePackageNames(names), S_OK);
  });
}

TEST(Environments, ThePackagesThatQualifyAreListedOnceForGood) {
  FactorySite site;
  site.package("Sketches", R"(<Class Name="Sketch" Abstract="Yes"/>)", R"(ModelerType="Top")");
  site.package("Untyped");
  site.package("SharedWorkspace", "", R"(ModelerType="Core")");
  site.package("Late", "", R"(ModelerType="Top")");
  site.environment("Design", "Sketches");
  site.run([] {
    NameList authoring, usable;
    // Asking while no package is loaded does not settle the list: the first round below still gets
    // the packages loaded after this call.
    theDictionary().getAuthoringPackageNames(authoring);
    // Late is loaded in the second round and would qualify, as the environment at the end shows.
    // The lists were settled in the first round, so both rounds expect the same names.
    for (const char* names : {"Shop;Notes;Sketches;Untyped;SharedWorkspace", "Late"}) {
      ASSERT_EQ(loadPackages(names), S_OK);
      theDictionary().getAuthoringPackageNames(authoring);
      theDictionary().getUsablePackageNames(usable);
      EXPECT_THAT(textsOf(authoring), ElementsAre("Notes", "Untyped", "SharedWorkspace"));
      EXPECT_THAT(textsOf(usable), ElementsAre("Shop", "Notes", "Sketches", "SharedWorkspace", "Products"));
    }

    // Completing an environment does not mind abstract classes.
    ASSERT_EQ(loadThroughFactory(), S_OK);
    // Sketches has just an abstract class and is left out of the dictionary's own authoring list,
    // yet it joins the environment. Late is here too, because the environment is completed after
    // Late was loaded.
    EXPECT_THAT(authoringIn("Design"), ElementsAre("Notes", "Sketches", "Untyped", "Late"));
  });
}
