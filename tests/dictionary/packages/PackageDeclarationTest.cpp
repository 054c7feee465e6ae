/*
 * Checks what a package makes of the attributes it is declared with: which ones it keeps, derives,
 * refuses and writes back. The dictionary work happens in a callback passed to run on a site;
 * input files are written to the site before that call, and errors and printed output are read
 * from the Outcome after it. Some tests load XML text, others set attributes directly on packages
 * made by declared. The last one sends the same declaration through a file load, a server stream
 * and a cache start and expects one answer.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/dictionary/caches/CacheFixture.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Both the modeler type and the namespace are empty by default. The reference is good only as long
// as the dictionary holds the package, so it must not be used after removePackage.
NyxDicPackage& declared(const char* name, const QAVUnicodeString& modelerType = "", const char* xmlNamespace = "") {
  NyxDicPackage& package = *implementationOf<NyxDicPackage>(createPackage(name));
  package.SetModelerType(&modelerType);
  package.setNamespace(xmlNamespace);
  return package;
}

TEST(PackageDeclaration, IsReadFromTheRootElement) {
  Site site;
  site.write("Shop.QAVNls", R"(Shop="The shop";)");
  site.run([] {
    ASSERT_EQ(loadText("Shop", "", R"(xmlns="PLMDictionaryTopV2" ModelerType="Top" ModelerName="Forgotten"
        CustomerExposition="ProgrammerOnly" Architecture="Web" Empty="")"),
              S_OK);
    const WEMIDicPackage_var shop = packageNamed("Shop");
    EXPECT_EQ(implementationOf<NyxDicPackage>(shop)->getDeclarationModelVersion(), 2);
    EXPECT_EQ(shop->GetTargetArchitecture(), WEMDicARCHITECTURE_WEB);

    const QAVUnicodeString unknown = "Unknown";
    EXPECT_EQ(shop->SetModelerType(&unknown), E_FAIL);
    QAVListValQAVUnicodeString names, values;
    shop->GetAllAttributes(names, values, 0);
    // The declared ModelerName, Forgotten, is not kept: the package answers with its own name,
    // Shop. CustomerExposition and Architecture are absent from the list although they were
    // declared.
    EXPECT_THAT(textsOf(names), ElementsAre("Name", "ModelerType", "ModelerName"));
    EXPECT_THAT(textsOf(values), ElementsAre("Shop", "Top", "Shop"));

    QAVUnicodeString text;
    EXPECT_EQ(shop->GetNLSValue(text), S_OK);
    EXPECT_EQ(text, "The shop");
    EXPECT_EQ(shop->getPropertyValue("Empty", text), E_FAIL);
    EXPECT_EQ(shop->addProperty("Empty", ""), E_FAIL);
    EXPECT_EQ(shop->addProperty("Architecture", "All"), S_OK) << "a package overwrites its properties";
    EXPECT_EQ(shop->GetTargetArchitecture(), WEMDicARCHITECTURE_ALL);
  });
}

TEST(PackageDeclaration, ExpositionFallsBackOnTheModelerType) {
  Site().run([] {
    // S_OK goes with an exposition set on the package itself, S_FALSE with one worked out from the
    // modeler type. For Top, an undefined exposition counts as exposed while NONE does not; for
    // Abstract, an undefined one is not exposed. PROGRAMMERONLY fails the call and still sets the
    // flag to false.
    const struct {
      const char* modelerType;
      WEMDicCUSTOMEREXPOSITION exposition;
      bool isExposed;
      HRESULT result;
    } cases[] = {
        {"Core", WEMDicCUSTOMEREXPOSITION_PROGRAMMER, true, S_OK},
        {"Top", WEMDicCUSTOMEREXPOSITION_NONE, false, S_OK},
        {"Top", WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY, false, E_FAIL},
        {"Top", WEMDicCUSTOMEREXPOSITION_UNDEF, true, S_FALSE},
        {"Specialization", WEMDicCUSTOMEREXPOSITION_UNDEF, true, S_FALSE},
        {"Abstract", WEMDicCUSTOMEREXPOSITION_UNDEF, false, S_FALSE},
    };
    for (const auto& expected : cases) {
      SCOPED_TRACE(testing::Message() << expected.modelerType << " " << expected.exposition);
      NyxDicPackage& package = declared("Shop", expected.modelerType);
      package.SetCustomerExposition(expected.exposition);
      // Starts from the opposite of the expected answer, so a call that left the flag untouched
      // would be noticed, also where the result is E_FAIL.
      unsigned char isExposed = !expected.isExposed;
      EXPECT_EQ(package.IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed), expected.result);
      EXPECT_EQ(isExposed, expected.isExposed);
      removePackage("Shop");
    }

    NyxDicPackage& site = declared("Site", "Deployment", "RODIvoviriradOzuvoru");
    QAVUnicodeString word;
    // The order matters here: the attribute reads Unknown until GetCustomerExposition has worked
    // out the implied value, and Programmer from then on. The getter thus changes what the package
    // answers later.
    site.getAttribute("CustomerExposition", word);
    EXPECT_EQ(word, "Unknown");
    WEMDicCUSTOMEREXPOSITION implied{};
    site.GetCustomerExposition(implied);
    site.getAttribute("CustomerExposition", word);
    EXPECT_EQ(word, "Programmer");
  });
}

TEST(PackageDeclaration, UsingTheOtherRootMakesAPackageNonIRPC) {
  Site().run([] {
    // The used names are set before this test creates REDozaDaredud, so the answer for Office
    // rests on the name in the list. RIDIZOZ stays IRPC although it uses the same name.
    const auto isIRPCWhenUsing = [](const char* name, const char* used) {
      NyxDicPackage& package = declared(name);
      package.setAttribute("UseNames", used);
      return package.isIRPC();
    };
    EXPECT_TRUE(isIRPCWhenUsing("Shop", "Base"));
    EXPECT_FALSE(isIRPCWhenUsing("Office", "Base;REDozaDaredud"));
    EXPECT_TRUE(isIRPCWhenUsing("RIDIZOZ", "REDozaDaredud"));
    EXPECT_FALSE(declared("REDozaDaredud").isIRPC());
    // Base is not created by this test and is left out of the written list, which holds the one
    // used package that is.
    EXPECT_THAT(cacheTextOf(packageNamed("Office")), HasSubstr(R"(UseNames="REDozaDaredud")"));
    EXPECT_THAT(cacheTextOf(packageNamed("REDozaDaredud")), testing::Not(HasSubstr("UseNames")));
  });
}

TEST(PackageDeclaration, ARefusedListIsRecorded) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& old = declared("Old");
    // One bad name refuses the whole list: A is well formed, but the dot in B.x makes the call
    // fail.
    for (const char* tag : {"UseNames", "UseScopes", "UseProcedures"})
      EXPECT_EQ(old.setAttribute(tag, "A;B.x"), E_FAIL);
    EXPECT_EQ(declared("New", "Top", "RODIvoviriradOzuvoru").setAttribute("UseScopes", "A"), E_FAIL);
    EXPECT_THAT(loggedCheckErrors(), ElementsAre("FailedToProcessTag|Package Old|UseNames|A;B.x",
                                                 "FailedToProcessTag|Package Old|UseScopes|A;B.x",
                                                 "FailedToProcessTag|Package Old|UseProcedures|A;B.x",
                                                 "FailedToProcessTag|Package New|UseScopes|A"));
    EXPECT_EQ(loadText("Other", ""), S_OK) << "nothing was queued, so no package A is missed";
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid format for 'UseNames' tag: dot is not allowed"));
  EXPECT_THAT(outcome.errors, HasSubstr("Illegal tag 'UseScopes' is used in 'Package New'"));
}

// A reader of an older model takes the scope packages from the package's tag, though they are none of its attributes.
TEST(PackageDeclaration, ScopePackagesAreWrittenWhereTheModelTakesThem) {
  Site site;
  site.package("S");
  site.package("T");
  site.package("Old", "", R"(xmlns="PLMDictionaryCusto" ModelerType="Custo" UseScopes="S;T")");
  site.run([] {
    ASSERT_EQ(loadPackages("Old"), S_OK);
    const WEMIDicPackage_var old = packageNamed("Old");
    QAVListValQAVUnicodeString names, values;
    old->GetAllAttributes(names, values, 0);
    EXPECT_THAT(textsOf(names), Not(Contains("UseScopes")));
    EXPECT_THAT(cacheTextOf(old), HasSubstr(R"(UseScopes="S;T")"));

    // Written in the current model's namespace, where a reader refuses the tag.
    EXPECT_EQ(declared("Site", "Deployment").addScopePackage(implementationOf<NyxDicPackage>(old)), S_OK);
    // The add above succeeded, so it is the writer that leaves the tag out.
    EXPECT_THAT(cacheTextOf(packageNamed("Site")), Not(HasSubstr("UseScopes")));
  });
}

Texts scopePackagesOf(const char* name) {
  const WEMIDicPackage_var package = packageNamed(name);
  QAVListPtrIUnknown scopes;
  if (package) package->GetScopePackages(&scopes);
  return takeNames(scopes);
}

// A package that declares no namespace is written in that of its modeler type, which for a deployment or a
// specialization is the current model's: there it names no scope packages, as a file of that model would, whether a
// file or a server's stream brings it. In an older model it keeps them on every road.
TEST(PackageDeclaration, APackageWithoutNamespaceTakesScopePackagesAsTheModelThatItIsWrittenIn) {
  // The third case puts UseScopes ahead of ModelerType, so the refusal has to hold whichever of
  // the two comes first.
  const struct {
    const char* attributes;
    bool isRefused;
  } cases[] = {
      {R"(xmlns="RODIvoviriradOzuvoru" ModelerType="Specialization" UseScopes="Scope1")", true},
      {R"(ModelerType="Specialization" UseScopes="Scope1")", true},
      {R"(UseScopes="Scope1" ModelerType="Deployment")", true},
      {R"(ModelerType="Top" UseScopes="Scope1")", false},
      {R"(UseScopes="Scope1")", false},
  };
  for (const auto& declaration : cases) {
    const char* const attributes = declaration.attributes;
    const bool isRefused = declaration.isRefused;
    SCOPED_TRACE(attributes);
    CachingSite site;
    site.write("InitStarterPackageNames.txt", "Loose\n");
    site.package("Scope1");
    site.package("Loose", R"(<Class Name="Lone"/>)", attributes);
    const std::string stream = packageText("Loose", R"(<Class Name="Lone"/>)", attributes) + packageText("Scope1");
    // Judges a run by what it printed and logged: the message about the illegal tag has to be
    // there exactly when the case is refused.
    const auto expectTheFirstRead = [&](const Outcome& outcome) {
      EXPECT_EQ(outcome.output, isRefused ? "" : "Scope1\n");
      EXPECT_EQ(outcome.errors.find("Illegal tag 'UseScopes' is used in 'Package Loose'") != std::string::npos,
                isRefused);
    };
    const auto printScopes = [] {
      for (const std::string& scope : scopePackagesOf("Loose")) std::cout << scope << "\n";
    };

    expectTheFirstRead(site.run([&] {
      EXPECT_EQ(loadPackages("Loose"), isRefused ? E_FAIL : S_OK);
      printScopes();
      QAVUnicodeString path;
      if (!isRefused) {
        EXPECT_EQ(theManager()->BuildXMLFile("Loose", "metadata", path), S_OK);
      }
    }));
    // Loads again after the first run has built its file in metadata, and must find the same
    // scopes.
    expectTheFirstRead(site.run([&] {
      EXPECT_EQ(loadPackages("Loose"), isRefused ? E_FAIL : S_OK);
      printScopes();
    }));
    expectTheFirstRead(site.run([&] {
      EXPECT_EQ(startFromServer("1", stream), isRefused ? E_FAIL : S_OK);
      printScopes();
    }));
    if (!isRefused) {
      // Starts from the cache with the same "1" as the server start before it, so this run has to
      // come last. A refused server start has no such follow-up.
      expectTheFirstRead(site.run([&] {
        EXPECT_EQ(startFromCache("1"), S_OK);
        printScopes();
      }));
    }
  }
}

}  // namespace
