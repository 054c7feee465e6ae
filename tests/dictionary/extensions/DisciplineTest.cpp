/*
 * Tests how disciplines find the classes they name, and how both sides forget each other when
 * packages go. Small packages are declared in a Site as text, then loaded, removed and loaded
 * again inside run, where the helpers ask for the classes of a discipline or the disciplines of a
 * class. The order of these lists is part of what is checked, so the order of load and removal
 * steps matters. Further tests cover writing and reading back, disciplines made from types and
 * types made from disciplines, and who is authorized for a discipline.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "tests/dictionary/extensions/ExtensionFixtures.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

WEMIDicDiscipline_var disciplineNamed(const char* name) {
  WEMIDicDiscipline_var discipline;
  theManager()->GetDiscipline(QAVUnicodeString(name), discipline);
  return discipline;
}

// The handle is a temporary, so the reference relies on the dictionary to keep the object. Use it
// while the package of the discipline is loaded.
NyxDicDiscipline& disciplineObject(const char* name) {
  return *implementationOf<NyxDicDiscipline>(disciplineNamed(name));
}

// Keeps the order in which the class lists them, as several tests compare it.
Texts disciplinesOf(const char* className) {
  QAVListPtrNyxDicObj disciplines;
  implementationOf<NyxDicGenericClass>(classNamed(className))->getDisciplines(disciplines);
  Texts names;
  for (const NyxDicObj* discipline : disciplines) names.emplace_back(discipline->getName().view());
  return names;
}

// A refusal is no error: the call must return S_OK either way, and the answer is in the flag
// alone.
bool isAuthorizedFor(const char* className, const char* discipline) {
  unsigned char isAuthorized = false;
  EXPECT_EQ(classNamed(className)->IsDisciplineAuthorized(discipline, isAuthorized), S_OK);
  return isAuthorized;
}

// Trades is loaded before any Pipe exists, so the discipline starts with a name that leads
// nowhere. It must bind whenever a Pipe arrives and go back to waiting whenever that Pipe leaves.
TEST(Discipline, WaitsForItsClassThroughFailedLoadsAndRemovals) {
  Site site;
  site.package("Trades", R"(<Discipline Name="Piping" TypeNames="Pipe"/>)");
  site.package("Base", R"(<Class Name="Pipe"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Trades"), S_OK);
    EXPECT_THAT(classesOf("Piping"), IsEmpty());
    const QAVString pipe = "Pipe";
    unsigned char isIn = false;
    // This answer goes by the declared name, so it is true although no class Pipe is loaded and
    // the class list is empty.
    disciplineNamed("Piping")->IsClassInDiscipline(&pipe, isIn);
    EXPECT_TRUE(isIn);

    // This load fails late, when the discipline has been bound to its class.
    EXPECT_EQ(loadText("Broken", R"(<Class Name="Pipe" Discipline="Yes"/>)"), E_FAIL);
    EXPECT_THAT(classesOf("Piping"), IsEmpty());

    // The second round shows that a removal leaves the discipline waiting again, not just unbound.
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(loadPackages("Base"), S_OK);
      EXPECT_THAT(disciplinesOf("Pipe"), ElementsAre("Piping"));
      EXPECT_THAT(classesOf("Piping"), ElementsAre("Pipe"));
      ASSERT_EQ(removePackage("Base"), S_OK);
      EXPECT_THAT(classesOf("Piping"), IsEmpty());
    }

    // Now the other side goes first: the class stays and must drop the discipline from its list.
    ASSERT_EQ(loadPackages("Base"), S_OK);
    ASSERT_EQ(removePackage("Trades"), S_OK);
    EXPECT_THAT(disciplinesOf("Pipe"), IsEmpty());
  });
}

TEST(Discipline, OneOfAMiddlePackageLoadedAgainIsListedAsAfterTheFirstLoad) {
  Site site;
  site.package("Base", R"(<Class Name="Pipe"/>)");
  site.package("Mid", R"(<Discipline Name="Piping" TypeNames="Pipe"/>)", R"(UseNames="Base")");
  site.package("Top", R"(<Discipline Name="Welding" TypeNames="Pipe"/>)", R"(UseNames="Mid;Base")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base;Mid;Top"), S_OK);
    const Texts firstLoad = disciplinesOf("Pipe");
    // The discipline of the package loaded last comes first: Top brings Welding after Mid brought
    // Piping.
    EXPECT_THAT(firstLoad, ElementsAre("Welding", "Piping"));

    // After a round Mid is the package loaded last, so an order by load time would give Piping,
    // Welding. The list must stay Welding, Piping, and a second round must not shift it either.
    for (int round = 1; round <= 2; ++round) {
      ASSERT_EQ(removePackage("Mid"), S_OK);
      ASSERT_EQ(loadPackages("Mid"), S_OK);
      EXPECT_EQ(disciplinesOf("Pipe"), firstLoad) << "round " << round;
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

// A process that removes packages and loads them again lists the disciplines of Pipe as one that only loads them.
TEST(Discipline, ThoseOfAClassKeepTheirOrderThroughRemovalsAndLoads) {
  Site site;
  site.package("Base", R"(<Class Name="Pipe"/>)");
  site.package("Mid", R"(<Discipline Name="Piping" TypeNames="Pipe"/>)", R"(UseNames="Base")");
  site.package("Top", R"(<Discipline Name="Welding" TypeNames="Pipe"/>)", R"(UseNames="Mid;Base")");
  site.package("Cap", R"(<Discipline Name="Capping" TypeNames="Pipe"/>)", R"(UseNames="Mid")");
  // A step loads packages, or removes one ("-").
  using Steps = std::vector<std::string>;
  // Both step lists of a case end with the same packages loaded, or the comparison would mean
  // nothing. In the second case Top alone suffices, as its UseNames bring Mid and Base. In the
  // third, Cap uses Mid and so brings it back without a step of its own.
  const struct {
    const char* name;
    Steps inOrder, withRemovals;
  } cases[] = {
      {"a middle package loaded again", {"Base", "Mid", "Top"}, {"Base", "Mid", "Top", "-Mid", "Mid"}},
      {"the package of the class loaded again", {"Top"}, {"Top", "-Base", "Base", "-Mid", "Mid"}},
      {"a package loaded again as a prerequisite",
       {"Base", "Mid", "Top", "Cap"},
       {"Base", "Mid", "Top", "-Mid", "Cap"}},
  };
  // Gives the list as printed text, because each sequence has a run of its own and its output is
  // what comes back from it. The run must also leave no errors.
  const auto disciplinesAfter = [&](const Steps& steps) {
    const Outcome outcome = site.run([&] {
      for (const std::string& step : steps) {
        // The name to remove starts after the "-", hence the offset of one.
        const HRESULT rc = step.starts_with("-") ? removePackage(step.c_str() + 1) : loadPackages(step.c_str());
        // A failed step ends the scenario before anything is printed, so the texts compared later
        // would differ as well.
        ASSERT_EQ(rc, S_OK) << step;
      }
      std::cout << testing::PrintToString(disciplinesOf("Pipe"));
    });
    EXPECT_EQ(outcome.errors, "");
    return outcome.output;
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(disciplinesAfter(each.withRemovals), disciplinesAfter(each.inOrder));
  }
}

TEST(Discipline, LooksForAMissingClassOnlyAfterAClassIsRegistered) {
  Site site;
  // The searches are counted by their trace messages, so without both settings there would be
  // nothing to count.
  site.set("NYXDIC_EnableTraces");
  site.set("NYXDIC_TRACE_LEVEL", "1");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("Trades", R"(<Discipline Name="Piping" TypeNames="Pipe"/>)"), S_OK);
    // An empty package registers no class, so the question that follows it has no new class to
    // look for.
    ASSERT_EQ(loadText("NoClass", ""), S_OK);
    classesOf("Piping");
    ASSERT_EQ(loadText("OtherClass", R"(<Class Name="Valve"/>)"), S_OK);

    // A new name is looked up at once.
    disciplineNamed("Piping")->AddClass("Valve");
    EXPECT_THAT(classesOf("Piping"), ElementsAre("Valve"));
  });
  int attempts = 0;
  // Going on one past the last match keeps the loop from finding the same message again.
  for (std::size_t at = 0; (at = outcome.errors.find("Class 'Pipe' is not loaded", at + 1)) != std::string::npos;) {
    ++attempts;
  }
  // The total covers the loads, both questions and AddClass together. A change in any of these
  // steps can move it, and the number alone does not tell which.
  EXPECT_EQ(attempts, 3);
}

TEST(Discipline, IsReadAndWritten) {
  Site site;
  // The repeated A is written back once, as "A;B", and neither class needs to be loaded for its
  // name to be kept. CreationMode="yes" in lower case is written as "No", whereas Plain, which
  // declares none, is written with "Yes".
  site.package("P", R"(
      <Discipline Name="Plain"/>
      <Discipline Name="Piping" TypeNames="A;B;A" CreationMode="yes" IsCusto="Yes" OBRExposition="L1"
                  CustomerExposition="Programmer"><Property Name="Icon" Value="pipe"/></Discipline>)",
               R"(CustomerExposition="Programmer")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    unsigned char flag = false;
    disciplineNamed("Piping")->GetIsCustoDiscipline(flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(disciplineNamed("Piping")->hasQXML5Exposure(), S_OK);
    EXPECT_EQ(disciplineNamed("Plain")->hasQXML5Exposure(), S_FALSE);
    // The flag is still true from the question above, so the false that follows proves that the
    // call writes it even when it returns S_FALSE.
    EXPECT_EQ(disciplineNamed("Plain")->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, flag), S_FALSE);
    EXPECT_FALSE(flag);

    EXPECT_EQ(cacheTextOf(disciplineNamed("Plain")), "<Discipline Name=\"Plain\" CreationMode=\"Yes\"/>\n");
    // The cache text leaves out IsCusto and OBRExposition, so the comparison at the end of the
    // round trip says nothing about these two.
    const std::string cache = cacheTextOf(disciplineNamed("Piping"));
    EXPECT_EQ(cache,
              "<Discipline Name=\"Piping\" CreationMode=\"No\" CustomerExposition=\"Programmer\" TypeNames=\"A;B\">\n"
              "<Property Name=\"Icon\" Value=\"pipe\"/>\n</Discipline>\n");
    const std::string xml = xmlTextOf(disciplineNamed("Piping"));
    // The text is loaded back under the same package name, so the first P has to go before.
    ASSERT_EQ(removePackage("P"), S_OK);
    ASSERT_EQ(loadText("P", xml, R"(CustomerExposition="Programmer")"), S_OK);
    EXPECT_EQ(cacheTextOf(disciplineNamed("Piping")), cache);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Discipline, ReadsBackItsOnlyClassEvenWithABlankInItsName) {
  Site site;
  site.package("Base", R"(<Class Name="Big Pipe"/>)");
  // The semicolon after the only name marks the blank as part of it. Were the blank taken as a
  // separator, the discipline would look for Big and for Pipe and list no class.
  site.package("Trades", R"(<Discipline Name="Piping" TypeNames="Big Pipe;"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Trades"), S_OK);
    const std::string cache = cacheTextOf(disciplineNamed("Piping"));
    ASSERT_EQ(removePackage("Trades"), S_OK);
    // The text just written is the input here, so the writer must mark a lone name with a blank in
    // a way that the reader understands.
    ASSERT_EQ(loadText("Trades", cache), S_OK);
    EXPECT_THAT(classesOf("Piping"), ElementsAre("Big Pipe"));
  });
}

// Checks the exposition of a discipline against that of its package. In Silent, which declares
// none, even "None" is refused and only a discipline without a declaration passes. In Closed,
// "None" equals the package's own value and passes, while "Programmer" goes further and is
// refused.
TEST(Discipline, MayNotBeExposedFurtherThanItsPackage) {
  Site site;
  site.package("Silent", R"(<Discipline Name="Undeclared"/><Discipline Name="None" CustomerExposition="None"/>)");
  site.package("Closed", R"(<Discipline Name="Alike" CustomerExposition="None"/>
                            <Discipline Name="Open" CustomerExposition="Programmer"/>)",
               R"(CustomerExposition="None")");
  site.run([] {
    ASSERT_EQ(loadPackages("Silent;Closed"), S_OK);
    EXPECT_EQ(disciplineObject("Undeclared").CheckIntegrity(), S_OK);
    EXPECT_EQ(disciplineObject("None").CheckIntegrity(), E_FAIL);
    EXPECT_EQ(disciplineObject("Alike").CheckIntegrity(), S_OK);
    EXPECT_EQ(disciplineObject("Open").CheckIntegrity(), E_FAIL);
  });
}

// A class with Discipline="Yes" yields a discipline for the class above it, an extension one for
// its scopes. Supers that are disciplines themselves are passed over: FinePiping climbs over
// Piping to Pipe, and its property names the result Fine. UnderModeler has a super that is no
// discipline, so it gets that super's scope Valve rather than its own scope Pipe.
TEST(Discipline, IsMadeFromTheTypesThatDeclareOne) {
  Site site;
  site.package("P", R"(
      <Class Name="Pipe"/><Class Name="Valve"/>
      <Class Name="Piping" SuperName="Pipe" Discipline="Yes" OBRExposition="L1"/>
      <Class Name="FinePiping" SuperName="Piping" Discipline="Yes">
        <Property Name="JyrDisciplineAttributeValue" Value="Fine"/></Class>
      <Extension Name="Root" ScopeNames="Pipe;Valve" Discipline="Yes"/>
      <Extension Name="UnderRoot" SuperName="Root" Discipline="Yes"/>
      <Extension Name="Modeler" ScopeNames="Valve"/>
      <Extension Name="UnderModeler" SuperName="Modeler" ScopeNames="Pipe" Discipline="Yes"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_THAT(classesOf("Piping"), ElementsAre("Pipe"));
    EXPECT_THAT(classesOf("Fine"), ElementsAre("Pipe"));
    EXPECT_THAT(classesOf("Root"), ElementsAre("Pipe", "Valve"));
    EXPECT_THAT(classesOf("UnderRoot"), ElementsAre("Pipe", "Valve"));
    EXPECT_THAT(classesOf("UnderModeler"), ElementsAre("Valve"));
    // Disciplines made from types know their classes, but the classes do not list them. Only the
    // answers from the discipline's side are filled.
    EXPECT_THAT(disciplinesOf("Pipe"), IsEmpty());

    EXPECT_EQ(disciplineNamed("Piping")->hasQXML5Exposure(), S_OK);
    // One made from a class is written with "Yes", one made from an extension with "No".
    // createAsClass follows the same split when it turns a discipline back into a type.
    EXPECT_THAT(cacheTextOf(disciplineNamed("Piping")), HasSubstr(R"(CreationMode="Yes")"));
    EXPECT_THAT(cacheTextOf(disciplineNamed("Root")), HasSubstr(R"(CreationMode="No")"));
    // The package writes the types and not the disciplines made from them. Reading the types makes
    // these again, and a second declaration of the same name would be refused.
    EXPECT_THAT(cacheTextOf(packageNamed("P")), Not(HasSubstr("<Discipline")));
    EXPECT_EQ(disciplineObject("Piping").CheckIntegrity(), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Discipline, FaultyDeclarationsFailTheLoad) {
  // Each pair holds the content of a package and a part of the message it must leave. In the
  // sixth, C has the super Top, which is a discipline without a super, so the climb ends without a
  // class to refer to. In the seventh, the attribute renames the discipline of C to D, which is
  // already taken.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Discipline Name="D" CustomerExposition="ProgrammerOnly"/>)", "Failed to process tag CustomerExposition="},
      {R"(<Discipline Name="D" OBRExposition="L2"/>)", "Failed to process tag OBRExposition='L2'"},
      {R"(<Discipline Name="D"/><Discipline Name="D"/>)", " Could not create Discipline 'D'"},
      {R"(<Class Name="C" Discipline="Yes"/>)", "_SuperClass data member is NULL for 'Class P.C'"},
      {R"(<Extension Name="E" ScopeNames="Nowhere" Discipline="Yes"/>)", "both _SuperClass and _Scopes data members"},
      {R"(<Class Name="C" SuperName="Top" Discipline="Yes"/><Class Name="Top" Discipline="Yes"/>)",
       "Could not identify the modeler Class to be referred by 'Discipline P.C' created from 'Class P.C'"},
      {R"(<Discipline Name="D"/><Class Name="Top"/>
          <Class Name="C" SuperName="Top" Discipline="Yes" JyrDisciplineAttributeValue="D"/>)",
       "Discipline 'D' already exists as 'Discipline P.D'. Invalid definition of 'Class P.C'"},
  };
  Site site;
  for (const auto& faulty : cases) {
    const Outcome outcome = site.run([&] {
      EXPECT_EQ(loadText("P", faulty.first), E_FAIL);
      // A refused declaration takes the whole package with it, not just the faulty type.
      EXPECT_THAT(loadedPackages(), IsEmpty());
    });
    EXPECT_THAT(outcome.errors, HasSubstr(faulty.second));
  }
}

// The new type goes into the package of the class, here Base, and not into that of the discipline.
// It therefore outlives Trades, and the rest of the test follows what it stands for while the
// discipline is away.
TEST(Discipline, BecomesASubClassOrAnExtensionOfItsOnlyClass) {
  Site site;
  site.package("Base", R"(<Class Name="Pipe"/><Class Name="Valve"/>)");
  site.package("Trades", R"(
      <Discipline Name="Piping" TypeNames="Pipe;NotLoaded"><Property Name="Icon" Value="pipe"/></Discipline>
      <Discipline Name="Welding" TypeNames="Pipe" CreationMode="No"/>
      <Discipline Name="Wide" TypeNames="Pipe;Valve"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Trades"), S_OK);
    // Wide has two loaded classes, so there is no single one to derive from. Piping names two as
    // well, but NotLoaded does not count.
    EXPECT_EQ(disciplineObject("Wide").createAsClass(), E_FAIL);
    // CreationMode="No" makes an extension with Pipe as its scope; Piping, which declares no mode,
    // becomes a sub-class of Pipe.
    ASSERT_EQ(disciplineObject("Welding").createAsClass(), S_OK);
    EXPECT_THAT(extensionsOf("Pipe"), ElementsAre("Welding"));

    ASSERT_EQ(disciplineObject("Piping").createAsClass(), S_OK);
    // The class made by the line above already bears the name, so a second attempt must fail.
    EXPECT_EQ(disciplineObject("Piping").createAsClass(), E_FAIL);
    EXPECT_EQ(cacheTextOf(elementNamed("Base", "Piping")),
              "<Class Name=\"Piping\" SuperName=\"Pipe\">\n<Property Name=\"Icon\" Value=\"pipe\"/>\n</Class>\n");
    EXPECT_TRUE(classNamed("Piping")->IsDiscipline());
    NyxDikMethod* created = nullptr;
    ASSERT_EQ(disciplineObject("Piping").createMethod(&created), S_OK);
    // The link does not keep the method alive: it turns empty once the removal of Trades has taken
    // the discipline and its method.
    const NyxDicLink method(created);
    ASSERT_EQ(removePackage("Trades"), S_OK);
    EXPECT_FALSE(classNamed("Piping")->IsDiscipline());
    EXPECT_FALSE(method);

    // The types stand for the disciplines of those names again once these come back.
    ASSERT_EQ(loadText("Other", R"(<Discipline Name="Bending" TypeNames="Pipe"/>)"), S_OK);
    // Bending has Pipe as its class too, but only a discipline of the type's own name makes it one
    // again.
    EXPECT_FALSE(classNamed("Piping")->IsDiscipline());
    ASSERT_EQ(loadPackages("Trades"), S_OK);
    EXPECT_TRUE(classNamed("Piping")->IsDiscipline());
    EXPECT_TRUE(extensionNamed("Welding")->IsDiscipline());
    // The class made earlier is still in Base, so the returning discipline cannot be turned into
    // one again.
    EXPECT_EQ(disciplineObject("Piping").createAsClass(), E_FAIL);
  });
}

// A class of a customization package counts as the class it derives from, so OurPipe is authorized
// wherever Pipe is. Hose derives from Pipe in an ordinary package and is not.
TEST(Discipline, IsAuthorizedForItsClassesAndTheirCustomizations) {
  Site site;
  site.package("Base", R"(
      <Class Name="Pipe"/><Class Name="Hose" SuperName="Pipe"/><Discipline Name="Piping" TypeNames="Pipe"/>
      <Class Name="Bending" SuperName="Pipe" Discipline="Yes" JyrDisciplineAttributeValue="Bend"/>)");
  site.package("Ours", R"(<Class Name="OurPipe" SuperName="Pipe"/>)", R"(ModelerType="Custo" UseNames="Base")");
  site.run([] {
    ASSERT_EQ(loadPackages("Ours"), S_OK);
    // No discipline is named "Bending": the class of that name stands in.
    for (const char* discipline : {"Piping", "Bend", "Bending"}) {
      for (const char* type : {"Pipe", "OurPipe", "Bending"}) EXPECT_TRUE(isAuthorizedFor(type, discipline)) << type;
      EXPECT_FALSE(isAuthorizedFor("Hose", discipline));
    }
    // Hose names a class that is no discipline, so unlike Bending it cannot stand in for one.
    EXPECT_FALSE(isAuthorizedFor("Pipe", "Hose"));
    // Starts as true to show that the failing call below clears it.
    unsigned char isAuthorized = true;
    EXPECT_EQ(classNamed("Pipe")->IsDisciplineAuhtorized("", false, isAuthorized), E_FAIL);
    EXPECT_FALSE(isAuthorized);
  });
  // Applies to the next run. With it Hose is authorized even for an empty discipline name, the
  // input that fails above.
  site.set("NYXDIC_EnableUnauthorizedDisciplines");
  site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_TRUE(isAuthorizedFor("Hose", ""));
  });
}

}  // namespace
