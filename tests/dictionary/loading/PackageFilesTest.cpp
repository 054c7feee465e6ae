// Listing, finding and writing package files.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Site.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Two directories are listed together. A name found in both comes out once, the names are sorted,
// and the level mark _V6R1 is dropped from a file of the first directory but kept on one of the
// last.
TEST(PackageFiles, AreListedOnceInOrderWithoutTheLevelMarkOfTheFirstDirectories) {
  Site site;
  // Of these files, B and Marked_V6R1 are expected back. The bare .metadata, the doubled extension
  // and the .proc file are there to be left out.
  for (const char* file : {"B.metadata", "Marked_V6R1.metadata", ".metadata", "X.metadata.metadata", "P.proc"}) {
    site.write(std::string("metadata/") + file, "");
  }
  for (const char* file : {"A.metadata", "B.metadata", "Late_V6R1.metadata"}) {
    site.write(std::string("second/metadata/") + file, "");
  }
  site.set("QAVDictionaryPath", site.path() + ";" + site.path("second"));
  site.run([] {
    QAVListValQAVUnicodeString names;
    // An empty text, a star and a list that includes metadata must give the same five names.
    // Resources.metadata is one of them although this test does not write it.
    for (const char* extensions : {"", "*", "proc metadata"}) {
      EXPECT_EQ(theManager()->GetAvailablePackageNames(extensions, names), S_OK);
      EXPECT_THAT(names, ElementsAre("A.metadata", "B.metadata", "Late_V6R1.metadata", "Marked.metadata",
                                     "Resources.metadata"));
    }
    // The list still holds five names from the loop, so this also shows that the call empties it.
    // P.proc exists, yet asking for proc alone finds nothing and still succeeds.
    EXPECT_EQ(theManager()->GetAvailablePackageNames("proc", names), S_OK);
    EXPECT_THAT(names, IsEmpty());

    // With one configured directory gone the answer becomes S_FALSE, but what the other one holds
    // is still listed: B, Marked and Resources make the three names.
    std::filesystem::remove_all("second");
    EXPECT_EQ(theManager()->GetAvailablePackageNames("", names), S_FALSE);
    EXPECT_EQ(names.Size(), 3);
  });
}

// The same file name lies in three places, so the returned path alone tells which place won the
// search.
TEST(PackageFiles, AreFoundInTheGivenDirectoriesFirstThenByLevel) {
  Site site;
  for (const char* directory : {"metadata", "metadata/V1R1", "own"})
    site.write(directory + std::string("/A.metadata"), "");
  site.run([&] {
    QAVUnicodeString path;
    EXPECT_EQ(theManager()->GetMetadataFilePath("A", "", "", path), S_OK);
    EXPECT_EQ(path.str(), site.path("metadata/A.metadata"));
    // A level selects the subdirectory of that name, here V1R1, ahead of the file directly under
    // metadata.
    EXPECT_EQ(theManager()->GetMetadataFilePath("A", "metadata", "V1R1", path), S_OK);
    EXPECT_EQ(path.str(), site.path("metadata/V1R1/A.metadata"));
    // Directories passed by the caller are tried in order. The first does not exist and is passed
    // over, and the path comes back relative, just as the directory was given.
    EXPECT_EQ(theDictionary().GetMetadataFilePath("A", "", "", "nowhere;own", path), S_OK);
    EXPECT_EQ(path, "own/A.metadata");
    // A failed search must clear the path, which still holds the result of the call before.
    EXPECT_EQ(theManager()->GetMetadataFilePath("A", "proc", "", path), E_FAIL);
    EXPECT_EQ(path, "");
  });
}

TEST(PackageFiles, AnExportedPackageLoadsBack) {
  Site site;
  // The default value contains an escaped character. The export has to escape it again, or the
  // written XML could not be read back as a<b.
  site.package("Base", R"(<Class Name="Part"><Simple Name="Note" Type="String" DefaultValue="a&lt;b"/></Class>)");
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
  site.write("export/.keep", "");
  site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    QAVUnicodeString path;
    // The package name is accepted with its extension here; other tests pass it without.
    EXPECT_EQ(theManager()->BuildXMLFile("Base.metadata", "export", path), S_OK);
    EXPECT_EQ(path, "export/Base.metadata");
    const QAVString directory = "export";
    const QAVString shop = "Shop";
    EXPECT_EQ(theManager()->SavePackageToDir(&directory, &shop, WEMDicPERSISTENT_XML), S_OK);
  });
  EXPECT_THAT(site.read("export/Base.metadata"),
              ContainsRegex("^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<!-- NYXORA DICTIONARY  -->\n"
                            "<!-- File generated on [0-9-]{10} at [0-9.]{8} -->\n<Package "));

  // With the source files gone, the load below can be satisfied from the export directory alone.
  site.remove("metadata/Base.metadata");
  site.remove("metadata/Shop.metadata");
  site.run([] {
    ASSERT_EQ(theManager()->LoadPackageFromDirectory("Shop", "export"), S_OK);
    // Note is declared by Part in Base but asked for through Screw. Finding it shows that loading
    // Shop also brought in the exported Base and linked the two classes again.
    const WEMIDicSimple_var note = simpleNamed("Screw", "Note");
    ASSERT_TRUE(note);
    QAVUnicodeString value;
    int index = 0;
    note->GetDefaultValue(value, &index);
    EXPECT_EQ(value, "a<b");
  });
}

TEST(PackageFiles, AnExportOfAnotherLevelIsMarkedWithItAndMayBringALabelFile) {
  Site site;
  site.package("A", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class><Enum Name="Colour"/>)");
  site.write("A.QAVNls", R"(A.Part="Piece";)");
  // This switch makes an export write a label file next to the package file.
  site.set("NYXDIC_BuildNlsResourceFile");
  site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    const QAVUnicodeString level = "V1R1";
    // The level is set after loading, so the suffix _V1R1 on both exported files comes from the
    // package in memory and not from the name of its source file.
    theDictionary().findPackage("A")->SetVersionReleaseLevel(&level);
    QAVUnicodeString path;
    EXPECT_EQ(theManager()->BuildXMLFile("A", "out", path), S_OK);
  });
  EXPECT_THAT(site.files("out"), IsSupersetOf({"out/A_V1R1.QAVNls", "out/A_V1R1.metadata"}));
  // Piece comes from the label file written above. The package, Mass and Colour have no label
  // there, so their own names are used. The indentation follows the nesting.
  EXPECT_EQ(site.read("out/A_V1R1.QAVNls"), R"(A="A";
  A.Part="Piece";
    A.Part.Mass="Mass";
  A.Colour="Colour";
)");
}

TEST(PackageFiles, AnExportThatCannotBeWrittenFails) {
  Site site;
  site.package("A");
  site.write("export/inner/.keep", "");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    QAVUnicodeString path;
    // No package of this name is loaded, so there is nothing to export. The next call has a
    // package but no directory to put it in.
    EXPECT_EQ(theManager()->BuildXMLFile("Absent", "export", path), E_FAIL);
    EXPECT_EQ(theManager()->BuildXMLFile("A", "nowhere", path), E_FAIL);

    const QAVString directory = "export/inner";
    const QAVString name = "A";
    EXPECT_EQ(theManager()->SavePackageToDir(&directory, &name, WEMDicPERSISTENT_EXPRESS), E_FAIL);
    EXPECT_EQ(theManager()->SavePackageToDir(&directory, nullptr, WEMDicPERSISTENT_XML), E_FAIL);

    // Put after export/inner, this name leads through up and two steps back to export/Escaped,
    // outside the directory that was asked for.
    const QAVString escaping = "up/../../Escaped";
    // The directory up has to exist, otherwise the path would not resolve and the export would
    // fail for that reason instead of for leaving its directory.
    std::filesystem::create_directory("export/inner/up");
    NyxDicPackage* package = nullptr;
    ASSERT_EQ(theDictionary().createPackage(&escaping, nullptr, package), S_OK);
    EXPECT_EQ(theManager()->BuildXMLFile("up/../../Escaped.metadata", "export/inner", path), E_FAIL);
  });
  // Neither the refused formats and names nor the escaping package may leave a file behind, even
  // one level above the target directory.
  EXPECT_THAT(site.files("export"), ElementsAre("export/inner/.keep"));
  EXPECT_THAT(outcome.errors, HasSubstr("Could not create file nowhere/A.metadata"));

  // The label file that is asked for is part of the export.
  site.set("NYXDIC_BuildNlsResourceFile");
  const Outcome labels = site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    // A directory that already has the label file's name keeps that file from being created, while
    // the package file beside it can still be written.
    std::filesystem::create_directories("taken/A.QAVNls");
    QAVUnicodeString path;
    EXPECT_EQ(theManager()->BuildXMLFile("A", "taken", path), E_FAIL);
  });
  EXPECT_THAT(labels.errors, HasSubstr("Could not create file taken/A.QAVNls"));
  // What could be written is.
  EXPECT_TRUE(site.exists("taken/A.metadata"));
}

/// The disk is full by the time a second export of a package, with its label file, is written.
TEST(PackageFiles, AnExportThatFailsLeavesTheEarlierOneAsItWas) {
  Site site;
  const auto packageWith = [](const std::string& attributeName) {
    std::string attributes;
    // Sixty attributes make both files long enough. A label line such as A.Part.Weight0="Weight0";
    // has 25 characters, so sixty of them need at least 1500 bytes against a limit of 1000.
    for (int number = 0; number < 60; ++number) {
      attributes += "<Simple Name=\"" + attributeName + std::to_string(number) + "\" Type=\"Double\"/>";
    }
    return "<Class Name=\"Part\">" + attributes + "</Class>";
  };
  site.package("A", packageWith("Mass"));
  site.set("NYXDIC_BuildNlsResourceFile");
  // Both files are larger than the limit, the error lines are not.
  const auto exportA = [](rlim_t fileSizeLimit, HRESULT expected) {
    return [=] {
      ASSERT_EQ(loadPackages("A"), S_OK);
      // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once it
      // is ignored, the write returns an error that the export can report.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{fileSizeLimit, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &size);
      QAVUnicodeString path;
      EXPECT_EQ(theManager()->BuildXMLFile("A", "export", path), expected);
      // The path names the intended file even when writing it fails.
      EXPECT_EQ(path, "export/A.metadata");
    };
  };
  site.write("export/.keep", "");
  site.run(exportA(RLIM_INFINITY, S_OK));
  const std::string earlier = site.read("export/A.metadata");
  const std::string earlierLabels = site.read("export/A.QAVNls");
  // Number 59 is the last attribute, so finding it shows that the earlier export is complete to
  // its end.
  EXPECT_THAT(earlier, HasSubstr("Mass59"));
  EXPECT_THAT(earlierLabels, HasSubstr("Mass59"));

  // The new attribute name makes the two exports differ, so a partly replaced file would show up
  // in the comparisons below.
  site.package("A", packageWith("Weight"));
  const Outcome full = site.run(exportA(1'000, E_FAIL));
  EXPECT_THAT(full.errors, HasSubstr("Could not write file export/A.metadata"));
  EXPECT_THAT(full.errors, HasSubstr("Could not write file export/A.QAVNls"));
  EXPECT_EQ(site.read("export/A.metadata"), earlier);
  EXPECT_EQ(site.read("export/A.QAVNls"), earlierLabels);
  // The exact list also rules out a leftover temporary file from the failed export.
  EXPECT_THAT(site.files("export"), ElementsAre("export/.keep", "export/A.QAVNls", "export/A.metadata"));

  // The file that takes the earlier one's place keeps who may read it.
  namespace fs = std::filesystem;
  // Access is cut down to the owner before exporting again. A newly created file would normally
  // get wider permissions, so they have to be carried over from the file it replaces.
  fs::permissions(site.path("export/A.metadata"), fs::perms::owner_read | fs::perms::owner_write);
  site.run(exportA(RLIM_INFINITY, S_OK));
  EXPECT_THAT(site.read("export/A.metadata"), HasSubstr("Weight59"));
  EXPECT_EQ(fs::status(site.path("export/A.metadata")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  site.remove("metadata/A.metadata");
  site.run([] {
    ASSERT_EQ(theManager()->LoadPackageFromDirectory("A", "export"), S_OK);
    EXPECT_TRUE(simpleNamed("Part", "Weight59"));
  });
}
