/*
 * Writes administration documents into a test installation, loads them through the manager and
 * checks the codes, the resulting objects and the reported errors. Checks on the dictionary sit
 * inside the scenario passed to run, because the loaded state belongs to that run; messages and
 * files are checked afterwards. A run starts with no administration loaded, so a loop can load the
 * same file name again and get a full read rather than S_FALSE.
 */
#include <fstream>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/component/QAVRef.h"
#include "platform/system/QAVFile.h"
#include "tests/dictionary/admin/AdminSite.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

TEST(AdminFile, TheExampleLoadsThroughEachEntryFunction) {
  Installation site;
  site.copy("examples/installation");
  // With a directory the name carries the .adm ending, without one it is bare. The two variants
  // need separate runs, since a second load in one run would find the administration already
  // there.
  for (const bool givesDirectory : {false, true}) {
    const Outcome outcome = site.run([&] {
      QAVRef<WEMIDicMgr> manager;
      ASSERT_EQ(givesDirectory ? GetWEMIDicMgr(QAVString("Workshop.adm"), site.path().c_str(), manager.out())
                               : GetWEMIDicMgr(QAVString("Workshop"), manager.out()),
                S_OK);
      EXPECT_TRUE(manager->IsAdminLoaded());
      EXPECT_TRUE(classNamed("Bicycle"));
      EXPECT_THAT(modelerNames(), ElementsAre("Products", "Documents"));
      EXPECT_THAT(usableIn("Workshop"), ElementsAre("Products", "BikeShop", "Documents"));
      EXPECT_THAT(authoringIn("Workshop"), ElementsAre("BikeShop", "Documents"));
    });
    EXPECT_EQ(outcome.errors, "");
  }
}

TEST(AdminFile, IsReadOnceAndItsPackagesCanFollowLater) {
  const Outcome outcome = AdminSite().run([] {
    EXPECT_FALSE(theManager()->IsAdminLoaded());
    ASSERT_EQ(loadAdminFile("Site", /*withPackages=*/false), S_OK);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    // A repeated load of the same name answers S_FALSE and stops there: packages are asked for
    // this time, yet the list checked below is still empty.
    EXPECT_EQ(loadAdminFile("Site"), S_FALSE);
    EXPECT_EQ(loadAdminFile("Other"), E_FAIL);
    EXPECT_EQ(theManager()->LoadAdminFromDir("Other", ".", true, /*failOnError=*/false), S_OK);
    EXPECT_EQ(loadAdminFile("", /*withPackages=*/false), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    // The same name was refused just above with withPackages false. With true, the call completes
    // the first load by bringing in the packages. Garage stays out because Site.adm has no DATARDB
    // for it.
    EXPECT_EQ(loadAdminFile(""), S_OK);
    EXPECT_THAT(loadedPackages(), UnorderedElementsAre("RIDIZOZ", "Products", "Shop", "Notes"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("with Admin file Site, and therefore cannot be re-initialized with Other"));
}

TEST(AdminFile, AFaultyOneIsReportedAndLeavesNoLockOrTemporaryFile) {
  const auto inEnvironmentDomain = [](const std::string& domain, const std::string& content) {
    return adminDocument(kSiteAdministration + "<ENVIRONMENT.DOMAIN Oid='X' Name='x' Domain='" + domain + "'>" +
                         content + "</ENVIRONMENT.DOMAIN>");
  };
  // Names are matched by case: Project is not PROJECT, and the Oid dp does not find DP. A
  // reference is also bound to its kind, so BP, which exists as a BUSINESSDOMAIN, is no answer
  // where a DATARDB is wanted. The last row names an existing package by way of a directory, which
  // is refused as a package name.
  const std::pair<std::string, std::string> cases[] = {
      {"<AdminObjects/>", "Could not get NameSpaceURN from "},
      {"<AdminObjects xmlns='WEMAdmin'><CacheId>1</CacheId><PROJECT>", "Erreur while parsing file "},
      {adminDocument("<CacheId>1</CacheId><Project/>"), "Unknown element: iURI=WEMAdmin, iLocalName=Project,"},
      {adminDocument("<BUSINESSDOMAIN Oid='1' Name='b'/>"), " Null pointer. Cannot createBUSINESSDOMAIN b [1].\n"},
      {adminDocument("<DATARDB Oid='1' Name='r'/>"), " Null pointer. Cannot createDATARDB r [1]\n"},
      {adminDocument("<ENVIRONMENT.DOMAIN.USABLE DataDomain='1'/>"), "Cannot process ENVIRONMENT.DOMAIN.USABLE 1."},
      {adminDocument("<PROJECT/><PROJECT Oid='2' Name='p'/>"), " Could not create PROJECT p [2]."},
      {adminDocument("<PROJECT/><DATARDB/>"), "_BusinessDomainOid is NULL ! Failed to process DATARDB  []"},
      {adminDocument("<PROJECT/><DATARDB BusinessDomain='9'/>"), "No BusinessDomain was found for Oid =9. Failed"},
      {adminDocument("<DOMAIN/>"), "_RootBusinessDomainOid is NULL !"},
      {inEnvironmentDomain("dp", ""), "No Domain was found for Oid=dp."},
      {inEnvironmentDomain("DP", "<ENVIRONMENT.DOMAIN.USABLE/>"), " Could not add ENVIRONMENT.DOMAIN.USABLE ."},
      {inEnvironmentDomain("DP", "<ENVIRONMENT.DOMAIN.AUTHORING DataDomain='BP'/>"),
       "No DataRdb was found for Oid=BP."},
      {adminDocument(kSiteAdministration + "<DATARDB Oid='X' Name='Absent' BusinessDomain='BN'/>"),
       "with Admin file Faulty"},
      {adminDocument(kSiteAdministration + "<DATARDB Oid='X' Name='metadata/Garage' BusinessDomain='BN'/>"),
       "DataRdb 'metadata/Garage' cannot be the name of a Package"},
  };
  AdminSite site;
  for (const auto& [document, message] : cases) {
    site.write("Faulty.adm", document);
    const Outcome outcome = site.run([] { EXPECT_EQ(loadAdminFile("Faulty"), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_THAT(outcome.errors, HasSubstr("Failed to initialize the PLMDictionary with Admin file Faulty"));
    EXPECT_THAT(site.files("cache"), IsEmpty()) << document;
  }
}

TEST(AdminFile, AFaultyOneSaysWhereAtTheDefaultSettingsWithNoErrorOfAnEarlierCall) {
  AdminSite site;
  const std::string path = site.path("Faulty.adm");
  const std::pair<std::string, std::string> cases[] = {
      {"<AdminObjects xmlns='WEMAdmin'>\n<PROJECT>", "Fatal error was found ! File: " + path + ". Line: 2. Column: "},
      {adminDocument("\n<Project/>"), "processing element Project location='" + path + " [line:2;column:"},
      {adminDocument("\n  <BUSINESSDOMAIN Oid='1' Name='b'/>"),
       "processing element BUSINESSDOMAIN location='" + path + " [line:2;column:"},
  };
  for (const auto& [document, place] : cases) {
    site.write("Faulty.adm", document);
    const Outcome outcome = site.run([] {
      // The host's own look-up, which failed before it called.
      unsigned descriptor = 0;
      // Leaves a failed QAVFOpen behind in the same run, so that the last check can show that the
      // load does not report it as its own.
      EXPECT_EQ(QAVFOpen("absent", "r", &descriptor), E_FAIL);
      EXPECT_EQ(loadAdminFile("Faulty"), E_FAIL);
    });
    EXPECT_THAT(outcome.errors, HasSubstr(place));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("QAVFOpen"))) << document;
  }
}

TEST(AdminFile, AFailedLoadLeavesNothingOfItAndTheRepairedFileLoads) {
  AdminSite site;
  const std::string sound = adminDocument(kSiteAdministration);
  // The first document ends before the first DOMAIN, with the environment and project already
  // complete and the root still open; the search text begins with the bracket, so it passes over
  // ENVIRONMENT.DOMAIN. The second has the whole administration and then a reference to a Domain
  // that is not declared.
  const std::string broken[] = {
      sound.substr(0, sound.find("<DOMAIN")),
      adminDocument(kSiteAdministration + "<ENVIRONMENT.DOMAIN Oid='X' Domain='Later'/>"),
  };
  for (const std::string& document : broken) {
    site.write("Broken.adm", document);
    site.run([&] {
      EXPECT_EQ(loadAdminFile("Broken"), E_FAIL);
      EXPECT_FALSE(theManager()->IsAdminLoaded());
      // The repair happens inside the run, because the same dictionary must accept the file after
      // its failure. The unnamed stream closes at the end of this statement, so the content is
      // written out before the next load.
      std::ofstream(site.path("Broken.adm")) << sound;
      ASSERT_EQ(loadAdminFile("Broken"), S_OK);
      EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
      EXPECT_THAT(authoringIn("Design"), ElementsAre("Shop"));
      EXPECT_THAT(modelerNames(), ElementsAre("Products", "Notes"));
    });
  }
}

TEST(AdminFile, WhosePackagesFailToLoadLeavesNoAdministrationAndLoadsOnceTheyAreRepaired) {
  AdminSite site;
  site.package("Notes", R"(<Class Name="Note" SuperName="Nowhere"/>)", R"(ModelerType="Top" UseNames="RIDIZOZ")");
  site.run([&] {
    EXPECT_EQ(loadAdminFile("Site"), E_FAIL);
    EXPECT_FALSE(theManager()->IsAdminLoaded());
    EXPECT_FALSE(environmentNamed("Design"));
    std::ofstream(site.path("metadata/Notes.metadata")) << packageText(
        "Notes", R"(<Class Name="Note" SuperName="RIDIzozReference"/>)", R"(ModelerType="Top" UseNames="RIDIZOZ")");
    ASSERT_EQ(loadAdminFile("Site"), S_OK);
    EXPECT_THAT(usableIn("Design"), ElementsAre("Shop", "Products"));
    EXPECT_TRUE(classNamed("Note"));
  });
}

TEST(AdminFile, OdditiesAreReportedAndReadingGoesOn) {
  AdminSite site;
  site.set("NYXDIC_EnableTraces");
  // The added elements are not nested: the ENVIRONMENT is already closed when its
  // ENVIRONMENT.DOMAIN follows, and that one is closed before the AUTHORING entry. They still
  // belong together, as the authoring list of Blind shows, so order matters here and not nesting.
  site.write("Odd.adm", adminDocument(kSiteAdministration + R"(
    <SERVER Any="thing"/><BUSINESSDOMAIN Oid="B1" Name="Storeless" Colour="red"/>
    <BUSINESSDOMAIN Oid="B2" Name="B" MetaDataName="Other"/><DATARDB Oid="R2" Name="R" BusinessDomain="B2"/>
    <ENVIRONMENT Name="Blind"/><ENVIRONMENT.DOMAIN Domain="DN"/><ENVIRONMENT.DOMAIN.AUTHORING DataDomain="RN"/>)"));
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadAdminFile("Odd", /*withPackages=*/false), S_OK);
    EXPECT_THAT(authoringIn("Blind"), ElementsAre("Notes"));
    EXPECT_THAT(usableIn("Blind"), ElementsAre("E_FAIL"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Encountered unexpected parameter Colour=red"));
  EXPECT_THAT(outcome.errors, HasSubstr("_DataRdb is NULL ! Failed to process BUSINESSDOMAIN Storeless [B1]"));
  EXPECT_THAT(outcome.errors, HasSubstr("_DataRdbName[Other] != _DataRdb->getName()[R]"));
  EXPECT_THAT(outcome.errors, HasSubstr("--- INFO --- 'CacheId' is missing"));
  EXPECT_THAT(outcome.errors, Not(HasSubstr("Any")));
}

TEST(AdminFile, TheSchemaIsOnlySoughtInTheGivenDirectories) {
  AdminSite site;
  site.write("Broken.xsd", "<broken");
  site.write("admin/Broken.xsd", "<broken");
  site.write("admin/Inside.adm", "<AdminObjects xmlns='Broken'/>");
  // From admin this path leads to the broken schema one level up. The S_OK below shows that it was
  // not used, since the same broken text makes Inside fail.
  site.write("admin/Outside.adm", "<AdminObjects xmlns='../Broken.xsd'/>");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(theManager()->LoadAdminFromDir("Inside", "admin", false, true), E_FAIL);
    EXPECT_EQ(theManager()->LoadAdminFromDir("Outside", "admin", false, true), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not preload schema Broken from "));
}

TEST(AdminFile, IsSavedWithItsReferencesOnlyAndAFailedSaveSaysSo) {
  AdminSite site;
  // The input is flat and has references ahead of their targets. Saving regroups it and drops
  // LOCALSITE, AliasName, Visible and MetaDataName; AUTHORING is written before USABLE although it
  // is read after it.
  site.write("Small.adm", adminDocument(R"(
    <LOCALSITE Oid="L"/><ENVIRONMENT Oid="E" Name="R&amp;D &quot;&lt;1>&#9;2&#10;"/><ENVIRONMENT.DOMAIN Oid="ED" Domain="D"/>
    <ENVIRONMENT.DOMAIN.USABLE DataDomain="R"/><ENVIRONMENT.DOMAIN.AUTHORING DataDomain="R"/><ENVIRONMENT Oid="F"/>
    <DOMAIN Oid="D" Name="d" RootBusinessDomain="B" Visible="Y"/><BUSINESSDOMAIN Oid="B" Name="n" MetaDataName="n"/>
    <PROJECT Oid="P" Name="p"/><DATARDB Name="n" Oid="R" BusinessDomain="B" AliasName="a"/>)"));
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadAdminFile("Small", /*withPackages=*/false), S_OK);
    EXPECT_EQ(theManager()->SaveAdminAsXMLFile("Saved.adm"), S_OK);
    EXPECT_EQ(theManager()->SaveAdminAsXMLFile("absent/Saved.adm"), E_FAIL);
    // On Linux /dev/full can be opened but refuses the data as if the device were full, which
    // separates a write failure from the create failure before it.
    EXPECT_EQ(theManager()->SaveAdminAsXMLFile("/dev/full"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not create file absent/Saved.adm"));
  EXPECT_THAT(outcome.errors, HasSubstr("Could not write file /dev/full"));
  // The tab and the line break in the name must be saved as character references: an XML parser
  // turns such raw characters in an attribute value into spaces on the next read.
  EXPECT_EQ(site.read("Saved.adm"), R"(<?xml version="1.0" encoding="UTF-8"?>
<AdminObjects xmlns="WEMAdmin">
<PROJECT Oid="P" Name="p">
  <DATARDB Oid="R" Name="n" BusinessDomain="B"/>
</PROJECT>
<DOMAIN Oid="D" Name="d" RootBusinessDomain="B">
  <BUSINESSDOMAIN Oid="B" Name="n"/>
</DOMAIN>
<ENVIRONMENT Oid="E" Name="R&amp;D &quot;&lt;1&gt;&#9;2&#10;">
  <ENVIRONMENT.DOMAIN Oid="ED" Name="" Domain="D">
    <ENVIRONMENT.DOMAIN.AUTHORING DataDomain="R"/>
    <ENVIRONMENT.DOMAIN.USABLE DataDomain="R"/>
  </ENVIRONMENT.DOMAIN>
</ENVIRONMENT>
<ENVIRONMENT Oid="F" Name="">
</ENVIRONMENT>
</AdminObjects>
)");
}

TEST(AdminFile, DumpsAreNumberedAndStayInTheOutputDirectory) {
  AdminSite site;
  site.set("NYXDIC_DumpAdminAfterParsing");
  site.set("PWX_RQT_OUT", site.path("out"));
  site.run([] {
    ASSERT_EQ(loadAdminFile(), S_OK);
    // The call fails and still leaves a dump, numbered 2 after the one of the load. The slash of
    // the package name becomes an underscore, so the file stays in out instead of landing one
    // directory higher.
    EXPECT_EQ(environmentNamed("Design")->AddCustoPackage("../x", 0), E_FAIL);
    EXPECT_EQ(theDictionary().dumpAdminAsXMLFile(), S_OK);
  });
  EXPECT_THAT(site.files("out"),
              ElementsAre("out/CurrentAdmin.adm", "out/WEMAdmin_1_NyxDicAdminXMLSAX2Handler_EndDocument.adm",
                          "out/WEMAdmin_2_NyxDicAdminEnvironment_AddCustoPackage_.._x.adm"));
  EXPECT_THAT(site.read("out/CurrentAdmin.adm"), testing::StartsWith("\n<PROJECT "));
}
