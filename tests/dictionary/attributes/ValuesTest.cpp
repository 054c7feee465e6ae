/*
 * Checks the values an attribute offers: its default, its authorized values and the range behind
 * them. A default may be declared, follow from the type, or be filled in when authorized values
 * are confirmed, so the order of calls matters within a test. Doubles are also followed through
 * their two notations, the local one for callers and the one with a point for storage. The last
 * test watches what remains of a range once its package is removed.
 */
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeValues = AttributeFixture;

TEST_F(AttributeValues, TheDefaultIsDeclaredOrComesFromTheType) {
  // HasDefault='No' suppresses the default of the type, so Integer gives none instead of 0. An
  // explicit MultiValuated='No' beside it brings the 0 back, and a declared DefaultValue such as 7
  // wins over it in any case. Date, a missing type and an enumeration supply no default of their
  // own.
  const std::pair<const char*, const char*> cases[] = {
      {"Type='Integer'", "0"},
      {"Type='Boolean'", "false"},
      {"Type='String'", ""},
      {"Type='Date'", "<none>"},
      {"", "<none>"},
      {"TargetName='Colour'", "<none>"},
      {"Type='Integer' HasDefault='No'", "<none>"},
      {"Type='Integer' MultiValuated='Yes'", "<none>"},
      {"Type='Integer' HasDefault='No' MultiValuated='No'", "0"},
      {"Type='Integer' HasDefault='No' DefaultValue='7'", "7"},
      {"TargetName='Colour' DefaultValueName='Green'", "Green"},
  };
  std::string simples;
  // The attributes are named a0, a1 and so on by position. The loop in the body counts the same
  // way, so both must walk the table in the same order.
  for (int i = 0; const auto& [declaration, expected] : cases) {
    simples += "<Simple Name='a" + std::to_string(i++) + "' " + declaration + "/>";
  }
  site.package("P", kColour + "<Class Name='C'>" + simples + "</Class>");
  withP([&] {
    for (int i = 0; const auto& [declaration, expected] : cases) {
      // Starting from -1 shows that the index is written even where there is no default; it is
      // then 0.
      int index = -1;
      EXPECT_EQ(defaultOf(simple(("a" + std::to_string(i++)).c_str()), &index), expected) << declaration;
      EXPECT_EQ(index, std::string(expected) == "Green" ? 2 : 0) << declaration;
    }
  });
}

TEST_F(AttributeValues, AnEmptyDefaultMayHaveToBeExplicit) {
  writeClass("<Simple Name='implied' Type='String'/><Simple Name='declared' Type='String' DefaultValue=''/>");
  // Under this setting a String without a declared default has none, whereas in the test above the
  // same declaration gave an empty text. An explicit DefaultValue='' still counts.
  site.set("NYXDIC_EnableEmptyStringAsDefaultValue", "1");
  withP([] {
    EXPECT_EQ(defaultOf(simple("implied")), "<none>");
    EXPECT_EQ(defaultOf(simple("declared")), "");
  });
}

TEST_F(AttributeValues, AuthorizedValuesComeFromTheRangeOrTheEnumeration) {
  site.package("P", kColour + R"(<Class Name='C'>
      <Simple Name='size' Type='String'><Range><Equal>S</Equal><Equal>M</Equal></Range></Simple>
      <Simple Name='small' Type='Integer'><Range><Equal>1</Equal><LessThan>0</LessThan></Range></Simple>
      <Simple Name='colour' TargetName='Colour'/>
      <Simple Name='free' Type='String'/></Class>)");
  // Only Red gets a label. The other two come back as empty texts, so the labels keep the
  // positions of the values.
  site.write("P.QAVNls", "P.Colour.Red=\"Rouge\";\n");
  withP([] {
    EXPECT_THAT(authorizedValuesOf(simple("size")), ElementsAre("S", "M"));
    EXPECT_THAT(authorizedValuesOf(simple("colour")), ElementsAre("Red", "Green", "2Tone"));
    EXPECT_THAT(authorizedValuesOf(simple("colour"), true), ElementsAre("Rouge", "", ""));

    QAVListValQAVUnicodeString values;
    // A range yields a list only if it consists of single values. The LessThan bound in 'small'
    // makes the set open, so there is nothing to list, just as for 'free', which has no range.
    EXPECT_EQ(simple("small")->GetAuthorizedValues(values, false), S_FALSE);
    EXPECT_EQ(simple("free")->GetAuthorizedValues(values, false), S_FALSE);
    // A relationship cannot have authorized values, which is an error and not the S_FALSE of an
    // attribute that merely has none.
    EXPECT_EQ(create(WEMDicRELATIONSHIP, "link").GetAuthorizedValues(values, false), E_FAIL);
    EXPECT_EQ(simple("small")->SetAuthorizedValues({"1"}), E_FAIL) << "it has a range already";
  });
}

TEST_F(AttributeValues, AuthorizedValuesAreSetOnceAndThenOnlyConfirmed) {
  writeClass("<Simple Name='a' Type='String'/>");
  const Outcome outcome = withP([] {
    const WEMIDicSimple_var a = simple("a");
    EXPECT_EQ(a->SetAuthorizedValues({}), E_FAIL);
    EXPECT_EQ(a->SetAuthorizedValues({"A", "B"}), S_OK);
    // Once set, the list can be neither shortened nor extended; a later call must name exactly the
    // same values.
    EXPECT_EQ(a->SetAuthorizedValues({"A"}), E_FAIL);
    EXPECT_EQ(a->SetAuthorizedValues({"A", "C"}), E_FAIL);
    EXPECT_EQ(defaultOf(a), "");
    // The order does not matter for the comparison. This confirming call also gives the attribute
    // a default, the first value as stored, A, and not the first one passed, B.
    EXPECT_EQ(a->SetAuthorizedValues({"B", "A"}), S_OK);
    EXPECT_EQ(defaultOf(a), "A");
    EXPECT_THAT(authorizedValuesOf(a), ElementsAre("A", "B"));
    // Matching values are not enough: a default outside the list makes the confirmation fail.
    a->SetDefaultValue("Z");
    EXPECT_EQ(a->SetAuthorizedValues({"A", "B"}), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Value 'C' cannot be added to already defined authorized values"));
  EXPECT_THAT(outcome.errors, HasSubstr("Value 'Z' does not belong to the list of authorized values"));
}

TEST_F(AttributeValues, DoublesAreHandedOutInTheLocaleAndStoredWithAPoint) {
  // Begins with the '>' that closes the start tag, so that more XML attributes can be put before
  // it.
  const std::string range = "><Range><Equal>1.5</Equal><Equal>2.5</Equal></Range></Simple>";
  writeClass("<Simple Name='blank' Type='Double'" + range + "<Simple Name='set' Type='Double' DefaultValue='2.5'" +
             range + "<Simple Name='text' Type='String' DefaultValue='2.5'/>");
  withP([] {
    // The locale is read while the library loads, before any code of a test can set it.
    const_cast<QAVUnicodeString&>(NyxDicData::env().decimalPoint()) = ",";
    EXPECT_THAT(authorizedValuesOf(simple("set")), ElementsAre("1,5", "2,5"));
    EXPECT_EQ(defaultOf(simple("set")), "2,5");
    // Only the type decides on the conversion; a String that looks like a number keeps its point.
    EXPECT_EQ(defaultOf(simple("text")), "2.5");

    // Values with a comma are accepted as equal to the stored 1.5 and 2.5, so what was handed out
    // can be passed back in.
    EXPECT_EQ(simple("set")->SetAuthorizedValues({"1,5", "2,5"}), S_OK);
    EXPECT_EQ(simple("blank")->SetAuthorizedValues({"1,5", "2,5"}), S_OK);
    // The confirmation gave 'blank' its first value as default, and it is listed as 1.5 despite
    // the comma in use.
    EXPECT_EQ(listingOf(attribute("blank")), "Name=blank Type=Double DefaultValue=1.5");
  });
}

TEST_F(AttributeValues, ARangeGoesWithItsAttribute) {
  writeClass("<Simple Name='a' Type='String'><Range><Equal>S</Equal></Range></Simple>");
  withP([] {
    WEMIDicSimple_var a = simple("a");
    WEMIDicRange* bound = nullptr;
    ASSERT_EQ(a->GetRange(&bound), S_OK);
    const auto range = QAVHandle<WEMIDicRange>::adopt(bound);
    // Taken before the removal, so that the dictionary can be searched for the range afterwards.
    const QAVUuid uuid = mq::nyx_cast<NyxDicObj*>(bound)->getUuid();

    ASSERT_EQ(removePackage("P"), S_OK);
    // The handles a and range outlive the package, but the dictionary must no longer find the
    // range by its uuid.
    EXPECT_EQ(theDictionary().search_Obj(uuid), nullptr);
    EXPECT_EQ(a->GetRange(&bound), E_FAIL);
    EXPECT_EQ(a->SetAuthorizedValues({"A"}), E_FAIL) << "a removed attribute cannot register a range";
    // Asked again because the refused call must not leave a half-made range on the attribute.
    EXPECT_EQ(a->GetRange(&bound), E_FAIL);
    // Lets go of the attribute first, so that the range is used without it. It must still answer,
    // with an empty package name.
    a = nullptr;
    EXPECT_EQ(range->GetPackageName(), "");
  });
}

}  // namespace attribute_tests
