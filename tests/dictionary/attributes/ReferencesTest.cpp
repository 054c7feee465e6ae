/*
 * Checks how attributes refer to enumerations, enumerators and global attributes, by name or by
 * uuid. The tests cover which candidate is chosen, which message a dead reference leaves, and what
 * happens when the package holding the target is removed and loaded again. Usually P holds the
 * target and Q the user, so the order of loading and removing is the very thing under test. Errors
 * are collected while the body runs and are inspected afterwards through the returned outcome.
 */
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeReferences = AttributeFixture;

TEST_F(AttributeReferences, OfSeveralEnumerationsTheOwnPackagesWins) {
  // Builds a class whose attribute asks for 'Colour' without saying from which package, so the
  // choice is left to the dictionary.
  const auto paint = [](const std::string& owner) {
    return "<Class Name='" + owner + "'><Simple Name='a' TargetName='Colour'/></Class>";
  };
  site.package("P", kColour);
  site.package("Q", "<Enum Name='Colour'><Enumerator Name='Blue' Value='1'/></Enum>" + paint("D"));
  site.package("R", paint("E"));
  const Outcome outcome = withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    // P also has a Colour, with Red, Green and 2Tone. Getting only Blue proves that Q's own one
    // was taken.
    EXPECT_THAT(authorizedValuesOf(simple("a", "D")), ElementsAre("Blue"));
    // R has no Colour of its own and finds two elsewhere, in P and Q, so the load fails. Once Q is
    // gone, P's is the only candidate and the same package loads.
    EXPECT_EQ(loadPackages("R"), E_FAIL);
    ASSERT_EQ(removePackage("Q"), S_OK);
    ASSERT_EQ(loadPackages("R"), S_OK) << "the only one left may be anywhere";
    EXPECT_EQ(simple("a", "E")->GetPrimitiveType(), WEMDicPRIMITIVE_ENUMERATION);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not find Enum 'Colour' in Package '"));
}

TEST_F(AttributeReferences, UuidsStillWorkAndGiveWayToNames) {
  // In byBoth the uuids contradict the names: TargetRef matches nothing and DefaultValueRef means
  // Green. The attribute still loads and defaults to Red, so a name, where given, settles the
  // matter.
  site.package("P", kColour + R"(<Class Name='C'>
      <Simple Name='byUuid' TargetRef='0000000E-0000-0000-0000000000000000'
              DefaultValueRef='0000000E-0000-0000-0000000000000002' ResetValueRef='0000000E-0000-0000-0000000000000002'/>
      <Simple Name='byBoth' TargetName='Colour' TargetRef='FFFFFFFF-0000-0000-0000000000000000'
              DefaultValueName='Red' DefaultValueRef='0000000E-0000-0000-0000000000000002'/></Class>)");
  withP([] {
    EXPECT_EQ(defaultOf(simple("byUuid")), "Green");
    EXPECT_EQ(defaultOf(simple("byBoth")), "Red");
    QAVUnicodeString reset;
    EXPECT_EQ(simple("byUuid")->GetResetValue(reset), S_OK);
    EXPECT_EQ(reset, "Green");
    // A missing reset value is S_FALSE, not a failure, and the output is emptied; otherwise the
    // 'Green' from the call before would still be there.
    EXPECT_EQ(simple("byBoth")->GetResetValue(reset), S_FALSE);
    EXPECT_EQ(reset, "");
  });
}

TEST_F(AttributeReferences, AResetValueComesBackWithThePackageThatARemovalTook) {
  site.package("P", kColour);
  site.package("Q", R"(<Class Name='C'>
      <Simple Name='a' TargetName='Colour' ResetValueRef='0000000E-0000-0000-0000000000000002'/></Class>)");
  const Outcome outcome = withP([] {
    const auto resetOf = [] {
      QAVUnicodeString reset;
      return simple("a", "C")->GetResetValue(reset) == S_OK ? reset.str() : "none";
    };
    ASSERT_EQ(loadPackages("Q"), S_OK);
    // Q stays loaded without its enumeration. The attribute must remember the uuid of its reset
    // value, because Q is not read again before P returns.
    ASSERT_EQ(removePackage("P"), S_OK);
    EXPECT_EQ(resetOf(), "none");

    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_EQ(resetOf(), "Green");
  });
  // Neither losing the target nor finding it again may log an error.
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(AttributeReferences, ATypeAndADefaultGivenByUuidComeBackWithThePackageThatARemovalTook) {
  site.package("P", kColour);
  // The two attributes differ in how they name the type, by uuid or by name, while both give the
  // default by uuid. Each combination has to be resolved again after P returns.
  site.package("Q", R"(<Class Name='C'>
      <Simple Name='byUuid' TargetRef='0000000E-0000-0000-0000000000000000'
              DefaultValueRef='0000000E-0000-0000-0000000000000002'/>
      <Simple Name='byName' TargetName='Colour' DefaultValueRef='0000000E-0000-0000-0000000000000002'/></Class>)");
  withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    ASSERT_EQ(removePackage("P"), S_OK);
    ASSERT_EQ(loadPackages("P"), S_OK);
    for (const char* name : {"byUuid", "byName"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(simple(name)->GetPrimitiveType(), WEMDicPRIMITIVE_ENUMERATION);
      EXPECT_EQ(defaultOf(simple(name)), "Green");
    }
  });
}

TEST_F(AttributeReferences, OneThatLeadsNowhereFailsTheLoad) {
  // The cases range from targets that do not exist to ones of the wrong kind. The uuid ending in 2
  // is that of the enumerator Green, so it is found but is no Enum. With Type='String', 'Red'
  // fails although Colour has it, since the attribute is not typed by Colour.
  const std::pair<const char*, const char*> cases[] = {
      {"TargetName='Size'", "Could not find Enum 'Size'"},
      {"TargetName=''", "_TargetName is NULL"},
      {"TargetRef='FFFFFFFF-0000-0000-0000000000000000'", "_TargetRef is a NULL pointer for 'Simple P.C.a'"},
      {"TargetRef='0000000E-0000-0000-0000000000000002'", "when it should refer to an Enum."},
      {"TargetName='Colour' DefaultValueName='Blue'", "Could not find Enumerator 'Blue' to set default value of"},
      {"Type='String' DefaultValueName='Red'", "Could not find Enumerator 'Red'"},
      {"DefaultValueName='Red'", "_Target data member is NULL"},
      {"TargetName='Colour' DefaultValueRef='FFFFFFFF-0000-0000-0000000000000000'", "could not set default value ''"},
  };
  for (const auto& [declaration, message] : cases) {
    site.package("P", kColour + "<Class Name='C'><Simple Name='a' " + declaration + "/></Class>");
    // The load itself is expected to fail, so this uses run and loads P by hand instead of relying
    // on withP. P is rewritten for each case.
    const Outcome outcome = site.run([] { EXPECT_EQ(loadPackages("P"), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_THAT(outcome.errors, HasSubstr("Failed to process 'Simple P.C.a'"));
  }
}

TEST_F(AttributeReferences, AnEnumerationAndItsUsersCanGoInEitherOrder) {
  site.package("P", kColour);
  site.package("Q", "<Class Name='C'><Simple Name='a' TargetName='Colour' DefaultValueName='Red'/></Class>");
  withP([] {
    const auto* colour = nyx_element_cast<NyxDicEnum>(theDictionary().findPackage("P")->getElement("Colour"));
    // The returned status tells whether the enumeration has users; the flag it fills in is
    // ignored.
    const auto isUsed = [&] {
      unsigned char isExposed = false;
      return colour->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE(1), isExposed) == S_OK;
    };
    ASSERT_EQ(loadPackages("Q"), S_OK);
    EXPECT_TRUE(isUsed());
    ASSERT_EQ(removePackage("Q"), S_OK);
    EXPECT_FALSE(isUsed());

    ASSERT_EQ(loadPackages("Q"), S_OK);
    attribute("a").setAttribute("Type", "String");
    EXPECT_FALSE(isUsed()) << "an attribute that takes another type is no longer a user";

    // Restores the link that the change to String cut, so that removing P meets an attribute in
    // use. This is also the last use of colour, a plain pointer into P that must not be followed
    // once P is removed.
    attribute("a").setType(colour);
    ASSERT_EQ(removePackage("P"), S_OK);
    int index = -1;
    EXPECT_EQ(simple("a")->GetPrimitiveType(), WEMDicPRIMITIVE_UNDEF);
    // The type is lost with P, but the default stays readable as 'Red', and the index is written
    // as 0 over the initial -1.
    EXPECT_EQ(defaultOf(simple("a"), &index), "Red");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(removePackage("Q"), S_OK);
  });
}

TEST_F(AttributeReferences, AReusedGlobalAttributeIsListedWhileItsPackageIsLoaded) {
  site.package("P", "<GlobalSimple Name='mass' Type='Double'/>");
  site.package("Q", "<Class Name='C'><ReuseGlobalSimple Name='mass' Type='ignored'/></Class>");
  // Uses run rather than withP because P has to be absent at first: Q cannot be loaded before the
  // global attribute it reuses.
  site.run([] {
    EXPECT_EQ(loadPackages("Q"), E_FAIL);
    ASSERT_EQ(loadPackages("P"), S_OK);
    ASSERT_EQ(loadPackages("Q"), S_OK);

    QAVListValWEMIDicSimple_var simples;
    ASSERT_EQ(classNamed("C")->GetSimples(simples, true), S_OK);
    ASSERT_EQ(simples.Size(), 1);
    // The list counts from 1, so this is its first and only element.
    EXPECT_TRUE(simples[1]->IsGlobal());
    EXPECT_EQ(simples[1]->AttributeNameForDML(), "mass");
    // The written form keeps just the name. The Type on the reuse element is dropped, since the
    // type is that of the global attribute.
    EXPECT_THAT(cacheTextOf(packageNamed("Q")), HasSubstr("<ReuseGlobalSimple Name=\"mass\"/>\n"));

    ASSERT_EQ(removePackage("P"), S_OK);
    // Emptied so that the next answer cannot be confused with the attribute found before.
    simples.RemoveAll();
    // Class C survives in Q, but the reused attribute left with P, and an empty result is S_FALSE.
    EXPECT_EQ(classNamed("C")->GetSimples(simples, true), S_FALSE);
  });
}

}  // namespace attribute_tests
