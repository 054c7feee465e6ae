// Every file of an installation is found along `QAVDictionaryPath` by one rule, however its entries are written.

#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/settings/NyxDicEnvVarMgr.h"
#include "QAVPLMDictionary/NYXDicError/AllConstraintsRec.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFilePath.h"
#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"
#include "tests/dictionary/environments/FactorySite.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;

namespace {

/// "{A}" and "{D}" stand for two directories of the installation: A holds nothing, D everything.
std::string inSite(const Installation& site, std::string text) {
  for (const char* directory : {"A", "D"}) {
    const std::string mark = "{" + std::string(directory) + "}";
    // The 3 is the length of a mark such as '{A}' and holds for directory names of one letter
    // only. The search starts from the beginning after each replacement, so the path put in must
    // not contain the mark itself, or the loop would not end.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark)) text.replace(at, 3, site.path(directory));
  }
  return text;
}

// One run per way of writing the path, and in each run all the kinds of look-up: settings,
// packages, procedures, labels, semantics, constraints and environments. The files to be found are
// all in D, so a path that loses its entry for D fails at once.
TEST(DictionaryPath, EveryLookUpSkipsEmptyEntriesTrimsBlanksAndTakesBothSeparators) {
  Installation site;
  // Makes A a real directory in which there is nothing to find, and to which a package can still
  // be saved.
  site.write("A/.keep", "");
  // 77 is read back in the run, which shows that the settings came from this file.
  site.write("D/QAVPLMDictionarySettings.txt", "AbendInfoSize=77\n");
  site.write("D/ListDictionaryResources.txt", "Resources\n");
  site.write("D/metadata/Resources.metadata", packageText("Resources"));
  site.write("D/metadata/P.metadata", packageText("P", R"(<Class Name="Part"/>)", R"(UseProcedures="Q")"));
  site.write("D/metadata/procedures/Q.proc", "<ProcedurePackage Name='Q'><Procedure Name='Quick'/></ProcedurePackage>");
  site.write("D/P.QAVNls", R"(P.Part="Piece";)");
  site.write("D/PLMRelationshipSemantics.xml",
             "<Definitions><Semantics Name='Owning' PropagOnDelete='Outward' Visibility='No' Orientation='Out' "
             "SynchroSensitivity='Last'/></Definitions>");
  site.write("D/PLMDictionaryDeclarationConstraints.xml",
             "<Rules><ConstraintSet name='relations' applyOn='SemanticRelation'/></Rules>");
  site.write("D/Design.environment", "<environment name='Design'><usablePLMPackage list='P'/></environment>");
  site.write("D/kernelPackages.xml", "<kernel/>");
  site.write("D/specializationPackages.xml", "<specialization/>");
  site.write("D/deploymentPackage.xml", "<deployment/>");
  site.set("NYXDIC_DontLoadAllProcedures");

  const struct {
    const char* path;
    // The expected view has '/metadata' after each entry and ';' between them, whichever separator
    // was used. '{A}:{D}' thus becomes '{A}/metadata;{D}/metadata'.
    const char* runTimeView;
    // Where a package saved without a directory must land: the first entry that is not empty. For
    // ';{D}' that is D.
    const char* firstDirectory;
  } cases[] = {
      {"{A};;{D}", "{A}/metadata;{D}/metadata", "A"},
      {";{D}", "{D}/metadata", "D"},
      {"{D};", "{D}/metadata", "D"},
      {" {D} ", "{D}/metadata", "D"},
      {"{A}:{D}", "{A}/metadata;{D}/metadata", "A"},
  };
  for (const auto& [path, runTimeView, firstDirectory] : cases) {
    SCOPED_TRACE(path);
    site.set("QAVDictionaryPath", inSite(site, path));
    const std::string metadata = site.path("D/metadata");
    // A copy, as clang before 16 does not let a lambda capture a structured binding.
    const Outcome outcome = site.run([&, runTimeView = runTimeView] {
      // What follows asks for things of P, so the run stops here if P is not loaded.
      ASSERT_EQ(loadPackages("P"), S_OK);
      EXPECT_THAT(loadedPackages(), ElementsAre("P"));
      EXPECT_EQ(theDictionary().getRunTimeViewDirectories(), inSite(site, runTimeView));
      // The variable names D, not D/metadata, and the file must be found in the subdirectory all
      // the same.
      EXPECT_EQ(NyxDicFilePath(EnvironmentVariable("QAVDictionaryPath")).completePath("P.metadata", 0),
                metadata + "/P.metadata");

      EXPECT_EQ(NyxDicEnvVarMgr::getInstance().abendInfoSize(), 77);
      QAVUnicodeString label;
      EXPECT_EQ(classNamed("Part")->GetNLSValue(label), S_OK);
      EXPECT_EQ(label, "Piece");
      WEMIDicProcedure* procedure = nullptr;
      EXPECT_EQ(theManager()->GetProcedure("Quick", &procedure), S_OK);
      // GetProcedure hands out a raw pointer, so the test gives the reference back itself. The
      // pointer starts as null and is tested first, in case nothing was found.
      if (procedure) procedure->Release();
      QAVPLMRelationshipSemantics semantics;
      EXPECT_EQ(QAVPLMRelationshipSemantics::GetSemanticsByName("Owning", semantics), S_OK);
      // The report goes to a relative path and is read back through the site after the run, where
      // the name of the constraint set must appear in it.
      EXPECT_EQ(AllConstraintsRec::getInstance()->writeHTMLReport("out/rules.html"), S_OK);

      const QAVString name = "P";
      // With null for the directory, the package goes to the first directory of the path. The file
      // is looked for after the run.
      EXPECT_EQ(theManager()->SavePackageToDir(nullptr, &name, WEMDicPERSISTENT_XML), S_OK);

      // The factory finds the environments and the package lists along the same directories.
      ASSERT_EQ(loadThroughFactory(), S_OK);
      EXPECT_THAT(environmentNames(), ElementsAre("Design"));
      EXPECT_THAT(usableIn("Design"), testing::Contains("P"));
    });
    // An empty or blank entry must not lead to an error line either.
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(site.read("out/rules.html"), testing::HasSubstr("relations"));
    EXPECT_TRUE(site.exists(std::string(firstDirectory) + "/P.metadata"));
    // Three rows in succession save to D. Without the removal, a later row would find the file of
    // an earlier one and pass without having saved anything.
    site.remove(std::string(firstDirectory) + "/P.metadata");
  }
}

}  // namespace
