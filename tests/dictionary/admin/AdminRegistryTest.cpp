/*
 * Works on the administration objects directly through the dictionary: how their Oids are formed,
 * how they are found and removed, and how they describe themselves. Objects are either created by
 * hand in a run or loaded from Site.adm, depending on whether the test needs complete references.
 * Handles taken before a removal are used again after it, where an error code is expected rather
 * than a crash.
 */
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminDomain.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminProject.h"
#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "tests/dictionary/admin/AdminSite.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AdminRegistry, OidsAreReadableUntilTheyCollide) {
  const Outcome outcome = Site().run([] {
    NyxDictionary& dictionary = theDictionary();
    // A readable Oid is a prefix for the type and the start of the name, cut to 16 characters in
    // total. NYXDR_ has 6 and leaves 10, giving Production; NYXE_ has 5 and leaves 11, giving
    // ProductionL.
    EXPECT_EQ(dictionary.computeAdminOid(WEMDicADMINTYPE_DATARDB, "ProductionLine"), "NYXDR_Production");
    EXPECT_EQ(dictionary.computeAdminOid(WEMDicADMINTYPE_BUSINESSDOMAIN, "Shop"), "NYXBD_Shop");
    EXPECT_EQ(dictionary.computeAdminOid(WEMDicADMINTYPE_ENVIRONMENT, "ProductionLine"), "NYXE_ProductionL");
    ASSERT_TRUE(newEnvironment("ProductionLine"));
    // ProductionLab shortens to ProductionL too, and the environment just created holds that Oid,
    // so 16 hexadecimal digits take the place of the readable form.
    EXPECT_THAT(dictionary.computeAdminOid(WEMDicADMINTYPE_ENVIRONMENT, "ProductionLab").str(),
                testing::MatchesRegex("[0-9A-Fa-f]{16}"));
    EXPECT_EQ(dictionary.computeAdminOid(WEMDicADMINTYPE_DOMAIN, "Shop"), "");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not compute Oid for WEMDicADMINTYPE=6"));
}

TEST(AdminRegistry, LookupsGiveTheFirstOfSeveralAndRefuseTypesWithoutAnIndex) {
  Site().run([] {
    NyxDictionary& dictionary = theDictionary();
    NyxDicAdminDomain* first = nullptr;
    NyxDicAdminDomain* second = nullptr;
    ASSERT_EQ(dictionary.createAdminDomain("Shop", "a", &first), S_OK);
    ASSERT_EQ(dictionary.createAdminDomain("SHOP", "a", &second), S_OK);
    // Names are compared without regard to case, so both domains answer to SHOP and the one
    // created first is returned. Oids are compared exactly: A does not find a. Equal Oids are
    // accepted as well, and the second domain becomes reachable once the first is removed.
    EXPECT_EQ(dictionary.getAdminObjectByName(WEMDicADMINTYPE_DOMAIN, "SHOP"), first);
    EXPECT_EQ(dictionary.getAdminObjectByOid(WEMDicADMINTYPE_DOMAIN, "A"), nullptr);
    ASSERT_EQ(dictionary.removeAdminDomain(first), S_OK);
    EXPECT_EQ(dictionary.getAdminDomain("shop"), second);
    EXPECT_EQ(dictionary.getAdminObjectByOid(WEMDicADMINTYPE_DOMAIN, "a"), second);
    for (const auto type :
         {WEMDicADMINTYPE_UNDEF, WEMDicADMINTYPE_PROJECT, WEMDicADMINTYPE_LOCALSITE, WEMDicADMINTYPE_SERVER}) {
      EXPECT_EQ(dictionary.getAdminObjectByName(type, "Shop"), nullptr);
    }

    ASSERT_EQ(dictionary.createAdminProject("Empty", "p", nullptr), S_OK);
    EXPECT_EQ(dictionary.removeAdminProject(), E_FAIL);
    EXPECT_FALSE(dictionary.IsAdminLoaded());
    dictionary.disableAdmin();
    EXPECT_EQ(dictionary.createAdminProject("Late", "p", nullptr), E_FAIL);
  });
}

TEST(AdminRegistry, HandlesOutliveWhatIsRemoved) {
  enum Removal { Project, Environment, Dictionary };
  AdminSite site;
  for (const Removal removal : {Project, Environment, Dictionary}) {
    // A run for each removal is needed because the removals cannot be undone, and the load above
    // the handles expects S_OK, which a second load in one run would not give.
    site.run([removal] {
      ASSERT_EQ(loadAdminFile(), S_OK);
      const auto design = environmentNamed("Design");
      const auto modeler = receive<WEMIDicModeler>([](auto out) { return theManager()->GetModeler("Notes", out); });
      if (removal == Project) {
        EXPECT_EQ(theDictionary().removeAdminProject(), S_OK);
      }
      if (removal == Environment) {
        EXPECT_EQ(theManager()->RemoveEnvironment("Design"), S_OK);
      }
      if (removal == Dictionary) NyxDicData::env().Flush();

      NameList names;
      EXPECT_EQ(design->GetUsablePackageNames(names), E_FAIL);
      EXPECT_EQ(design->GetAuthoringPackageNames(names), E_FAIL);
      EXPECT_EQ(design->GetUsableClassNames("Nobody", "RIDIzozReference", names), E_FAIL);
      EXPECT_EQ(design->AddPackage("Notes", 1), E_FAIL);
      EXPECT_EQ(design->AddCustoPackage("Shop", 1), E_FAIL);
      QAVUnicodeString root;
      // The modeler does not depend on the administration: it still answers after the project or
      // the environment is gone, and fails once the whole dictionary has been flushed.
      EXPECT_EQ(modeler->GetRootPackageName(root), removal == Dictionary ? E_FAIL : S_OK);
    });
  }
}

TEST(AdminRegistry, AnObjectDescribesItselfInFullAndWritesItselfTagByTag) {
  AdminSite site;
  site.run([] {
    ASSERT_EQ(loadAdminFile("Site", /*withPackages=*/false), S_OK);
    const NyxDicAdminObj* store = theDictionary().getAdminObjectByOid(WEMDicADMINTYPE_DATARDB, "RN");
    const NyxDicAdminObj* domain = theDictionary().getAdminDomain("Notes");
    NameList names, values;
    // The lists are appended to, not replaced, so they end up holding the six entries of the store
    // followed by the four of the domain. Neither AliasName nor Visible is declared for these two
    // in Site.adm, so Notes and Y are filled in.
    for (const auto* object : {store, domain}) EXPECT_EQ(object->getAllAttributes(names, values, /*all=*/true), S_OK);
    EXPECT_THAT(textsOf(names), ElementsAre("Oid", "Name", "AliasName", "OwnerDico", "BusinessDomain", "DataServer",
                                            "Oid", "Name", "Visible", "RootBusinessDomain"));
    EXPECT_THAT(textsOf(values),
                ElementsAre("RN", "Notes", "Notes", "WEMADM", "BN", "NYXMQ_COMMON", "DN", "Notes", "Y", "BN"));

    NyxDicFile file("tags.xml", NyxDicFile::Create);
    // The second argument is the depth, at two spaces a level. A tag is preceded by its line break
    // rather than followed by one, so the expected text starts with an empty line and ends without
    // a break.
    EXPECT_EQ(domain->dumpAsXMLOpenTag(file.descriptor(), 1), S_OK);
    EXPECT_EQ(store->dumpAsXML(file.descriptor(), 2), S_OK);
    EXPECT_EQ(domain->dumpAsXMLOpenCloseTag(file.descriptor(), 2), S_OK);
    EXPECT_EQ(domain->dumpAsXMLCloseTag(file.descriptor(), 1), S_OK);
  });
  EXPECT_EQ(site.read("tags.xml"), R"(
  <DOMAIN Oid="DN" Name="Notes" RootBusinessDomain="BN">
    <DATARDB Oid="RN" Name="Notes" BusinessDomain="BN"/>
    <DOMAIN Oid="DN" Name="Notes" RootBusinessDomain="BN"/>
  </DOMAIN>)");
}
