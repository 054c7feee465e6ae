/*
 * Checks enumerations from their declaration through lookup, change, exposure and writing to their
 * removal. A test loads a package text or builds the enumeration through its interface, inside the
 * run of a Site, and colour() fetches it anew by name. Order matters within a run: the default
 * follows each change of the list, while positions are fixed by the first lookup. Errors are
 * gathered by the run and compared after it ends.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicObjCreation.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kColour[] = R"(
  <Enum Name="Colour">
    <Enumerator Name="Red" Value="5"/>
    <Enumerator Name="Green" Value="3"/>
    <Enumerator Name="Blue" Value="3"/>
    <Enumerator Name="Black" Value="7"/>
  </Enum>)";

/// The enumeration "Colour" of the package "Paints".
QAVHandle<WEMIDicEnum> colour() { return elementNamed("Paints", "Colour"); }

std::string defaultOf(const QAVHandle<WEMIDicEnum>& enumeration) {
  QAVUnicodeString name;
  return SUCCEEDED(implementationOf<NyxDicEnum>(enumeration)->GetDefaultValue(name)) ? name.str() : "(none)";
}

QAVHandle<WEMIDicEnumerator> enumeratorOf(const QAVHandle<WEMIDicEnum>& enumeration, const QAVString& name) {
  return receive<WEMIDicEnumerator>([&](auto out) { return enumeration->GetEnumerator(&name, out); });
}

TEST(Enum, ListsItsEnumeratorsInOrderAndReadsValuesLeniently) {
  Site site;
  site.package("Paints", R"(
    <Enum Name="Colour" Alias="Tint">
      <Enumerator Name="Red" Value="12abc"/><Enumerator Name="Green" Value=" -3"/>
      <Enumerator Name="Blue" Value="abc"/><Enumerator Name="Black"/>
    </Enum>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Paints"), S_OK);
    QAVListValQAVString names;
    colour()->GetEnumValues(&names);
    EXPECT_THAT(textsOf(names), ElementsAre("Red", "Green", "Blue", "Black"));

    std::vector<int> values;
    // Each value starts as 99, so the zeros expected for 'abc' and for the missing value must have
    // been written by the call. Reading stops at the first character that does not fit: '12abc'
    // gives 12, and the space before -3 is skipped.
    for (const QAVString& name : names) colour()->GetEnumValue(&name, &values.emplace_back(99));
    EXPECT_THAT(values, ElementsAre(12, -3, 0, 0));

    QAVListPtrIUnknown enumerators;
    EXPECT_EQ(colour()->GetEnumerators(&enumerators), S_OK);
    EXPECT_EQ(takeNames(enumerators), textsOf(names));
    EXPECT_FALSE(enumeratorOf(colour(), "White"));
    EXPECT_EQ(nameOf(receive<WEMIDicPrimitive>([](auto out) { return colour()->GetPrimitive(out); })), "String");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Enum, TheDefaultIsTheEarliestOfTheSmallestValuesStillListed) {
  Site().run([] {
    ASSERT_EQ(loadText("Paints", kColour), S_OK);
    // Green and Blue share the smallest value, 3, and Green is declared first.
    EXPECT_EQ(defaultOf(colour()), "Green");

    const QAVString white = "White";
    // White has no value. Read as 0, it would be smaller than Green's 3 and become the default.
    colour()->CreateEnumerator(&white, nullptr, nullptr);
    ASSERT_TRUE(enumeratorOf(colour(), white));
    EXPECT_EQ(defaultOf(colour()), "Green") << "an enumerator without a value is no candidate";

    const QAVHandle<WEMIDicEnumerator> green = enumeratorOf(colour(), "Green");
    Texts defaults;
    for (const QAVString name : {"Green", "Black", "Blue", "Red"}) {
      // Removing Green leaves Blue with 3, and Black's 7 changes nothing. Without Blue the
      // smallest is Red's 5, and without Red only White is left, which has no value. The second
      // call finds the name gone, because both methods remove from the same list.
      EXPECT_EQ(colour()->RemoveEnumerator(&name), S_OK);
      EXPECT_EQ(colour()->RemoveEnumValue(&name), S_FALSE);
      defaults.push_back(defaultOf(colour()));
    }
    EXPECT_THAT(defaults, ElementsAre("Blue", "Blue", "Red", "(none)"));

    // The handle keeps Green alive and its value can still be set, but -1 does not bring it back
    // among the candidates, though it would be the smallest.
    EXPECT_EQ(green->SetValue(-1), S_OK);
    EXPECT_EQ(defaultOf(colour()), "(none)");
    ASSERT_EQ(removePackage("Paints"), S_OK);
    EXPECT_EQ(green->SetValue(1), E_FAIL) << "an unlisted enumerator goes with its enumeration";
  });
}

TEST(Enum, CanBeBuiltThroughItsInterface) {
  Site().run([] {
    const QAVString name = "Size", small = "Small";
    const auto size =
        receive<WEMIDicEnum>([&](auto out) { return createPackage("Shop")->CreateEnum(&name, nullptr, out); });
    QAVListPtrIUnknown none;
    EXPECT_EQ(size->GetEnumerators(&none), E_FAIL);

    EXPECT_EQ(size->CreateEnumValue(&small, 4), S_OK);
    // A name can be taken once only, even with another value. The text expected below still has 4,
    // so the refused call changed nothing.
    EXPECT_EQ(size->CreateEnumValue(&small, 9), E_FAIL);
    EXPECT_EQ(size->CreateEnumValue(nullptr, 9), E_FAIL);
    EXPECT_EQ(size->SetPrimitive(nullptr), E_FAIL);
    size->SetPrimitive(
        receive<WEMIDicPrimitive>([](auto out) { return theManager()->GetPrimitive(WEMDicPRIMITIVE_INTEGER, out); }));
    size->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_NONE);
    // The enumerator got its Uuid without being given one, so the pattern fixes only which
    // characters it may have.
    EXPECT_THAT(xmlTextOf(size),
                testing::MatchesRegex("\n<Enum Name=\"Size\" CustomerExposition=\"None\" Type=\"Integer\">"
                                      "\n  <Enumerator Value=\"4\" Name=\"Small\" Uuid=\"[-0-9A-F]+\"/>"
                                      "\n</Enum>"));
  });
}

TEST(Enum, PositionsAreFixedByTheFirstUseWhileLabelsAreNot) {
  Site site;
  site.write("Paints.QAVNls", R"(Paints.Colour.Green="Vert"; Paints.Colour.White="Blanc";)");
  site.run([] {
    ASSERT_EQ(loadText("Paints", kColour), S_OK);
    const NyxDicEnum* values = implementationOf<NyxDicEnum>(colour());
    // Positions count from 1. This first lookup fixes them, so White, created next, gets none.
    EXPECT_EQ(values->Find("Blue"), 3);

    const QAVString white = "White";
    colour()->CreateEnumValue(&white, 8);
    QAVListValQAVUnicodeString labels;
    EXPECT_THAT(textsOf(values->Values(&labels)), ElementsAre("Red", "Green", "Blue", "Black"));
    // The labels are listed afresh and so have five entries to the four names. An enumerator
    // without a text in the QAVNls file has an empty label.
    EXPECT_THAT(textsOf(labels), ElementsAre("", "Vert", "", "", "Blanc"));

    int position = -1;
    // An unknown name sets the position to 0, which no enumerator has.
    EXPECT_EQ(values->IndexOf("White", position), S_FALSE);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(values->IndexOfNLS("Vert", position), S_OK);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(values->IndexOfNLS("Green", position), E_FAIL);
  });
}

/// A user of an enumeration that is exposed.
struct ExposedUser : NyxDicGenericAttribute {
  ExposedUser() : NyxDicGenericAttribute(WEMDicSIMPLE, false) {}
  // Says yes to every purpose, so the refusal of purpose 2 below comes from the enumeration
  // itself.
  HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE, unsigned char& isExposed) const override {
    isExposed = true;
    return S_OK;
  }
};

TEST(Enum, IsExposedAsDeclaredOrElseAsItsUsersAre) {
  Site site;
  site.package("Paints", kColour, R"(ModelerType="Core" BelongsToModeler="Finish")");
  site.package("Shop", R"(<Class Name="Can"><Simple Name="Tint" Type="Enumeration" TargetName="Colour"/></Class>)",
               R"(UseNames="Paints")");
  site.run([] {
    using Answer = std::pair<HRESULT, bool>;
    const auto exposure = [](int purpose = WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE) {
      // Starts as true, so an answer of false must have been written by the call.
      unsigned char isExposed = true;
      const HRESULT rc = colour()->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE(purpose), isExposed);
      return Answer(rc, isExposed);
    };
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    NyxDicEnum* enumeration = implementationOf<NyxDicEnum>(colour());
    // The attribute Tint of Shop is a user already, and it is not exposed. That gives S_OK with
    // false, whereas having no users gives S_FALSE, as after the removals below.
    EXPECT_EQ(exposure(), Answer(S_OK, false));

    auto* user = NyxDicObjCreate<ExposedUser>(NyxDicIdentity("Shown"), *implementationOf<NyxDicObj>(classNamed("Can")));
    EXPECT_EQ(enumeration->addUsedByAttribute(user), S_OK);
    EXPECT_EQ(enumeration->addUsedByAttribute(user), S_FALSE);
    EXPECT_EQ(exposure(), Answer(S_OK, true));
    EXPECT_EQ(exposure(2), Answer(S_FALSE, false));
    EXPECT_EQ(enumeration->getIndexData(), "Colour;N;Paints;K;?;Y;?;?;Finish;");

    // Both users go, the added one and then Tint with its package, so nobody is left to ask.
    user->RemoveFromDictionary();
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_EQ(exposure(), Answer(S_FALSE, false));

    // From here on the enumeration's own setting decides and no user is needed.
    colour()->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMER);
    EXPECT_EQ(exposure(), Answer(S_OK, true));
    colour()->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMERONLY);
    EXPECT_EQ(exposure(), Answer(E_FAIL, false));
  });
}

TEST(Enum, IsCachedOnlyInThePackagesThatAreSearchedForIt) {
  Site().run([] {
    constexpr char kRoles[] =
        R"(<Enum Name="Roles"><Property Name="P" Value="1"/><Enumerator Name="A&amp;B" Value="2"/></Enum>)";
    ASSERT_EQ(loadText("Paints", kRoles), S_OK);
    ASSERT_EQ(loadText("RELATION_ENUMS", kRoles), S_OK);
    // The same declaration goes into two packages, so the name of the package alone makes the
    // difference.
    EXPECT_EQ(cacheTextOf(elementNamed("Paints", "Roles")), "");
    EXPECT_EQ(cacheTextOf(elementNamed("RELATION_ENUMS", "Roles")),
              "<Enum Name=\"Roles\">\n<Property Name=\"P\" Value=\"1\"/>\n<Enumerator Value=\"2\" "
              "Name=\"A&amp;B\"/>\n</Enum>\n");
  });
}

TEST(Enum, ABadDeclarationFailsTheLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Enum Name="E" Type="Binary"/>)", "Failed to process tag Type='Binary' while processing 'Enum Paints.E'"},
      {R"(<Enum Name="E" CustomerExposition="All"/>)", "Failed to process tag CustomerExposition='All'"},
      {R"(<Class Name="E"/><Enum Name="E"/>)", "Could not create Enum 'E' []"},
      {R"(<Class Name="C"><Enum Name="E"/></Class>)", "_ParentTypeStack are corrupted !"},
      {R"(<Enum Name="E"><Enumerator Name="A"/><Enumerator Name="A"/></Enum>)", " Could not create Enumerator 'A' []"},
      {R"(<Enum Name="E"><Enumerator Name="A" Rank="1"/></Enum>)", " Unknown attribute Rank"},
      {R"(<Enumerator Name="A"/>)", " Internal stack_ParentStack and _ParentTypeStack are corrupted"},
  };
  Site site;
  for (const auto& refused : cases) {
    // A run for each case, so that the errors of one case cannot satisfy the expectation of the
    // next.
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadText("Paints", refused.first), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr(refused.second));
  }
}

TEST(Enum, IsObsoleteInACheckedPackageOfTheCurrentModel) {
  Site site;
  site.checkedPackage("Paints", kColour);
  site.checkedPackage("Exempt", kColour);
  // Both packages hold the same enumeration, and only the one named here is refused.
  site.checkPackages("Paints");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadChecked("Exempt"), S_OK);
    EXPECT_EQ(loadChecked("Paints"), E_FAIL);
    EXPECT_THAT(
        loggedCheckErrors(),
        testing::Contains(testing::MatchesRegex(R"(ObsoleteTagAndRecommendation\|Package Paints\|Enum\|.*\|Range)")));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Consider using 'Range' instead !"));
}

}  // namespace
