/*
 * Loads small declarations and checks what callers then read from an attribute: its type, default,
 * permissions, ranges, units and translated labels. The tests load XML inside site.run, look
 * attributes up through the fixture's helpers and compare short text summaries with expected ones.
 * Settings and units that influence a load are put in place before it. Error messages are checked
 * after the run, on the Outcome that it returns. The last test goes past declared attributes and
 * asks a class directly for defaults made from a text or a variant.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "platform/host/QAVHost.h"
#include "tests/dictionary/knowledge/KnowledgeFixture.h"

namespace knowledge_tests {
namespace {

/// Loads a class "C" with these members, beside the enumeration "Size".
void loadMembers(const std::string& members) {
  // A failed ASSERT leaves only this helper, so the calling test goes on without class C. S is
  // declared first but has the larger value, 2 against 1, which lets a test tell declaration order
  // from value order.
  ASSERT_EQ(loadText("P",
                     R"(<Enum Name="Size"><Enumerator Name="S" Value="2"/><Enumerator Name="M" Value="1"/></Enum>
                             <Class Name="Shy" CustomerExposition="None"/><Class Name="C">)" +
                         members + "</Class>",
                     kTop),
            S_OK);
}

// The result code is dropped: a handle left empty shows up as "none" in summaryOf, while a missing
// attribute throws in described.
QAVIHwoParm_var defaultOf(const char* attribute) {
  QAVIHwoParm_var parameter;
  described("C", attribute)->GetDefaultValue(parameter);
  return parameter;
}

TEST(AttributeDescription, HasATypeAndADefault) {
  struct Case {
    // Spliced as it stands into a Simple element, after its name and protection.
    const char* declaration;
    const char* type;
    // Compared with summaryOf, so it holds the parameter's name too, and " unset" where no value
    // is set.
    const char* defaultValue;
  };
  // Static, so that the lambda given to run can use the table without capturing it.
  static constexpr Case cases[] = {
      {"Type='String' DefaultValue='x'", "String", "DefaultValue=x"},
      {"Type='String'", "String", "DefaultUnsetValue= unset"},
      {"Type='Integer' DefaultValue='7'", "Integer", "DefaultValue=7"},
      {"Type='Integer' HasDefault='No'", "Integer", "DefaultUnsetValue=0 unset"},
      {"Type='Double' DefaultValue='1.5' Magnitude='LENGTH'", "LENGTH", "DefaultValue=1.5"},
      {"Type='Double' DefaultValue='2' Magnitude='CHARM'", "Real", "DefaultValue=2"},
      {"Type='Boolean' DefaultValue='true'", "Boolean", "DefaultValue=true"},
      {"Type='Date' DefaultValue='86400'", "Date", "DefaultValue=86400"},
      {"TargetName='Size' DefaultValue='M'", "Size", "DefaultValue=M"},
      {"Type='String' MultiValuated='Yes'", "List", "DefaultListValue="},
  };
  Site site;
  const Outcome outcome = site.run([] {
    std::string members;
    // The index comes from the element's address, so the argument must be a reference into cases
    // and not a copy. The first row becomes "a0", the tenth "a9".
    const auto nameOfCase = [](const Case& each) { return "a" + std::to_string(&each - cases); };
    for (const Case& each : cases)
      members += "<Simple Name='" + nameOfCase(each) + "' Protection='Free' " + each.declaration + "/>";
    loadMembers(members);
    for (const Case& each : cases) {
      EXPECT_EQ(described("C", nameOfCase(each).c_str()).Type()->Name(), each.type) << each.declaration;
      EXPECT_EQ(summaryOf(defaultOf(nameOfCase(each).c_str())), each.defaultValue) << each.declaration;
    }
    // Row ten is the multivalued one: its type is List, and String survives as the item type. A
    // row inserted above it would shift this name.
    EXPECT_EQ(defaultOf("a9")->ItemTypeName(), "String");
    EXPECT_EQ(described("C", "a9")->ValueType()->Name(), "String");
    EXPECT_TRUE(published("Size"));
  });
  // An unknown magnitude does not fail the load: the attribute falls back to Real, as the CHARM
  // row expects, and the miss is reported here.
  EXPECT_THAT(outcome.errors, HasSubstr("QAVIParmDictionary::FindMagnitude('CHARM') returned NULL"));
}

TEST(AttributeDescription, PermissionsFollowTheProtection) {
  Site site;
  const Outcome outcome = site.run([] {
    loadMembers(R"(
        <Simple Name="user" Type="String" Protection="User" multiline="Yes"
                CanBeWrittenOnlyOnce="CanBeWrittenOnlyOnce_AtCreation"/>
        <Simple Name="in" Type="String" Protection="ExternalIN"/>
        <Simple Name="old" Type="String" Protection="ExternalRO" Deprecated="Yes"/>
        <Simple Name="internal" Type="String" Protection="Internal"/><Simple Name="blob" Type="Binary" Protection="Free"/>
        <Simple Name="narrowed" TargetName="Size" Protection="Free"><Range><Equal>S</Equal></Range></Simple>
        <Volatile Name="real" TypeName="Double" AccessMode="ReadWrite"/>
        <Volatile Name="object" TypeName="Shy" Accessor="getShy"/><Volatile Name="lost" TypeName="Nothing"/>)");
    // Nothing in the XML makes "user" mandatory; the M expected for it below comes from this call.
    theDictionary().getGenericClass("C", false, false)->getSimple("user")->SetMandatory(true);
    // Four of the nine members are left out: "internal" by its protection, "blob" by its Binary
    // type, "narrowed" by the range on its enumeration, and "lost" because its type is not found.
    EXPECT_THAT(attributeNames(published("C")), ElementsAre("user", "in", "old", "real", "object"));
    // A dash stands for a permission that is absent, so "WV-E" reads writable, visible, not
    // mandatory, external. The deprecated "old" is still listed, though neither writable nor
    // visible.
    const std::pair<const char*, const char*> cases[] = {
        {"user", "WVM-"}, {"in", "WV-E"}, {"old", "---E"}, {"real", "WV--"}, {"object", "-V--"}};
    for (const auto& [name, expected] : cases) {
      const QAVAttributeInfos is = described("C", name);
      const std::string found{is->IsWritable() ? 'W' : '-', is->IsVisible() ? 'V' : '-', is->IsMandatory() ? 'M' : '-',
                              is->IsExternal() ? 'E' : '-'};
      EXPECT_EQ(found, expected) << name;
    }

    bool atCreation = false;
    // The left operand runs first, so atCreation is read after the call has filled it.
    EXPECT_TRUE(described("C", "user")->CanBeWrittenOnlyOnce(atCreation) && atCreation);
    EXPECT_TRUE(described("C", "user")->IsMultiline());
    EXPECT_EQ(described("C", "real").Type(), libraryTypes()->GetRealType());
    EXPECT_EQ(described("C", "real")->Accessor(), "None");
    // Shy is not exposed, so the expected handle has to come from loadedType; an attribute may
    // still have such a type.
    EXPECT_EQ(described("C", "object").Type(), loadedType("Shy"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("FindTypeInJYRorPLM('Nothing') failed for"));
}

TEST(AttributeDescription, CarriesRangesAuthorizedValuesAndUnits) {
  Site site;
  for (const bool listsHaveValues : {true, false}) {
    // Set before the second run, so the first pass shows the behaviour without it.
    if (!listsHaveValues) site.set("DISABLE_MULTIVAL_AUTH_VALUE");
    site.run([&] {
      // Done before the load, so that LENGTH values are declared in km: the 1.5 and 2 of "way"
      // come back as 1500 and 2000.
      QAVIHwoMagnitude_var(libraryTypes()->FindMagnitude("LENGTH"))->SetModelUnit(libraryTypes()->FindUnit("km"));
      loadMembers(R"(
          <Simple Name="digit" Type="Integer" Protection="Free"><Range><LessThan>99</LessThan>
            <GreaterThanEqual>0</GreaterThanEqual><LessThan>10</LessThan><GreaterThan>many</GreaterThan></Range></Simple>
          <Simple Name="mark" Type="Double" Protection="Free">
            <Range><Between><Min>1</Min><MaxEqual>5</MaxEqual></Between></Range></Simple>
          <Simple Name="way" Type="Double" Magnitude="LENGTH" ManipulationUnit="mm" Note="n" Protection="Free">
            <Range><Equal>1.5</Equal><Equal>2</Equal></Range></Simple>
          <Simple Name="tags" Type="String" MultiValuated="Yes" Protection="Free"><Range><Equal>a</Equal></Range></Simple>)");
      using enum QAVHwoBound::Kind;
      // The text "many" is no number and leaves the lower bound at 0. Of the two upper bounds, 99
      // and 10, the second and tighter one stands.
      EXPECT_EQ(defaultOf("digit")->Manipulator().minimum, (QAVHwoBound{0, Inclusive}));
      EXPECT_EQ(defaultOf("digit")->Manipulator().maximum, (QAVHwoBound{10, Exclusive}));
      // Min and Max exclude their value, the Equal forms include it: 1 itself is outside the
      // range, 5 is inside.
      EXPECT_EQ(defaultOf("mark")->Manipulator().minimum, (QAVHwoBound{1, Exclusive}));
      EXPECT_EQ(defaultOf("mark")->Manipulator().maximum, (QAVHwoBound{5, Inclusive}));

      QAVListOfDouble numbers;
      QAVListValQAVUnicodeString texts;
      const QAVAttributeInfos way = described("C", "way");
      EXPECT_EQ(way->GetAuthorizedValues(numbers), S_OK);
      EXPECT_THAT(numbers, ElementsAre(1500, 2000));
      EXPECT_EQ(way->GetAuthorizedValues(texts), S_OK);
      EXPECT_THAT(textsOf(texts), ElementsAre("1500", "2000"));
      QAVIHwoUnit_var unit;
      way->DefaultManipulationUnit(unit);
      EXPECT_EQ(unit, libraryTypes()->FindUnit("mm"));
      QAVListValQAVIHwoParm_var properties;
      way->GetProperties(properties);
      ASSERT_EQ(properties.Size(), 1);
      // The list counts from 1. Note is the one XML attribute here that has no meaning to the
      // loader, and so becomes a property.
      EXPECT_EQ(summaryOf(properties[1]), "Note=n");

      // The setting empties the list's manipulator only; GetAuthorizedValues still returns "a" in
      // both passes.
      EXPECT_EQ(defaultOf("tags")->Manipulator().authorizedTexts.Size(), listsHaveValues ? 1 : 0);
      EXPECT_EQ(described("C", "tags")->GetAuthorizedValues(texts), S_OK);
      EXPECT_THAT(textsOf(texts), ElementsAre("a"));
      // Numbers can be asked for as texts, as with "way", but texts cannot be asked for as
      // numbers.
      EXPECT_EQ(described("C", "tags")->GetAuthorizedValues(numbers), E_INVALIDARG);
    });
  }
}

TEST(AttributeDescription, IsFoundByLabelEvenWhereNamesRepeat) {
  Site site;
  site.write("P.QAVNls", R"(P.C.size="Taille"; P.Size.S="Petit"; P.Size.M="Moyen";)");
  site.run([] {
    // With this on, a missing label comes back as the name with a remark, as for "b" below.
    QAVHost::current().developmentStage = true;
    loadMembers(
        R"(<Simple Name="size" TargetName="Size" Protection="Free"/><Simple Name="a" Type="Date" Protection="Free"/>
                   <Volatile Name="a" TypeName="Date"/><Volatile Name="b" TypeName="Date"/>)");
    ASSERT_EQ(loadText("Q", R"(<Extension Name="E" ScopeNames="C"/>)", R"(UseNames="P")"), S_OK);
    const QAVIAttributesDescription_var attributes = published("C");
    QAVAttributeInfos* found = nullptr;
    // The name "a" is declared twice, as a Simple and as a Volatile, and that makes the lookup by
    // name fail even for "size", which is unique.
    EXPECT_EQ(attributes->FindByName("size", found), E_FAIL);
    ASSERT_EQ(attributes->FindByNLSName("Taille", found), S_OK);
    // The lookup hands over an object that the caller must delete.
    const std::unique_ptr<QAVAttributeInfos> size(found);

    QAVUnicodeString label;
    EXPECT_EQ((*size)->NLSName(libraryTypes()->GetRootType(), label), E_INVALIDARG);
    // E declares no "size" of its own; the label is found through C, the class that it extends.
    EXPECT_EQ(business("E")->GetNLSName("size", label), S_OK);
    EXPECT_EQ(label, "Taille");
    EXPECT_EQ(business("C")->GetNLSName("b", label), S_FALSE);
    EXPECT_EQ(label, "b (NLS is undefined)");

    QAVListValQAVUnicodeString labels;
    EXPECT_EQ(business("C")->TranslateValues(*size, {"M", "S"}, labels), S_OK);
    EXPECT_THAT(textsOf(labels), ElementsAre("Moyen", "Petit"));
    // Translation stops at the first unknown value: "XL" ends it, "M" is not reached, and the two
    // labels of the previous call are replaced by "Petit" alone.
    EXPECT_EQ(business("C")->TranslateValues(*size, {"S", "XL", "M"}, labels), S_FALSE);
    EXPECT_THAT(textsOf(labels), ElementsAre("Petit"));
  });
}

TEST(AttributeDefault, ComesFromATextOrAVariant) {
  Site site;
  site.run([] {
    loadMembers("");
    const QAVIParmDictionary_var types = libraryTypes();
    QAVIType_var size;
    theManager()->GetEnumType("Size", size);
    // Turns the three outcomes into one text: the parameter's summary, "invalid" for a refused
    // argument, "failed" for any other code. The variant's address stays valid for the call, as
    // the optional is the lambda's own parameter.
    const auto make = [](const QAVIType_var& type, QAVUnicodeString text, std::optional<VARIANT> variant = {}) {
      QAVIHwoParm_var parameter;
      const HRESULT rc = theDictionary()
                             .getGenericClass("C", false, false)
                             ->GetPLMAttrDefault(type, "String", text, variant ? &*variant : nullptr, parameter);
      return rc == S_OK ? summaryOf(parameter) : rc == E_INVALIDARG ? "invalid" : "failed";
    };
    // A text other than a known truth value is no error; "yes" gives false.
    EXPECT_EQ(make(types->GetBooleanType(), "yes"), "DefaultValue=false");
    EXPECT_EQ(make(types->GetBooleanType(), "", VARIANT{1}), "DefaultValue=true");
    EXPECT_EQ(make(types->GetIntegerType(), "many"), "DefaultUnsetValue=0");
    EXPECT_EQ(make(types->GetRealType(), "", VARIANT{2.5}), "DefaultValue=2.5");
    EXPECT_EQ(make(types->GetStringType(), "", VARIANT{}), "DefaultUnsetValue= unset");
    EXPECT_EQ(make(types->GetDateType(), "", VARIANT{60}), "DefaultValue=60");
    EXPECT_EQ(make(types->GetDateType(), "-5"), "failed");
    // An empty text picks the enumerator declared first, S with value 2, and not the one with the
    // lowest value.
    EXPECT_EQ(make(size, ""), "DefaultUnsetValue=S");
    EXPECT_EQ(make(size, "XL"), "failed");
    EXPECT_EQ(make(types->GetEnumereType(), ""), "failed");
    // A class has no default, yet the call succeeds with an empty handle.
    EXPECT_EQ(make(published("C"), "x"), "none");
    EXPECT_EQ(make(nullptr, "x"), "invalid");
    // Text and variant exclude each other, even where both say 1.
    EXPECT_EQ(make(types->GetIntegerType(), "1", VARIANT{1}), "invalid");
  });
}

}  // namespace
}  // namespace knowledge_tests
