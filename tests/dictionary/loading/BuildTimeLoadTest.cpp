// What a load checks in build-time mode: identities, namespaces and schemas.

#include <gmock/gmock.h>

#include "tests/support/model/Site.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Loads packages in build-time mode and shows which checks stop a load, which are merely recorded,
// and which apply only to the packages listed through checkPackages. Faults in names, Uuids and
// namespaces are looked for in the error text after the run. Deprecated attributes, missing
// packages and schema breaches are read from the recorded check errors, inside the run. Files,
// variables and the list of checked packages are set on the site before the run that depends on
// them.
TEST(BuildTimeLoad, ChecksNamesAndUuidsInTheListedPackagesOnly) {
  const struct {
    const char* identity;
    const char* message;  ///< Null when the identity is sound.
    // Tells whether the variable for extended characters lets the row pass. It does so for a blank
    // inside a name, but not for 'é' or for a blank at the end.
    bool passesWithExtendedCharacters = false;
  } cases[] = {
      {R"(Name="C_1" Uuid="0123abcd-0000-0000-0000-0000000000AF")", nullptr},
      {R"(Name="C" Uuid="0123abcd-0000-0000-00000000000000AF")", nullptr},
      {R"(Name="two words")", "Illegal character ' ' was found in Name 'two words' ", true},
      {R"(Name="café")", "Illegal character 'é' was found in Name 'café' "},
      {R"(Name="C ")", "Invalid Name format for Class 'C ' []"},
      {R"(Name="C" Uuid="0123abcg-0000-0000-0000-0000000000AF")", " Illegal character \"g\" was found in Uuid "},
      {R"(Name="C" Uuid="0123abcd0000000000000000000000AF")", " Invalid format for Uuid 0123abcd0000"},
  };
  for (const auto& [identity, message, passesWithExtendedCharacters] : cases) {
    SCOPED_TRACE(identity);
    // The inner lambda copies the expected result, because it is called after loadGives has
    // returned.
    const auto loadGives = [](HRESULT expected) { return [=] { EXPECT_EQ(loadChecked("A"), expected); }; };
    Site site;
    site.checkedPackage("A", std::string("<Class ") + identity + "/>");
    site.checkPackages("A");
    const Outcome outcome = site.run(loadGives(message ? E_FAIL : S_OK));
    // A sound identity has passed with the checks on, so there is nothing to relax below.
    if (!message) continue;
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr(message), Not(HasSubstr("MetadataLoadingError"))));

    // The variable stays set for the run after this one. That run then lists another package, and
    // even the rows that still fail here must load.
    site.set("NYXDIC_ExtendedValidCharacters_ForName");
    site.run(loadGives(passesWithExtendedCharacters ? S_OK : E_FAIL));
    site.checkPackages("Other");
    site.run(loadGives(S_OK));
  }
}

// A deprecated attribute is recorded but does not fail the load of A. B is not listed, yet its
// missing package is recorded too, and there the load fails.
TEST(BuildTimeLoad, RecordsDeprecatedAttributesAndMissingPackages) {
  Site site;
  site.checkedPackage("A", R"(<Class Name="C" Persistent="Yes"/>)");
  site.checkedPackage("B", "", R"(UseNames="Absent")");
  site.checkPackages("A");
  site.run([] {
    EXPECT_EQ(loadChecked("A"), S_OK);
    EXPECT_EQ(loadChecked("B"), E_FAIL);
    EXPECT_THAT(loggedCheckErrors(),
                ElementsAre(StartsWith("DeprecatedTagAndLocation|Class A.C|Persistent| location='"),
                            "PackageNotFound|Package B|Absent"));
  });
}

TEST(BuildTimeLoad, NeedsAKnownNamespaceAndItsSchema) {
  // The rows get further one by one. The first three are refused for the namespace itself, among
  // them one that starts like an accepted name but goes on as a path. The fourth has an accepted
  // name without an xsd file, and the fifth has a file that cannot be loaded as a schema.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Could not get NameSpaceURN from "},
      {"VEVUrizozivadEzevV2", "Invalid NameSpaceURN 'VEVUrizozivadEzevV2' in Package 'A'"},
      {"NYXDIC_TST_/../../Outside.xsd", "Invalid NameSpaceURN 'NYXDIC_TST_/"},
      {"VEVUrizozivadEzev", "Could not find 'VEVUrizozivadEzev.xsd' to load for code level "},
      {"NYXDIC_TST_Broken", "Could not preload schema [NYXDIC_TST_Broken] "},
  };
  Site site;
  site.checkPackages("A");
  site.write("metadata/NYXDIC_TST_Broken.xsd", "<no-schema/>");
  for (const auto& [xmlns, message] : cases) {
    // Package A is written anew for each row, so one site serves them all.
    site.package("A", "", std::string("xmlns='") + xmlns + "'");
    EXPECT_THAT(site.run([] { EXPECT_EQ(loadChecked("A"), E_FAIL); }).errors, HasSubstr(message));
  }
}

TEST(BuildTimeLoad, ValidatesTheListedPackagesAndRecordsEveryBreach) {
  Site site;
  // The schema allows a Class no attribute but Name, so Odd is a breach wherever it stands.
  site.write("metadata/NYXDIC_TST_Strict.xsd", R"(
    <xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="NYXDIC_TST_Strict"
               elementFormDefault="qualified">
      <xs:element name="Package"><xs:complexType>
        <xs:sequence><xs:element name="Class" maxOccurs="unbounded">
          <xs:complexType><xs:attribute name="Name"/></xs:complexType>
        </xs:element></xs:sequence>
        <xs:attribute name="Name"/>
      </xs:complexType></xs:element>
    </xs:schema>)");
  for (const char* name : {"Listed", "Unlisted"}) {
    site.package(name, "<Class Name='C' Odd='1'/>\n<Class Name='D' Odd='2'/>", "xmlns='NYXDIC_TST_Strict'");
  }
  site.checkPackages("Listed");
  site.run([] {
    EXPECT_EQ(loadChecked("Listed"), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_THAT(loggedCheckErrors(), ElementsAre(AllOf(StartsWith("QAVSAXParseException|"), HasSubstr("|2|")),
                                                 AllOf(StartsWith("QAVSAXParseException|"), HasSubstr("|3|"))));
    // The content is the same as in Listed. It passes because this package is not in the list of
    // those to check.
    EXPECT_EQ(loadChecked("Unlisted"), S_OK);
  });
}
