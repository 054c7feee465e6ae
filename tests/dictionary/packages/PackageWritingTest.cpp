/*
 * Compares the two texts a package can be written as, the exported XML file and the cache, and
 * checks that a cache reads back unchanged. Further tests cover the attributes that depend on the
 * modeler type, and writing the opening and closing halves of a file separately. Packages are
 * loaded or created inside a site's run, and files are compared there or after it.
 */
#include <fstream>

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "platform/system/QAVFile.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr char kWrittenDeclarations[] = R"(
  <Comment>Sold</Comment>
  <GlobalSimple Name="Mass" Type="Double"/>
  <Enum Name="Colour"/>
  <Class Name="Part"/>)";

// Rule is not an attribute the package knows, so it is written back as a Property child, with its
// value escaped again.
constexpr char kWrittenAttributes[] =
    R"(ModelerType="Top" CustomerExposition="None" BelongsToModeler="Resources" Rule="a&lt;b")";

TEST(PackageWriting, AFileAndACacheHoldDifferentChildren) {
  Site site;
  site.package("Shop", kWrittenDeclarations, kWrittenAttributes);
  site.run([] {
    ASSERT_EQ(loadWithComments("Shop"), S_OK);
    const std::string file = xmlTextOf(packageNamed("Shop"));
    // The heading carries the time of writing, so it is matched by pattern and the rest by exact
    // text.
    EXPECT_THAT(file,
                testing::ContainsRegex("^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<!-- NYXORA DICTIONARY  -->\n"
                                       "<!-- File generated on [0-9]{4}-..-.. at ..\\...\\... -->\n<Package "));
    EXPECT_THAT(file, EndsWith(R"(
<Package xmlns="PLMDictionaryTop" Name="Shop" ModelerType="Top" BelongsToModeler="Resources" )"
                               R"(ModelerName="Shop" CustomerExposition="None">
  <Comment>Sold</Comment>
  <Property Name="Rule" Value="a&lt;b"/>
  <Enum Name="Colour"/>
  )" + xmlTextOf(classNamed("Part")).substr(1) +
                               "</Package>\n"));

    // The cache drops the comment and the enum, and holds the global Mass, which the file lacks.
    // It also puts xmlns last instead of first.
    EXPECT_EQ(cacheTextOf(packageNamed("Shop")),
              R"(<Package Name="Shop" ModelerType="Top" BelongsToModeler="Resources" ModelerName="Shop" )"
              "CustomerExposition=\"None\" xmlns=\"PLMDictionaryTop\" >\n<Property Name=\"Rule\" Value=\"a&lt;b\"/>\n" +
                  cacheTextOf(classNamed("Part")) + cacheTextOf(elementNamed("Shop", "Mass")) + "</Package>\n");
  });
}

TEST(PackageWriting, ACacheReadsBackToTheSameText) {
  Site().run([] {
    ASSERT_EQ(loadText("Shop", kWrittenDeclarations, kWrittenAttributes), S_OK);
    const std::string cache = cacheTextOf(packageNamed("Shop"));
    // The package has to go first, so that the text compared at the end comes from the one read
    // back.
    ASSERT_EQ(removePackage("Shop"), S_OK);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream("metadata/Shop.metadata") << cache;
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    EXPECT_EQ(cacheTextOf(packageNamed("Shop")), cache);
  });
}

TEST(PackageWriting, TheModelerTypeDecidesWhichAttributesAreWritten) {
  Site site;
  site.set("NYXDIC_REMEMBER_ModelerName");
  site.run([] {
    // The same modeler name and exposition are set for each case: Core writes both, Custo neither,
    // and Specialization only the exposition. The namespace follows the type, as none is set.
    const std::pair<QAVUnicodeString, const char*> cases[] = {
        {"Core", R"("Core" ModelerName="M" CustomerExposition="Programmer" xmlns="VEVUrizozivadEzev" >)"},
        {"Custo", R"("Custo" xmlns="PLMDictionaryCusto" >)"},
        {"Specialization", R"("Specialization" CustomerExposition="Programmer" xmlns="RODIvoviriradOzuvoru" >)"},
    };
    const WEMIDicPackage_var shop = createPackage("Shop");
    const QAVUnicodeString modeler = "M";
    shop->SetModelerName(&modeler);
    shop->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMER);
    for (const auto& [modelerType, written] : cases) {
      shop->SetModelerType(&modelerType);
      EXPECT_THAT(cacheTextOf(shop), HasSubstr(written));
    }
  });
}

TEST(PackageWriting, TheTwoHalvesMakeAFileAndALabelLineAndReportAFailedWrite) {
  Site site;
  site.set("NYXDIC_BuildNlsResourceFileWithTag");
  site.run([] {
    const NyxDicPackage* shop = implementationOf<NyxDicPackage>(createPackage("My-Shop"));
    unsigned file = 0, labels = 0, readOnly = 0;
    ASSERT_EQ(QAVFOpen("ListDictionaryResources.txt", "r", &readOnly), S_OK);
    // The unit is open for reading only, so the write fails and the result has to say so.
    EXPECT_TRUE(FAILED(shop->BuildXMLFile(readOnly, 0)));

    ASSERT_EQ(QAVFOpen("shop.xml", "w", &file), S_OK);
    ASSERT_EQ(QAVFOpen("shop.labels", "w", &labels), S_OK);
    // The label line reaches this unit although the calls below are given only the XML file, so
    // the object has to be alive while they run.
    const NyxDicLabelFile labelFile(labels);
    EXPECT_EQ(shop->BuildXMLFileOpenTag(file, 0), S_OK);
    EXPECT_EQ(shop->BuildXMLFileCloseTag(file, 0), S_OK);
    for (const unsigned opened : {file, labels, readOnly}) QAVFClose(opened);
  });
  // Without a modeler type or a namespace, xmlns is written as UNKNOWN. In the label line the key
  // turns the dash of My-Shop into an underscore, while the value keeps it.
  EXPECT_THAT(site.read("shop.xml"), EndsWith("-->\n<Package xmlns=\"UNKNOWN\" Name=\"My-Shop\"></Package>\n"));
  EXPECT_EQ(site.read("shop.labels"), "<Package>           My_Shop=\"My-Shop\";\n");
}

}  // namespace
