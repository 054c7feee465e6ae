/*
 * Checks how the manager answers once administration objects exist in the dictionary. Environments
 * are then created and removed on the administration side, with a dump for every attempt, and
 * modelers are the administered domains. A later load through the factory switches the modeler
 * names back to those of the packages.
 */
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/environments/FactorySite.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AdminMode, EnvironmentsAreThoseOfTheAdministrationAndEachChangeIsDumped) {
  Site site;
  site.set("NYXDIC_DumpAdminAfterParsing");
  const Outcome outcome = site.run([] {
    NyxDicAdminProject* project = nullptr;
    ASSERT_EQ(theDictionary().createAdminProject("Site", "1", &project), S_OK);
    EXPECT_TRUE(newEnvironment("Design"));
    EXPECT_TRUE(newEnvironment("../Sales"));
    // Names are compared without regard to case here, so "DESIGN" collides with "Design", and
    // "design" finds and removes it further down. Environments made after a factory load do tell
    // "A" from "a".
    EXPECT_FALSE(newEnvironment("DESIGN"));
    EXPECT_THAT(environmentNames(), ElementsAre("Design", "../Sales"));
    EXPECT_TRUE(environmentNamed("design"));

    EXPECT_EQ(theManager()->RemoveEnvironment("design"), S_OK);
    EXPECT_EQ(theManager()->RemoveEnvironment("a\\b"), E_FAIL);
    EXPECT_THAT(environmentNames(), ElementsAre("../Sales"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Environment 'DESIGN' already exists"));
  EXPECT_THAT(outcome.errors, HasSubstr("Could not find Environment 'a\\b'"));
  // Failed attempts are dumped and numbered too, as files 3 and 5 show. Slashes and backslashes in
  // a name become underscores, so "../Sales" is written as ".._Sales" and stays inside the folder.
  EXPECT_THAT(site.files("out"), ElementsAre("out/WEMAdmin_1_NyxDictionary_CreateEnvironment_Design.adm",
                                             "out/WEMAdmin_2_NyxDictionary_CreateEnvironment_.._Sales.adm",
                                             "out/WEMAdmin_3_NyxDictionary_CreateEnvironment_DESIGN.adm",
                                             "out/WEMAdmin_4_NyxDictionary_RemoveEnvironment_design.adm",
                                             "out/WEMAdmin_5_NyxDictionary_RemoveEnvironment_a_b.adm"));
}

TEST(AdminMode, ModelersAreTheDomainsUntilTheFactoryTakesOver) {
  const Outcome outcome = FactorySite().run([] {
    ASSERT_EQ(loadPackages("Products"), S_OK);
    NyxDicAdminDomain* domain = nullptr;
    NyxDicAdminBusinessDomain* root = nullptr;
    ASSERT_EQ(theDictionary().createAdminDomain("Catalogue", "1", &domain), S_OK);
    ASSERT_EQ(domain->createBusinessDomain("Products", "2", &root), S_OK);
    // The property refers to the business domain by its second creation argument, "2". The
    // reference is pending until solvePendingReference is called, so that call has to follow.
    domain->setProperty("RootBusinessDomain", "2");
    ASSERT_EQ(domain->solvePendingReference(), S_OK);
    ASSERT_EQ(theDictionary().createAdminDomain("Rootless", "3", &domain), S_OK);

    // The entry "mine" is gone afterwards: with domains the list is replaced, whereas modelers
    // taken from packages are appended to it.
    NameList names{"mine"};
    EXPECT_EQ(theManager()->GetModelerNames(names), S_OK);
    EXPECT_THAT(textsOf(names), ElementsAre("Catalogue", "Rootless"));
    // "catalogue" finds the domain Catalogue in spite of its case and leads through the root
    // Products to Part, which derives from RIDIzozReference. Rootless has no root package, so the
    // core type itself comes back, still with S_OK, and an error is logged.
    for (const auto& [modeler, expected] :
         {std::pair("catalogue", "Part"), std::pair("Rootless", "RIDIzozReference")}) {
      WEMIDicGenericClass_var found;
      EXPECT_EQ(theManager()->GetGenericClassFromTypeId(modeler, "", "RIDIzozReference", found), S_OK);
      EXPECT_EQ(nameOf(found.get()), expected);
    }

    ASSERT_EQ(loadThroughFactory(), S_OK);
    EXPECT_THAT(modelerNames(), ElementsAre("Products", "RIDIZOZ"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("NyxDicAdminDomain::GetRootPackageName() failed for Domain 'Rootless'"));
}
