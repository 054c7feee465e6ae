/*
 * Reads behaviour files a second time and checks that the former packages are freed, that the new
 * ones take over their names, and that a changed or deleted file is noticed. Most tests empty the
 * dictionary and load P again, since a load into an empty dictionary reads the method files anew.
 * Whether an object has gone is seen through QAVBaseUnknown_WR, which does not keep it alive,
 * while QAVRef and QAVHandle stand for a host that still holds something. A test must therefore
 * let go of its handles before it expects an object to be freed.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "platform/component/QAVBaseUnknown_WR.h"
#include "tests/dictionary/behaviourfiles/BehaviourSite.h"

namespace {

/// A host that switches environments: the dictionary is empty again, and the load reads every method file anew.
HRESULT removeEverythingAndLoad() {
  // The names are gathered before the first removal, because each removal changes what is loaded.
  QAVListValQAVUnicodeString names;
  theManager()->GetLoadedPackageNames(names);
  for (const QAVUnicodeString& name : names) EXPECT_EQ(removePackage(name.str().c_str()), S_OK);
  // The result is passed on and not checked here, as some tests expect this load to fail.
  return loadPackages("P");
}

void reloadEverything() { EXPECT_EQ(removeEverythingAndLoad(), S_OK); }

QAVBaseUnknown_WR onlyBehaviourPackage() {
  const std::vector<NyxDicEmofPackage*> packages = theBehaviour().packages();
  EXPECT_EQ(packages.size(), 1U);
  // EXPECT_EQ does not stop the test, and front() on an empty vector is undefined, hence the
  // check.
  return QAVBaseUnknown_WR(packages.empty() ? nullptr : packages.front());
}

QAVRef<NyxDicEmofElement> openOfOnlyBehaviourPackage() {
  NyxDicEmofElement* found = nullptr;
  const std::vector<NyxDicEmofPackage*> packages = theBehaviour().packages();
  if (!packages.empty()) {
    EXPECT_EQ(packages.front()->getElementByID("Open", &found), S_OK);
  }
  // The lookup gives a bare pointer, so a reference is taken here for the caller to hold across a
  // reload. It is null if nothing was found.
  return QAVRef<NyxDicEmofElement>::retain(found);
}

std::vector<QAVBaseUnknown_WR> everyBehaviourPackage() {
  std::vector<QAVBaseUnknown_WR> packages;
  for (NyxDicEmofPackage* package : theBehaviour().packages()) packages.emplace_back(package);
  return packages;
}

std::size_t stillThere(const std::vector<QAVBaseUnknown_WR>& packages) {
  return std::count_if(packages.begin(), packages.end(), [](const auto& package) { return package.GetComponent(); });
}

QAVRef<NyxDicEmofElement> elementOf(const char* fileName, const char* id) {
  NyxDicEmofPackage* package = nullptr;
  NyxDicEmofElement* found = nullptr;
  if (SUCCEEDED(theBehaviour().getPackage(fileName, package))) package->getElementByID(id, &found);
  return QAVRef<NyxDicEmofElement>::retain(found);
}

// Serves as a sign that an element is still whole: a flushed one would have lost its usages.
std::size_t usagesOf(const NyxDicEmofElement& methodType) {
  QAVListPtrNyxDicEmofElement usages;
  methodType.getPropertyValues("Usage", usages);
  return usages.Size();
}

}  // namespace

TEST(BehaviourReloading, LoadingIntoAnEmptyDictionaryAgainFreesTheMethodFilesReadBeforeOnceNoOneHoldsThem) {
  BehaviourSite site;
  // An element that refers to itself would keep itself alive.
  site.methods("Tools", "<MethodType id='Open'><Usage id='ForEditing'/><Again href='Open'/></MethodType>");
  site.package("P");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const QAVBaseUnknown_WR first = onlyBehaviourPackage();
    // The reference returned by the helper ends with this statement; only the weak one remains and
    // cannot delay the release.
    const QAVBaseUnknown_WR firstOpen(openOfOnlyBehaviourPackage().get());
    reloadEverything();
    EXPECT_FALSE(first.GetComponent());
    EXPECT_FALSE(firstOpen.GetComponent());

    auto held = openOfOnlyBehaviourPackage();
    ASSERT_TRUE(held);
    const QAVBaseUnknown_WR heldOpen(held.get());
    reloadEverything();
    // The package of the held element has been replaced, but the element keeps its content for as
    // long as it is held.
    EXPECT_EQ(usagesOf(*held), 1U);
    EXPECT_FALSE(held->isNull());
    held = {};
    // The element is expected to be gone after a further reload, and not at the moment it is let
    // go.
    reloadEverything();
    EXPECT_FALSE(heldOpen.GetComponent());
    EXPECT_EQ(loadedBehaviourFiles(), Texts{"Tools.meth"});
  });
}

TEST(BehaviourReloading, MethodFilesThatReferToEachOtherAreFreedTogetherOnceNoOneHoldsEither) {
  BehaviourSite site;
  site.methods("A", "<MethodType id='MA'><Usage id='UA'/><Next href='B.meth#MB'/></MethodType>");
  site.methods("B", "<MethodType id='MB'><Usage id='UB'/><Next href='A.meth#MA'/></MethodType>");
  site.package("P");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Several rounds show that the packages made by a reload are freed by the next one, just like
    // the first pair.
    for (int round = 0; round < 3; ++round) {
      const std::vector<QAVBaseUnknown_WR> former = everyBehaviourPackage();
      ASSERT_EQ(former.size(), 2U);
      reloadEverything();
      EXPECT_EQ(stillThere(former), 0U) << "round " << round;
    }

    // What a host holds keeps whole what it refers to.
    auto held = elementOf("A.meth", "MA");
    ASSERT_TRUE(held);
    const std::vector<QAVBaseUnknown_WR> former = everyBehaviourPackage();
    reloadEverything();
    // Only MA is held, yet both packages stay: MA belongs to A.meth, and its Next leads to MB in
    // B.meth.
    EXPECT_EQ(stillThere(former), 2U);
    NyxDicEmofElement* next = nullptr;
    ASSERT_EQ(held->getPropertyValue("Next", &next), S_OK);
    EXPECT_EQ(usagesOf(*next), 1U);
    held = {};
    reloadEverything();
    EXPECT_EQ(stillThere(former), 0U);
    EXPECT_EQ(loadedBehaviourFiles(), (Texts{"A.meth", "B.meth"}));
  });
}

TEST(BehaviourReloading, AProcedureFileReadAgainLendsItsProceduresTheirNames) {
  BehaviourSite site;
  site.procedures("Geo", "<Procedure Name='Area'><Self href='Area'/></Procedure>");
  site.run([] {
    ASSERT_EQ(theDictionary().loadProcedurePackage("Geo.proc"), S_OK);
    ASSERT_EQ(theBehaviour().solvePendingReferences(), S_OK);
    const QAVBaseUnknown_WR first = onlyBehaviourPackage();
    // This reads Geo.proc again although it is loaded, and replaces its package without the
    // dictionary being emptied.
    ASSERT_EQ(theBehaviour().loadProcedureFiles(), S_OK);
    EXPECT_FALSE(first.GetComponent());

    const QAVHandle<WEMIDicProcedure> area = procedureNamed("Area");
    ASSERT_TRUE(area);
    const auto* procedure = dynamic_cast<const NyxDicProcedure*>(area->GetImpl());
    ASSERT_TRUE(procedure);
    // Finding Area is not enough: it must be the one of the new package. A name still tied to the
    // former procedure would lead to nothing, or to an object of the package that was freed.
    EXPECT_EQ(procedure->getOwnedBy(), theBehaviour().packages().front());
  });
}

TEST(BehaviourReloading, AFileReadForAReferenceMayReplaceThePackageThatRefersToIt) {
  BehaviourSite site;
  // The file named by the reference holds a package of the name and kind of the package that refers to it.
  site.procedures("Tools", "<Procedure Name='Open'><Needs href='Other.proc#X'/></Procedure>");
  // The content calls itself Tools, so it is registered as 'Tools.proc' and takes the place of the
  // package whose reference is just being followed.
  site.write("metadata/procedures/Other.proc", BehaviourSite::procedureText("Tools", "<Procedure Name='X'/>"));
  site.package("P", "", "UseProcedures='Tools'");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadPackages("P"), E_FAIL);
    // One package of that name is left, and it is the one with X. The reference still fails,
    // because no package is called 'Other.proc'.
    EXPECT_EQ(loadedBehaviourFiles(), Texts{"Tools.proc"});
    EXPECT_TRUE(procedureNamed("X"));
  });
  EXPECT_THAT(outcome.errors, testing::HasSubstr("BehavePackage 'Other.proc' was not found (url='Other.proc#X')"));
}

TEST(BehaviourReloading, AProcedureFileThatDidNotReadIsReadAgainOnceItHasChangedOnDisk) {
  const std::string repaired = BehaviourSite::procedureText("Geo", "<Procedure Name='One'/>");
  const std::string cutOff = "<ProcedurePackage Name='Geo'><Procedure Name='One'>";
  // The file is needed by a reference, which fails the load while it does not read, or only queued; and it changes
  // its size, or only its time.
  const std::tuple<const char*, const char*, HRESULT, std::string> cases[] = {
      {R"(<Class Name="Box"><Method><RealizeMethodType href="Shapes.meth#Measure"/><ProcedureForUsage>
          <Usage href="Shapes.meth#Area"/><UsedProcedure href="Geo.proc#One"/></ProcedureForUsage></Method></Class>)",
       "", E_FAIL, cutOff},
      {"", "UseProcedures='Geo'", S_OK, cutOff + std::string(repaired.size() - cutOff.size(), ' ')},
  };
  BehaviourSite site;
  site.methods("Shapes", "<MethodType id='Measure'><Usage id='Area'/></MethodType>");
  for (const auto& [content, attributes, whileBroken, broken] : cases) {
    site.package("P", content, attributes);
    site.write("metadata/procedures/Geo.proc", broken);
    // A copy, as clang before 16 does not let a lambda capture a structured binding.
    const Outcome outcome = site.run([&, whileBroken = whileBroken] {
      // The second round meets an unchanged file and must give the same result without parsing it,
      // as the single 'Parse failed' below requires.
      for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(removeEverythingAndLoad(), whileBroken);
        EXPECT_FALSE(procedureNamed("One"));
      }
      const auto before = std::filesystem::last_write_time("metadata/procedures/Geo.proc");
      std::ofstream("metadata/procedures/Geo.proc") << repaired;
      // The time is moved on by a full second, since two writes in quick succession may get the
      // same time stamp from the file system.
      std::filesystem::last_write_time("metadata/procedures/Geo.proc", before + std::chrono::seconds(1));
      EXPECT_EQ(removeEverythingAndLoad(), S_OK);
      EXPECT_TRUE(procedureNamed("One"));
      // Once repaired, the file must also load the next time, with nothing left of its former
      // state.
      EXPECT_EQ(removeEverythingAndLoad(), S_OK);
    });
    EXPECT_EQ(occurrencesOf("Parse failed for ", outcome.errors), 1);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("Premature end of data"));
  }
}

TEST(BehaviourReloading, AProcedureFileThatDidNotReadAndIsGoneIsToldMissingAndNoLongerBroken) {
  BehaviourSite site;
  site.methods("Shapes", "<MethodType id='Measure'><Usage id='Area'/></MethodType>");
  site.package("P", R"(<Class Name="Box"><Method><RealizeMethodType href="Shapes.meth#Measure"/><ProcedureForUsage>
      <Usage href="Shapes.meth#Area"/><UsedProcedure href="Geo.proc#One"/></ProcedureForUsage></Method></Class>)");
  site.write("metadata/procedures/Geo.proc", "<ProcedurePackage Name='Geo'><Procedure Name='One'>");
  const Outcome outcome = site.run([&] {
    EXPECT_EQ(removeEverythingAndLoad(), E_FAIL);
    std::filesystem::remove("metadata/procedures/Geo.proc");
    // With the file gone, both rounds must report it as missing. Were the old parse error still
    // remembered, it would be told again, and the count of 1 below would not hold.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(removeEverythingAndLoad(), E_FAIL);
    std::ofstream("metadata/procedures/Geo.proc") << BehaviourSite::procedureText("Geo", "<Procedure Name='One'/>");
    // Having been missing is not remembered either: the new file is read at the next load.
    EXPECT_EQ(removeEverythingAndLoad(), S_OK);
    EXPECT_TRUE(procedureNamed("One"));
  });
  EXPECT_EQ(occurrencesOf("'Geo.proc' could not be read: Premature end of data", outcome.errors), 1);
  EXPECT_THAT(outcome.errors, testing::HasSubstr("Could not find the file 'Geo.proc'"));
}
