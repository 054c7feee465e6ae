/*
 * Loads path types and checks their answers, their index record, their targets and the texts
 * written for them. The tests go through pathTypeNamed to reach a type and cast to its
 * implementation where the interface does not offer the question. Targets get the most varied
 * treatment: they are resolved against the packages that are loaded, may be brought in on demand,
 * and drop out when their package is removed.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPathType.h"
#include "tests/dictionary/paths/PathFixture.h"
#include "tests/support/model/FixedLocator.h"

namespace {

// The answer is one text with semicolons between the names, so its order and its repeats can be
// compared too.
std::string targetNamesOf(const char* pathType) {
  return implementationOf<NyxDicPathType>(pathTypeNamed(pathType))->getPropertyValue("TargetNames").str();
}

TEST(PathType, AnswersAndWritesItsCharacteristics) {
  const Outcome outcome = PathSite().run([] {
    // The attributes stand in the order in which the dictionary writes them, so that one text
    // serves as the input and as the expected cache and export text.
    const std::string full =
        R"(<PathType Name="Link_Owner_Usage" SuperName="Link" MultiValuated="Yes" AdaptativeToMinor="Yes" )"
        R"(RerouteOnEffectivityChange="Yes" SynchroSensitivity="PathAndLast" Orientation="InOut" Protection="Free" )"
        R"(TargetNames="Root"/>)";
    // The derived type comes before its super "Link", so the super is resolved although it is
    // declared later. The unknown orientation "Sideways" writes no error line.
    ASSERT_EQ(loadOverBase(full + R"(<PathType Name="Link" Orientation="Sideways" Note="x"/>)"), S_OK);
    const auto type = pathTypeNamed("Link_Owner_Usage");
    EXPECT_TRUE(type->IsMultivaluated() && type->IsAdaptativeToMinor() && type->IsRerouteOnEffectivity());
    WEMDicSYNCHROSENSITIVITY sensitivity{};
    WEMDicORIENTATION orientation{};
    WEMDicPROTECTION protection{};
    type->GetSynchroSensitivity(sensitivity);
    type->GetOrientation(orientation);
    type->GetProtection(protection);
    EXPECT_EQ(sensitivity, WEMDicSYNCHROSENSITIVITY_PATHANDLAST);
    EXPECT_EQ(orientation, WEMDicORIENTATION_INOUT);
    EXPECT_EQ(protection, WEMDicPROTECTION_FREE);
    EXPECT_EQ(cacheTextOf(type.get()), full + "\n");
    EXPECT_EQ(onOneLine(xmlTextOf(type.get())), full);

    const auto plain = pathTypeNamed("Link");
    // "Sideways" is gone from the text, and MultiValuated is written although it was not declared.
    EXPECT_EQ(cacheTextOf(plain.get()), "<PathType Name=\"Link\" MultiValuated=\"No\"\n Note=\"x\"/>\n");
    QAVListValQAVUnicodeString names, values;
    implementationOf<NyxDicPathType>(plain)->GetAllAttributes(names, values, true);
    // With the last argument true, attributes that were never set are listed with their defaults,
    // among them "Neutral" in place of "Sideways".
    EXPECT_THAT(textsOf(values), ElementsAre("Link", "No", "No", "No", "No", "None", "Neutral", "External"));

    QAVUnicodeString name, role, category;
    EXPECT_EQ(type->GetPathCharacteristics(name, role, category), S_OK);
    // The name is split at its last underscore: "Link_Owner_Usage" gives the role "Link_Owner" and
    // the category "Usage". A name without one, such as "Link" below, empties both texts, which
    // still hold the earlier values.
    EXPECT_EQ(name + "|" + role + "|" + category, "Link_Owner_Usage|Link_Owner|Usage");
    EXPECT_EQ(plain->GetPathCharacteristics(name, role, category), S_OK);
    EXPECT_EQ(name + "|" + role + "|" + category, "Link||");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(PathType, HasARecordInTheIndex) {
  Site().run([] {
    ASSERT_EQ(
        loadText("Pkg", R"(<PathType Name="S"/><PathType Name="T" SuperName="S" CustomerExposition="Programmer"/>)",
                 R"(ModelerType="Core" BelongsToModeler="M")"),
        S_OK);
    // The fifth field is the super type, or "?" without one. The sixth is Y for the type exposed
    // as "Programmer" and N for the other, and the ninth is the modeler of the package.
    EXPECT_EQ(implementationOf<NyxDicPathType>(pathTypeNamed("T"))->getIndexData(), "T;P;Pkg;K;S;Y;?;?;M;");
    EXPECT_EQ(implementationOf<NyxDicPathType>(pathTypeNamed("S"))->getIndexData(), "S;P;Pkg;K;?;N;?;?;M;");
  });
}

TEST(PathType, KeepsTheTargetsThatExistAsLongAsTheyDo) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<RelationClass Name="R"/><PathType Name="T" TargetNames="Root;Nowhere;R;R"/>
                              <PathType Name="U" TargetNames="Root;Nowhere"/>)"),
              S_OK);
    // The unknown name and the repeated one are left out, so four names become two, and neither
    // writes an error line.
    EXPECT_EQ(targetNamesOf("T"), "Root;R");
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(targetNamesOf("T"), "R");
    // Both targets of "U" are missing now. With no target left, the text is answered as it was
    // declared, unknown name included.
    EXPECT_EQ(targetNamesOf("U"), "Root;Nowhere");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(PathType, TakesATargetWithABlankInItsName) {
  PathSite().run([] {
    // Class "Part" is declared as well, so that splitting the name at its blank would find a wrong
    // target instead of nothing.
    ASSERT_EQ(loadOverBase(R"(<Class Name="Part"/><Class Name="Part Family"/>
                              <PathType Name="T" TargetNames="Part Family"/>)"),
              S_OK);
    EXPECT_EQ(targetNamesOf("T"), "Part Family");
  });
}

TEST(PathType, EveryPropertyComesBackFromItsCacheText) {
  // The values go in as Property elements, which are taken more freely than attributes: Protection
  // "User" and an extension as target load here, but fail the load when written on the tag.
  const std::pair<std::string, std::string> properties[] = {
      {"Note", "a&quot; Orientation=&quot;In&lt;"},
      {"MultiValuated", "Yes"},
      {"Protection", "User"},
      {"Protection", "Free"},
      {"SynchroSensitivity", "Often"},
      {"SynchroSensitivity", "Last"},
      {"Orientation", "In"},
      {"AdaptativeToMinor", "Yes"},
      {"CustomerExposition", "Everyone"},
      {"CustomerExposition", "Programmer"},
      {"Abstract", "Yes"},
      {"TargetNames", "E"},
  };
  const Outcome outcome = PathSite().run([&] {
    // The target stands in a package of its own, so that it is still there when "P" is removed and
    // loaded again.
    ASSERT_EQ(loadText("Q", R"(<Class Name="C"/><Extension Name="E" ScopeNames="C"/>)"), S_OK);
    for (const auto& [name, value] : properties) {
      SCOPED_TRACE(name);
      ASSERT_EQ(loadOverBase("<PathType Name='T'><Property Name='" + name + "' Value='" + value + "'/></PathType>"),
                S_OK);
      // The exported text serves as the measure: it must be the same before and after the trip
      // through the cache text.
      const std::string exported = xmlTextOf(pathTypeNamed("T").get());
      const std::string cached = cacheTextOf(pathTypeNamed("T").get());
      ASSERT_EQ(removePackage("P"), S_OK);
      ASSERT_EQ(loadOverBase(cached), S_OK);
      EXPECT_EQ(xmlTextOf(pathTypeNamed("T").get()), exported);
      ASSERT_EQ(removePackage("P"), S_OK);
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(PathType, SurvivesATargetWhosePackageFailsToLoadOnDemand) {
  Site site;
  site.package("Broken", R"(<Class Name="Doomed"><ReuseGlobalSimple Name="NoGlobal"/></Class>)");
  site.package("Sound", R"(<Class Name="Late"/>)");
  site.package("Outer", R"(<PathType Name="T" TargetNames="Doomed;Late"/>)");
  site.run([] {
    // The locator tells in which package a name is to be found. It is created before the load and
    // lives to the end of the run.
    const FixedLocator index{{"Doomed", "Broken"}, {"Late", "Sound"}};
    // This allows a miss to load the package that the locator names.
    theDictionary().disableAdmin();
    ASSERT_EQ(loadPackages("Outer"), S_OK);
    // "Broken" refers to a global simple that does not exist, so its load fails and leaves no
    // package. The type still loads, and the target after the failed one is still looked for.
    EXPECT_FALSE(packageNamed("Broken"));
    EXPECT_EQ(targetNamesOf("T"), "Late");
  });
}

TEST(PathType, CanBeExtended) {
  PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<PathType Name="T"/><Extension Name="E" ScopeNames="T"/>)"), S_OK);
    QAVListValWEMIDicExtension_var extensions;
    implementationOf<NyxDicPathType>(pathTypeNamed("T"))->GetExtensions(extensions);
    EXPECT_THAT(namesOf(extensions), ElementsAre("E"));
  });
}

TEST(PathType, AFaultyDeclarationFailsTheLoad) {
  // The second and fourth rows use values that the type accepts as Property elements. "Path" alone
  // is no value, although "PathAndLast" is one.
  expectRefusedOverBase({
      {R"(<PathType Name="T" SynchroSensitivity="Path"/>)", "Invalid value: SynchroSensitivity='Path'"},
      {R"(<PathType Name="T" Protection="User"/>)", "Failed to process tag Protection='User'"},
      {R"(<PathType Name="T"/><PathType Name="T"/>)", "Could not create PathType T []"},
      {R"(<Extension Name="E" ScopeNames="Root"/><PathType Name="T" TargetNames="E"/>)",
       "is refered in  'TargetNames'"},
  });
}

}  // namespace
