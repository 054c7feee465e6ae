/*
 * Checks operations that walk over the loaded packages: creating disciplines from marked classes
 * and removing masks. A class that fails makes the whole walk report failure, but the classes
 * after it are still handled, and masks go from all packages loaded here.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

TEST(PackageWalks, AFailedDisciplineFailsTheWalkWithoutStoppingIt) {
  Site site;
  site.package("P", R"(<Class Name="Orphan"/><Class Name="Pipe"/><Class Name="Piping" SuperName="Pipe"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // No class is marked as a discipline yet, and a walk with nothing to do succeeds.
    EXPECT_EQ(theDictionary().createAsDisciplines(), S_OK);
    // Orphan has no super and is the one that fails. Piping stands after it in the package, so its
    // discipline below proves that the walk went on.
    for (const char* name : {"Orphan", "Piping"}) {
      ASSERT_EQ(implementationOf<NyxDicClass>(classNamed(name))->setAttribute("Discipline", "Yes"), S_OK);
    }
    EXPECT_EQ(theDictionary().createAsDisciplines(), E_FAIL);
    EXPECT_NE(theDictionary().getDiscipline("Piping"), nullptr);
  });
  EXPECT_THAT(outcome.errors, testing::HasSubstr("NyxDicClass::createAsDiscipline() failed for 'Orphan'"));
}

TEST(PackageWalks, RemoveTheMasksOfEveryPackage) {
  Site site;
  for (const char* name : {"P", "Q"}) site.package(name, R"(<Mask Name="Edit"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P;Q"), S_OK);
    // Makes sure the masks were there at first, or the check after the removal would prove
    // nothing.
    ASSERT_TRUE(elementNamed("Q", "Edit"));
    EXPECT_EQ(theManager()->RemoveMasks(), S_OK);
    EXPECT_FALSE(elementNamed("P", "Edit") || elementNamed("Q", "Edit"));
  });
}
