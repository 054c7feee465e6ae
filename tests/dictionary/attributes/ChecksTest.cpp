/*
 * Builds attributes that are legal to declare but may be inconsistent as a whole, and runs the
 * build-time check on them. Simple attributes come from package text, relationships are created in
 * the loaded class and changed step by step.
 */
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeChecks = AttributeFixture;

TEST_F(AttributeChecks, ASimpleAttributeMustBeConsistent) {
  // A declaration closes the opening tag itself, which leaves room for a Range behind it. The
  // second row passes although 9 is not less than 5: the default is held against a list of Equal
  // values, as the sixth row shows, and not against this bound.
  const std::pair<const char*, std::string> cases[] = {
      {"Type='String' Protection='User' OBRExposition='L1' DefaultValue='A'><Range><Equal>A</Equal></Range>", ""},
      {"Type='Integer' DefaultValue='9'><Range><LessThan>5</LessThan></Range>", ""},
      {"TargetName='Colour' Protection='Internal'>", ""},
      {"Type='String' OBRExposition='L0'>", "Inconsistent declaration of 'Protection' and 'OBRExposition'"},
      {"TargetName='Colour'><Range/>", "Illegal combined usage of 'Range' and 'Enum' for 'Simple P.C.a'"},
      {"Type='String' DefaultValue='C'><Range><Equal>A</Equal><Equal>B</Equal></Range>",
       "... Default value should be one of the following: [A,B]"},
      {"TargetName='Colour' Protection='User'>", "... Enum should be declared 'Protection=\"Programmer\"'"},
  };
  for (const auto& [declaration, complaint] : cases) {
    site.package("P", kColour + "<Class Name='C'><Simple Name='a' " + declaration + "</Simple></Class>");
    const bool isSound = complaint.empty();
    const Outcome outcome = withP([&] {
      EXPECT_EQ(attribute("a").checkBuildTime(), isSound ? S_OK : E_FAIL);
      EXPECT_EQ(checkErrorIds(), Texts(isSound ? 0 : 1, "JustAMessage"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
  }
}

TEST_F(AttributeChecks, TheTargetOfARelationshipMustFitItsScope) {
  writeClass("");
  withP([] {
    NyxDicAttribute& link = create(WEMDicRELATIONSHIP, "link");
    EXPECT_EQ(link.checkBuildTime(), E_FAIL);

    // A new relationship has Internal scope. Binary is accepted as a type there but fails the
    // check, and neither it nor MaxLength is listed until the scope is Vault. A class as target is
    // the reverse case: it fails with Vault and passes with Internal.
    link.setAttribute("Type", "Binary");
    link.setAttribute("MaxLength", "8");
    EXPECT_EQ(link.checkBuildTime(), E_FAIL);
    EXPECT_EQ(listingOf(link), "Name=link");
    link.SetScope(WEMDicSCOPE_VAULT);
    EXPECT_EQ(link.checkBuildTime(), S_OK);
    EXPECT_EQ(listingOf(link), "Name=link Scope=Vault Type=Binary MaxLength=8");

    link.SetTarget(classNamed("C"));
    EXPECT_EQ(link.checkBuildTime(), E_FAIL);
    link.SetScope(WEMDicSCOPE_INTERNAL);
    EXPECT_EQ(link.checkBuildTime(), S_OK);
  });
}

}  // namespace attribute_tests
