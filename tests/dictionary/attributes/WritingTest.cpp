/*
 * Writes attributes out as cache text and checks that reading this text again gives the same
 * attributes, and that an unusable enumeration range is refused without side effects. The round
 * trips take two blocks in order: the first overwrites the metadata files by the cache texts of
 * the loaded packages, the second looks at what was read from them. The blocks hand over through
 * the files alone, so whatever the second one finds has passed through the text.
 */
#include <array>
#include <fstream>

#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

class AttributeWriting : public AttributeFixture {
 protected:
  /// Replaces the file of each package by its cache text, as if the next process started from a cache.
  static void replaceByCacheTexts(const Texts& packages) {
    // The packages must be loaded by now. The stream is opened, and the old file emptied, before
    // cacheTextOf runs, as the left operand of << is evaluated first; the text can come from
    // memory only. The temporary stream closes at the end of the statement, so the file is
    // complete when the next one starts.
    for (const std::string& name : packages) {
      std::ofstream("metadata/" + name + ".metadata") << cacheTextOf(packageNamed(name.c_str()));
    }
  }
};

TEST_F(AttributeWriting, TheDetailedListingAddsTheUsualValues) {
  writeClass("<Simple Name='a' Type='String' MaxLength='40' Protection='User'/>");
  withP([] {
    EXPECT_EQ(cacheTextOf(simple("a")), "<Simple Name=\"a\" Type=\"String\" MaxLength=\"40\" Protection=\"User\"/>\n");
    EXPECT_EQ(listingOf(attribute("a"), true),
              "Name=a Type=String MaxLength=40 ExtendedEnterprise=No MultiValuated=No Protection=User OBRExposition=L0 "
              "ResetOnCloning=No ResetOnNewVersion=No KeepFormat=No HasDefault=Yes");
  });
}

TEST_F(AttributeWriting, AnEnumerationTravelsAsARange) {
  site.package("Paints", kColour);
  writeClass(R"(<Simple Name='a' TargetName='Colour' DefaultValueName='Green'/>
                <Simple Name='byText' TargetName='Colour' DefaultValue='2Tone' Note='kept'/>)",
             "UseNames='Paints'");
  // The names and the Equal values run in parallel: Red is 1, Green 2 and 2Tone 7. The default
  // 'Green' is therefore written as 2, and the type as Integer, so that the enumeration lives on
  // in the two properties alone.
  const std::string cacheText =
      "<Simple Name=\"a\" Type=\"Integer\" DefaultValue=\"2\">\n"
      "<Property Name=\"RangeAsEnumName\" Value=\"Paints.Colour\"/>\n"
      "<Property Name=\"RangeAsEnumAuthorizedValues\" Value=\"Red;Green;2Tone\"/>\n"
      "<Range>\n<Equal>1</Equal>\n<Equal>2</Equal>\n<Equal>7</Equal>\n</Range>\n</Simple>\n";
  withP([&] {
    EXPECT_EQ(cacheTextOf(simple("a")), cacheText);
    replaceByCacheTexts({"P", "Paints"});
  });
  withP([&] {
    int index = 0;
    EXPECT_EQ(defaultOf(simple("a"), &index), "Green");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(defaultOf(simple("byText")), "2Tone");
    EXPECT_EQ(attribute("byText").getPropertyValue("Note"), "kept");
    EXPECT_THAT(authorizedValuesOf(simple("a")), ElementsAre("Red", "Green", "2Tone"));

    // Comparing pointers shows that both attributes reach the one Colour of Paints, and not an
    // enumeration rebuilt for each.
    EXPECT_EQ(attribute("a").getTarget(), theDictionary().findPackage("Paints")->getElement("Colour"));
    EXPECT_EQ(attribute("a").getTarget(), attribute("byText").getTarget());
    WEMIDicRange* range = nullptr;
    // The Equal values went into the enumeration, so the attribute has no range of its own to
    // give; still it writes the same text as before, and a further round trip loses nothing.
    EXPECT_EQ(simple("a")->GetRange(&range), E_FAIL);
    EXPECT_EQ(attribute("a").checkBuildTime(), S_OK);
    EXPECT_EQ(cacheTextOf(simple("a")), cacheText);
  });
}

TEST_F(AttributeWriting, AnEnumerationWithoutEnumeratorsReadsBack) {
  site.package("P", "<Enum Name='Colour'/><Class Name='C'><Simple Name='a' TargetName='Colour'/></Class>");
  withP([] { replaceByCacheTexts({"P"}); });
  withP([] { EXPECT_EQ(simple("a")->GetPrimitiveType(), WEMDicPRIMITIVE_ENUMERATION); });
}

TEST_F(AttributeWriting, TheMappingPackageRefersToEnumerationsByName) {
  site.package("WSPMAPPING",
               kColour + "<Class Name='C'><Simple Name='a' TargetName='Colour' DefaultValueName='Green'/></Class>");
  site.run([] {
    ASSERT_EQ(loadPackages("WSPMAPPING"), S_OK);
    // Unlike in a package such as P, where the same attribute becomes an Integer with a range, the
    // type, target and default name stay as they are.
    EXPECT_EQ(cacheTextOf(simple("a")),
              "<Simple Name=\"a\" Type=\"Enumeration\" TargetName=\"Colour\" DefaultValueName=\"Green\"/>\n");
  });
}

TEST_F(AttributeWriting, AnInconsistentRangeLeavesTheOtherPackageAlone) {
  site.package("Paints", "<Class Name='Brush'/>");
  // Each row gives the range name, the enumerator names and the expected error, against the fixed
  // values 1 and 2. Three names do not match two values, a repeated name fails at the second
  // enumerator, and Brush is taken by a class. 'Colour' names no package, and what is reported
  // there is the default 3, which is neither 1 nor 2.
  const std::array<std::string, 3> cases[] = {
      {"Paints.Colour", "Red;Green;Blue", "getAuthorizedValues() returned an inconsistent result for '"},
      {"Paints.Colour", "Red;Red", "Failed to create Enumerator [2/2] 'Red'"},
      {"Paints.Colour", "", "Property 'RangeAsEnumAuthorizedValues' is invalid"},
      {"Paints.Brush", "Red;Green", "Failed to create Enum 'Brush'"},
      {"Inks.Colour", "Red;Green", "Failed to recover Package 'Inks'"},
      {"Colour", "Red;Green", "could not set default value '3'"},
  };
  for (const auto& [name, enumerators, message] : cases) {
    writeClass("<Simple Name='a' Type='Integer' DefaultValue='3'><Property Name='RangeAsEnumName' Value='" + name +
               "'/><Property Name='RangeAsEnumAuthorizedValues' Value='" + enumerators +
               "'/><Range><Equal>1</Equal><Equal>2</Equal></Range></Simple>");
    const Outcome outcome = site.run([] {
      ASSERT_EQ(loadPackages("Paints"), S_OK);
      EXPECT_EQ(loadPackages("P"), E_FAIL);
      // Paints was loaded before P failed, so an enumeration begun on P's behalf would show up
      // here.
      EXPECT_EQ(theDictionary().findPackage("Paints")->getElement("Colour"), nullptr);
    });
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
}

TEST_F(AttributeWriting, MarkupInValuesAndGlobalAttributesReadBack) {
  for (const std::string unsafe : {"No", "Yes"}) {
    // The single quotes around the value let the double quotes stand unescaped. With too little
    // escaping on writing the file would not parse; with too much, g would come back with a
    // literal '&lt;'.
    site.package("P", "<Property Name='IsXMLUnsafe' Value='" + unsafe + R"('/>
        <GlobalSimple Name='g' Type='String' DefaultValue='a&lt;b&amp;"c"' ResetValue='&lt;&amp;'/>)");
    withP([] { replaceByCacheTexts({"P"}); });
    withP([] {
      WEMIDicSimple_var g;
      ASSERT_EQ(theDictionary().GetGlobalSimple("g", g, false), S_OK);
      EXPECT_EQ(defaultOf(g), "a<b&\"c\"");
      QAVUnicodeString reset;
      g->GetResetValue(reset);
      EXPECT_EQ(reset, "<&");
    });
  }
}

}  // namespace attribute_tests
