// Resolutions inside resolutions: a lookup of a step misses, and loads the package that the index names.

#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "tests/dictionary/resolution/ResolutionFixture.h"
#include "tests/support/model/FixedLocator.h"

namespace {

using namespace resolving;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// In factory mode a miss loads from the package files.
HRESULT loadOnDemand(const char* name) {
  // The mode has to be set first, since the misses come up during the load itself.
  theDictionary().disableAdmin();
  return loadPackages(name);
}

// Outer and the packages that it pulls in need each other: Second looks for Middle in Inner, whose
// super Third is back in Outer, and Fourth looks for Deep in Innermost, whose super is Second. The
// nested loads thus meet a package that is still being resolved. The full chain is Fourth, Deep,
// Second, Middle, Third, PLMMigration.
TEST(NestedResolution, PackagesThatNeedEachOtherAreResolvedOnceAndWhole) {
  Site site;
  site.package("Outer", R"(
    <Class Name="PLMMigration"/>
    <Class Name="First" SuperName="PLMMigration"/>
    <Class Name="Second" SuperName="Middle"><ReuseGlobalSimple Name="Note"/></Class>
    <Class Name="Third" SuperName="PLMMigration"><Simple Name="third" Type="String"/></Class>
    <Class Name="Fourth" SuperName="Deep" CreateInstName="Usage"/>)");
  site.package("Inner", R"(<Class Name="Middle" SuperName="Third"/>)");
  site.package("Innermost", R"(<Class Name="Deep" SuperName="Second"/>)");
  site.package("Usages", R"(<Class Name="Usage"/>)");
  site.package("Globals", R"(<GlobalSimple Name="Note" Type="String"/>)");
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"Middle", "Inner"}, {"Deep", "Innermost"}, {"Usage", "Usages"}, {"Note", "Globals"}};
    ASSERT_EQ(loadOnDemand("Outer"), S_OK);
    // The order follows the steps: supers bring Inner and Innermost, the create-instance name
    // brings Usages, and the global simple brings Globals last.
    EXPECT_THAT(loadedPackages(), ElementsAre("Outer", "Inner", "Innermost", "Usages", "Globals"));
    EXPECT_THAT(busyQueues(), IsEmpty());

    QAVListValWEMIDicSimple_var simples;
    classNamed("Fourth")->GetSimples(simples, true);
    // The nearest class comes first: Note is from Second and "third" from Third. No package here
    // declares the last two names, yet Fourth has them as well.
    EXPECT_THAT(namesOf(simples), ElementsAre("Note", "third", "reserved", "reservedby"));
    EXPECT_TRUE(simpleNamed("Fourth", "reserved"));
  });
  EXPECT_EQ(outcome.errors, "");
}

// The miss of Far loads Inner in the middle of the outer resolution. If the nested resolution took
// up the entry of A once more, Twin would be looked up twice.
TEST(NestedResolution, AnAppliedEntryIsNotAppliedAgain) {
  Site site;
  // The lookup of "Twin" complains each time that it runs.
  site.package("Twins", R"(<Class Name="Twin"/>)");
  site.package("Outer", R"(<Class Name="Twin"/><Class Name="A" SuperName="Twin"/><Class Name="B" SuperName="Far"/>)");
  site.package("Inner", R"(<Class Name="Far"/>)");
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"Far", "Inner"}};
    ASSERT_EQ(loadPackages("Twins"), S_OK);
    EXPECT_EQ(loadOnDemand("Outer"), S_OK);
  });
  // ElementsAre wants exactly one line, so it counts the lookups of Twin: a second one would
  // repeat the complaint.
  EXPECT_THAT(errorsOf(outcome), ElementsAre("More than one Class were found for name 'Twin'"));
}

// With prerequisites not loaded beforehand, Scope is loaded when its own entry in UseScopes is
// solved. No index is set, as the entry already names the package.
TEST(NestedResolution, AScopePackageMayBeLoadedByItsOwnEntry) {
  Site site;
  site.set("NYXDIC_TSTProviderIncrementalLoading");
  site.set("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  site.package("Outer", "", R"(UseScopes="Scope")");
  site.package("Scope");
  const Outcome outcome = site.run([] {
    theManager();
    ASSERT_EQ(loadOnDemand("Outer"), S_OK);
    QAVListPtrIUnknown scopes;
    packageNamed("Outer")->GetScopePackages(&scopes);
    EXPECT_THAT(takeNames(scopes), ElementsAre("Scope"));
  });
  EXPECT_EQ(outcome.errors, "");
}

// Near is at hand, while Far comes with Inner during the resolution. The operation on mass sits
// inside the one on Far, so it can be bound only once that class is there.
TEST(NestedResolution, AClassOperationMayLoadItsClass) {
  Site site;
  site.package("Outer", R"(<Class Name="Near"/><Operation Name="Create">
    <ClassOperation TargetName="Near"/>
    <ClassOperation TargetName="Far"><AttributeOperation TargetName="mass"/></ClassOperation>
  </Operation>)");
  site.package("Inner", R"(<Class Name="Far"><Simple Name="mass" Type="Double"/></Class>)");
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"Far", "Inner"}};
    EXPECT_EQ(loadOnDemand("Outer"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Outer", "Inner"));
    EXPECT_THAT(busyQueues(), IsEmpty());
  });
  EXPECT_EQ(outcome.errors, "");
}

// Unrelated has no Ghost, no package Absent is written, and Outer is the very package being
// loaded. Such an index must lead to a failed load, not to endless nesting.
TEST(NestedResolution, AnIndexThatNamesTheWrongPackageEndsInAPlainFailure) {
  Site site;
  site.package("Outer", R"(<Class Name="A" SuperName="Ghost"/>)");
  site.package("Unrelated");
  for (const char* package : {"Unrelated", "Absent", "PRODUCT", "Outer"}) {
    site.run([&] {
      const FixedLocator index{{"Ghost", package}};
      EXPECT_EQ(loadOnDemand("Outer"), E_FAIL) << package;
      // Unrelated must be gone too, though it has no fault of its own: a refused load leaves no
      // package behind.
      EXPECT_THAT(loadedPackages(), IsEmpty());
      EXPECT_THAT(busyQueues(), IsEmpty());
    });
  }
}

// First loses Bad alone and keeps A, B, C and D in their order, although C and D stand after it.
// Second shares no target with First and must be whole. The outer load still succeeds.
TEST(NestedResolution, ABrokenTargetPackageCostsItsOwnTargetOnlyAndFewLoads) {
  Site site;
  site.package(
      "Outer",
      R"(<PathType Name="First" TargetNames="A;B;Bad;C;D"/><PathType Name="Second" TargetNames="E;F;G;H;I"/>)");
  // One package for each target, so that each name is a miss with a load of its own.
  for (const std::string name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
    site.package("Of" + name, "<Class Name='" + name + "'/>");
  // Its fault shows late in the resolution, after the lookups that load the others.
  site.package("OfBad", R"(<Class Name="Bad"><ReuseGlobalSimple Name="NoGlobal"/></Class>)");
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"A", "OfA"}, {"B", "OfB"}, {"Bad", "OfBad"}, {"C", "OfC"}, {"D", "OfD"},
                             {"E", "OfE"}, {"F", "OfF"}, {"G", "OfG"},     {"H", "OfH"}, {"I", "OfI"}};
    ASSERT_EQ(loadOnDemand("Outer"), S_OK);
    const auto targetsOf = [](const char* name) {
      QAVUnicodeString names;
      theDictionary().getPathType(name, false, false)->getAttribute("TargetNames", names);
      return names;
    };
    EXPECT_EQ(targetsOf("First"), "A;B;C;D");
    EXPECT_EQ(targetsOf("Second"), "E;F;G;H;I");
    EXPECT_FALSE(packageNamed("OfBad"));
    EXPECT_THAT(busyQueues(), ElementsAre("_pendingLostLinks_ObjList")) << "First waits for Bad";
  });
  const Texts errors = errorsOf(outcome);
  const auto failedLoads = std::ranges::count(errors, "Could not solve all pending references after XML parsing");
  // The nine letters and Bad make ten target packages, so the limit is 100. Repeated tries are
  // allowed, but not a number that outgrows the square.
  EXPECT_LE(failedLoads, 10 * 10) << "more than the square of the packages";
}

/// A create-instance name is first looked up as a relation class. The index sends that lookup to "Broken", which fails
/// at its very last step; the miss is harmless, because the class "Usage" is there.
class FailedNestedLoad : public testing::Test {
 protected:
  // Writes both packages, loads Outer and hands the result to check inside the scenario, where the
  // dictionary can still be asked. Whether Outer loads or not, Broken must be gone and no queue
  // may hold an entry.
  Outcome load(const std::string& outer, const std::function<void(HRESULT)>& check) {
    _site.package("Broken", R"(<Class Name="Doomed"><ReuseGlobalSimple Name="NoGlobal"/></Class>
                               <GlobalSimple Name="DoomedNote" Type="String"/>)");
    // Part sets off the nested load, so a test passes just the declarations that it wants to
    // examine.
    _site.package("Outer", R"(<Class Name="Usage"/><Class Name="Part" CreateInstName="Usage"/>)" + outer);
    return _site.run([&] {
      const FixedLocator index{{"Usage", "Broken"}};
      check(loadOnDemand("Outer"));
      EXPECT_FALSE(packageNamed("Broken"));
      EXPECT_THAT(busyQueues(), IsEmpty());
    });
  }

 private:
  Site _site;
};

// The reuse of Note must survive the failure of Broken. If that failure emptied the queues, Outer
// could still load while A lacked its simple, so the test looks at the simples and not just at the
// result.
TEST_F(FailedNestedLoad, LeavesTheOuterEntriesToBeResolved) {
  const Outcome outcome =
      load(R"(<GlobalSimple Name="Note" Type="String"/><Class Name="A"><ReuseGlobalSimple Name="Note"/></Class>)",
           [](HRESULT rc) {
             ASSERT_EQ(rc, S_OK);
             QAVListValWEMIDicSimple_var simples;
             classNamed("A")->GetSimples(simples, false);
             EXPECT_THAT(namesOf(simples), ElementsAre("Note"));
           });
  // Shows that the nested load did fail; otherwise the checks above could hold without Broken
  // playing a part.
  EXPECT_THAT(outcome.errors, HasSubstr("Could not solve all pending references"));
}

// The failure of Broken is forgiven but the missing Nowhere is not: its entry has to survive the
// nested failure and then fail the outer load.
TEST_F(FailedNestedLoad, HidesNoFaultOfTheOuterLoad) {
  load(R"(<Class Name="A"><ReuseGlobalSimple Name="Nowhere"/></Class>)", [](HRESULT rc) { EXPECT_EQ(rc, E_FAIL); });
}

// Doomed and DoomedNote are declared in Broken alone. An outer entry that was bound to one of them
// during the nested load must lose that binding when Broken fails, and Outer then fails because
// nothing else bears the name.
TEST_F(FailedNestedLoad, TakesBackWhatItBoundToItsOwnPackage) {
  const Outcome outcome =
      load(R"(<Class Name="A" CreateInstName="Doomed"/>)", [](HRESULT rc) { EXPECT_EQ(rc, E_FAIL); });
  EXPECT_THAT(errorsOf(outcome), Contains("No Class was found for Name=Doomed"));
  // The same for a global simple, which is bound in another step than a create-instance class.
  load(R"(<Class Name="A"><ReuseGlobalSimple Name="DoomedNote"/></Class>)", [](HRESULT rc) { EXPECT_EQ(rc, E_FAIL); });
}

}  // namespace
