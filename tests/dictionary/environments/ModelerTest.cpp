/*
 * Checks how packages are grouped into modelers and what an environment answers for one modeler. A
 * customization takes its modeler name from the package it customizes, found by following the used
 * packages, and the NYXDIC_REMEMBER_ModelerName setting changes some of these names. The later
 * tests ask environments for the usable packages and classes of a modeler.
 */
#include "tests/dictionary/environments/FactorySite.h"

using testing::ElementsAre;

namespace {

// S_OK is expected whatever the name turns out to be, so a package caught in a cycle still counts
// as a successful answer.
std::string modelerOf(const char* package) {
  QAVUnicodeString name;
  EXPECT_EQ(packageNamed(package)->GetModelerName(name), S_OK);
  return name.str();
}

Texts usableOfModeler(const char* environment, const char* modeler) {
  return listedBy([&](auto& names) { return environmentNamed(environment)->GetUsablePackageNames(modeler, names); });
}

Texts usableClasses(const char* environment, const char* modeler, const char* coreType) {
  return listedBy(
      [&](auto& names) { return environmentNamed(environment)->GetUsableClassNames(modeler, coreType, names); });
}

}  // namespace

TEST(ModelerName, ComesFromTheCustomizedPackageAndSurvivesCycles) {
  for (const bool remembers : {false, true}) {
    SCOPED_TRACE(remembers);
    FactorySite site;
    if (remembers) site.set("NYXDIC_REMEMBER_ModelerName");
    site.package("Branch", "", R"(ModelerType="Specialization" UseNames="Shop")");
    site.package("Named", "", R"(ModelerType="Top" ModelerName="Declared")");
    site.package("WorkspaceModel");
    site.package("DefaultProductCusto", "", R"(ModelerType="Custo" UseNames="Products")");
    // Hen and Egg use each other, so the walk from either has to notice that it came back. Nest
    // leads into that cycle first and has Notes as a second way out, which is taken when names are
    // remembered.
    site.package("Hen", "", R"(ModelerType="Custo" UseNames="Egg")");
    site.package("Egg", "", R"(ModelerType="Custo" UseNames="Hen")");
    site.package("Nest", "", R"(ModelerType="Custo" UseNames="Egg;Notes")");
    site.package("Icons", "", R"(ModelerType="Resources")");
    site.run([&] {
      ASSERT_EQ(loadPackages("Branch;Named;WorkspaceModel;DefaultProductCusto;Nest;Icons"), S_OK);
      // Two steps are needed here: Branch uses Shop, and Shop uses Products, where the walk ends.
      EXPECT_EQ(modelerOf("Branch"), "Products");
      EXPECT_EQ(modelerOf("Icons"), "-");
      EXPECT_EQ(modelerOf("DefaultProductCusto"), "DefaultProductCusto");
      // The ModelerName declared in the package counts only with the setting; without it the
      // package name is used.
      EXPECT_EQ(modelerOf("Named"), remembers ? "Declared" : "Named");
      EXPECT_EQ(modelerOf("WorkspaceModel"), remembers ? "WorkspaceModel" : "WORKSPACE");
      EXPECT_EQ(modelerOf("Hen"), "");
      EXPECT_EQ(modelerOf("Nest"), remembers ? "Notes" : "");

      // With Products gone, Shop can no longer find its modeler by walking. Branch therefore has
      // to be asked earlier in the test.
      ASSERT_EQ(removePackage("Products"), S_OK);
      EXPECT_EQ(modelerOf("Shop"), "Products") << "was learnt on the way from Branch";
    });
  }
}

TEST(Modelers, AnswerWithinTheUsablePackagesOfAnEnvironment) {
  FactorySite site;
  site.environment("All", "Products Shop");
  site.environment("Sales", "Shop");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    NameList names{"mine"};
    EXPECT_EQ(theManager()->GetModelerNames(names), S_OK);
    EXPECT_THAT(textsOf(names), ElementsAre("mine", "Products"));

    EXPECT_THAT(usableOfModeler("All", "Products"), ElementsAre("Products", "Shop"));
    // The root Products is loaded, but it is not usable in Sales, so it is left out.
    EXPECT_THAT(usableOfModeler("Sales", "Products"), ElementsAre("Shop"));
    // Modeler names are compared with regard to case here, unlike the names of administered
    // domains.
    EXPECT_THAT(usableOfModeler("All", "products"), ElementsAre("E_FAIL"));
    // Screw from Shop comes before the classes of Products it builds on, and the core type itself
    // is not listed.
    EXPECT_THAT(usableClasses("All", "Products", "RIDIzozReference"), ElementsAre("Screw", "Part", "Assembly"));
    EXPECT_THAT(usableClasses("All", "Products", "RIDIzozInstance"), ElementsAre("Usage"));
    // PLMPort is a class that exists, but no usable class derives from it. That fails just as an
    // unknown core type does.
    EXPECT_THAT(usableClasses("All", "Products", "PLMPort"), ElementsAre("E_FAIL"));
    EXPECT_THAT(usableClasses("All", "Products", "Unknown"), ElementsAre("E_FAIL"));

    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(usableClasses("All", "Products", "RIDIzozReference"), ElementsAre("Part", "Assembly"));
    // Shop was the sole usable package of Sales, so nothing is left there to answer with, while
    // All can still use Products.
    EXPECT_THAT(usableClasses("Sales", "Products", "RIDIzozReference"), ElementsAre("E_FAIL"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Modelers, KeepTheirFirstRootAndDropACustomizationThatCameBeforeIt) {
  FactorySite site;
  site.set("NYXDIC_REMEMBER_ModelerName");
  site.package("Rival", "", R"(ModelerType="Top" ModelerName="Products")");
  // The order matters. Shop comes before its root Products and is dropped from the modeler. Rival
  // declares the same modeler name but comes second, so Products stays the root.
  site.environment("Design", "Shop Products Rival");
  site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(usableOfModeler("Design", "Products"), ElementsAre("Products"));
  });
}
