/*
 * Checks volatile attributes of dictionary classes: how they are found along the super chain,
 * created, labelled, and derived from extensions marked IsVolatile. A test prepares a Site, mostly
 * by writing packages as XML text, and hands run a lambda that loads them and queries the
 * dictionary. Packages written with site.package are loaded by name and so must be written first,
 * while loadText takes the text itself. Error text is collected in the Outcome and can be checked
 * only after run returns. The small helpers turn lookups into handles or name lists, so most
 * expectations compare names in their exact order.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "tests/dictionary/extensions/ExtensionFixtures.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The status of the lookup is dropped. Callers dereference the handle unchecked, so use this only
// for a name that the class or one of its supers has.
WEMIDicVolatile_var volatileNamed(const char* className, const char* name) {
  WEMIDicVolatile_var found;
  classNamed(className)->GetVolatile(name, found);
  return found;
}

// Keeps the order in which GetVolatiles delivers, which the ElementsAre checks rely on.
Texts volatilesOf(const char* className, bool inherited = false) {
  QAVListValWEMIDicVolatile_var attributes;
  classNamed(className)->GetVolatiles(attributes, inherited);
  return namesOf(attributes);
}

// Both arguments go into the XML unescaped, so a quote in scopeNames would end the attribute
// early. The extension is always called Carrier, the name by which the tests look it up and find
// it in error texts.
std::string volatileExtension(const std::string& scopeNames, const std::string& declarations) {
  return R"(<Extension Name="Carrier" ScopeNames=")" + scopeNames + R"("><Property Name="IsVolatile" Value="Yes"/>)" +
         declarations + "</Extension>";
}

// Complete enough for an extension to hand on: without AccessMode, for instance, the load fails,
// as the first of the faulty cases further down shows.
constexpr char kAge[] = R"(<Volatile Name="Age" Accessor="getAge" AccessMode="ReadOnly" TypeName="Integer"/>)";

TEST(Volatile, IsFoundAndListedAlongTheSuperChain) {
  Site site;
  // Screw repeats Age with another access mode and declares as volatile the Mass that Part has as
  // a simple. Both clashes are needed to see which declaration wins.
  site.package("P", R"(
      <Class Name="Part"><Simple Name="Mass" Type="Double"/><Volatile Name="Age" AccessMode="ReadOnly"/>
        <Volatile Name="Cost"/></Class>
      <Class Name="Screw" SuperName="Part"><Volatile Name="Age" AccessMode="ReadWrite"/><Volatile Name="Mass"/></Class>
      <Class Name="Bare"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // The nearest declaration wins: Screw's ReadWrite hides Part's ReadOnly. Cost is found in Part
    // and declares no AccessMode, which reads as NONE.
    EXPECT_EQ(volatileNamed("Screw", "Age")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_READWRITE);
    EXPECT_EQ(volatileNamed("Part", "Age")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_READONLY);
    EXPECT_EQ(volatileNamed("Screw", "Cost")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_NONE);
    EXPECT_THAT(volatilesOf("Screw"), ElementsAre("Age", "Mass"));
    // The inherited list puts the class's own attributes first and then those of the super,
    // without dropping hidden ones. Age therefore occurs twice, though GetVolatile finds only
    // Screw's.
    EXPECT_THAT(volatilesOf("Screw", true), ElementsAre("Age", "Mass", "Age", "Cost"));

    QAVListValWEMIDicElement_var members;
    EXPECT_EQ(classNamed("Part")->GetSimplesAndVolatiles(members, true), S_OK);
    // Volatiles come before simples here, although Mass is declared first in the XML.
    EXPECT_THAT(namesOf(members), ElementsAre("Age", "Cost", "Mass"));
    WEMIDicElement_var member;
    // Screw's own Mass is volatile, yet the answer is the simple Mass of Part: a simple from a
    // super goes before a nearer volatile.
    EXPECT_EQ(classNamed("Screw")->GetSimpleOrVolatile("Mass", member), S_OK);
    EXPECT_TRUE(WEMIDicSimple_var(member));
    EXPECT_EQ(classNamed("Screw")->GetSimpleOrVolatile("Cost", member), S_OK);
    EXPECT_TRUE(WEMIDicVolatile_var(member));
    // The handle still holds Cost from the call before, so this also shows that a miss clears it.
    EXPECT_EQ(classNamed("Screw")->GetSimpleOrVolatile("None", member), E_FAIL);
    EXPECT_FALSE(member);

    QAVListValWEMIDicVolatile_var handles;
    QAVListPtrIUnknown pointers;
    // The two overloads report an empty result differently: S_FALSE for the list of handles, S_OK
    // for the list of pointers.
    EXPECT_EQ(classNamed("Bare")->GetVolatiles(handles, true), S_FALSE);
    EXPECT_EQ(classNamed("Bare")->GetVolatiles(&pointers, true), S_OK);
    classNamed("Part")->GetVolatiles(&pointers, true);
    EXPECT_THAT(takeNames(pointers), ElementsAre("Age", "Cost"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Volatile, IsCreatedOncePerNameAndOnlyInAType) {
  Site site;
  const Outcome outcome = site.run([] {
    // The volatile stands directly in a package here, with no class around it, and that makes the
    // whole load fail.
    EXPECT_EQ(loadText("Misplaced", kAge), E_FAIL);
    ASSERT_EQ(loadText("P", R"(<Class Name="Part"/>)"), S_OK);
    const QAVString name = "Age";
    // Without an out pointer the call returns E_FAIL, but the attribute is created all the same.
    // That is why the next call, which does pass one, meets a duplicate and delivers nothing, and
    // why Age is listed once.
    EXPECT_EQ(classNamed("Part")->CreateVolatile(&name, nullptr, nullptr), E_FAIL);
    EXPECT_FALSE(receive<WEMIDicVolatile>([&](auto out) { classNamed("Part")->CreateVolatile(&name, nullptr, out); }));
    EXPECT_THAT(volatilesOf("Part"), ElementsAre("Age"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Internal error: illegal parentObj type: Package Misplaced"));
  EXPECT_THAT(outcome.errors, HasSubstr("Volatile 'Age has already been defined in 'Class P.Part'"));
}

TEST(Volatile, HasTheLabelThatTheAskingClassGivesIt) {
  Site site;
  site.package("P", std::string(R"(<Class Name="Part">)") + kAge + R"(</Class>
      <Class Name="Screw" SuperName="Part"/><Class Name="Nut" SuperName="Part"/><Class Name="Tool"/>)");
  // Nut has no entry, so its label has to come from elsewhere. Tool has one, so a lookup that
  // skipped the inheritance check would find a text.
  site.write("P.QAVNls", "P.Part.Age=\"Age of part\";\nP.Screw.Age=\"Age of screw\";\nP.Tool.Age=\"Age of tool\";\n");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const WEMIDicVolatile_var age = volatileNamed("Part", "Age");
    QAVUnicodeString text;
    EXPECT_EQ(age->GetNLSValue(text), S_OK);
    EXPECT_EQ(text, "Age of part");
    // The attribute belongs to Part, but the class passed in selects the entry: P.Screw.Age for
    // Screw, while Nut falls back to its super's P.Part.Age.
    EXPECT_EQ(age->GetNLSValue(text, classNamed("Screw")), S_OK);
    EXPECT_EQ(text, "Age of screw");
    EXPECT_EQ(age->GetNLSValue(text, classNamed("Nut")), S_OK);
    EXPECT_EQ(text, "Age of part");

    // Unlike the value, the tag is formed from the asking class without a fallback, even though
    // the catalogue has no P.Nut.Age.
    EXPECT_EQ(age->GetNLSTag(text, classNamed("Nut")), S_OK);
    EXPECT_EQ(text, "P.Nut.Age");

    // Tool is no Part, whatever its catalogue says.
    EXPECT_EQ(age->GetNLSTag(text, classNamed("Tool")), E_FAIL);
    // A failing call leaves the text as it was, so the tag from the call for Nut survives both
    // failures.
    EXPECT_EQ(text, "P.Nut.Age");
    EXPECT_EQ(age->GetNLSValue(text, classNamed("Tool")), E_FAIL);
    EXPECT_EQ(text, "P.Nut.Age");
  });
  EXPECT_THAT(outcome.errors, ContainsRegex(" Class Tool#[0-9]+ does not inherit from Class Part#[0-9]+ and therefore "
                                            "does not contain Volatile Age#[0-9]+\\."));
}

TEST(VolatileExtension, BecomesVolatileAttributesOfItsTargetsUntilItIsRemoved) {
  Site site;
  site.package("Base", R"(<Class Name="Part"><Volatile Name="Own"/></Class><Extension Name="Priced"/>)");
  // One attribute is written as a Volatile, the other as a Simple with its accessor and access
  // mode in properties. Both must end up as volatiles of a class and of an extension, the two
  // targets named in the scope.
  site.package("Shop", volatileExtension("Part Priced", R"(
      <Volatile Name="Age" Accessor="getAge" ServerAccessor="age" AccessMode="ReadOnly" TypeName="Integer"/>
      <Simple Name="Label" Type="String">
        <Property Name="Accessor" Value="getLabel"/><Property Name="AccessMode" Value="ReadWrite"/>
      </Simple>)"));
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    // The converted simple comes first, although Age stands before it in the XML.
    EXPECT_THAT(volatilesOf("Priced"), ElementsAre("Label", "Age"));
    // In the cache text the added attributes look as if Part had declared them itself.
    // ServerAccessor moves from an XML attribute into a nested Property.
    EXPECT_EQ(cacheTextOf(classNamed("Part")),
              "<Class Name=\"Part\">\n<Volatile Name=\"Own\"/>\n"
              "<Volatile Name=\"Label\" Accessor=\"getLabel\" TypeName=\"String\" AccessMode=\"ReadWrite\"/>\n"
              "<Volatile Name=\"Age\" Accessor=\"getAge\" TypeName=\"Integer\" AccessMode=\"ReadOnly\">\n"
              "<Property Name=\"ServerAccessor\" Value=\"age\"/>\n</Volatile>\n</Class>\n");

    // Once its attributes have gone to the targets, the extension can still be found by name and
    // its XML keeps ScopeNames. It has no scopes, cache text or index data any more, and Part does
    // not list it. Processing it again does nothing and returns S_FALSE.
    auto& ghost = *implementationOf<NyxDicExtension>(extensionNamed("Carrier"));
    EXPECT_THAT(scopesOf("Carrier"), IsEmpty());
    EXPECT_THAT(extensionsOf("Part"), IsEmpty());
    EXPECT_EQ(cacheTextOf(extensionNamed("Carrier")), "");
    EXPECT_EQ(ghost.getIndexData(), "");
    EXPECT_THAT(xmlTextOf(extensionNamed("Carrier")), HasSubstr(R"(ScopeNames="Part Priced")"));
    EXPECT_EQ(ghost.processAsVolatile(), S_FALSE);

    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(volatilesOf("Part"), ElementsAre("Own"));
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    // This time the target goes before the extension that added to it, so removing Shop must cope
    // with a Part that no longer exists.
    EXPECT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(removePackage("Shop"), S_OK);
  });
}

TEST(VolatileExtension, GivesAgainOnlyWhatARemovalTook) {
  Site site;
  site.package("Tools", R"(<Class Name="Tool"/>)");
  site.package("Base", R"(<Class Name="Part"/>)");
  site.package("Shop", volatileExtension("Part;Tool", kAge));
  site.package("Later", R"(<Extension Name="Sized" ScopeNames="Tool"><Property Name="IsVolatile" Value="Yes"/>
      <Volatile Name="Height" Accessor="getHeight" AccessMode="ReadOnly" TypeName="Double"/></Extension>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Tools;Base;Shop;Later"), S_OK);
    // Held across the removal and the reload, so that the last check can compare object identity
    // and not just names.
    const WEMIDicVolatile_var age = volatileNamed("Tool", "Age");
    ASSERT_EQ(removePackage("Base"), S_OK);
    // Carrier stays loaded while Part goes and comes back. The new Part must receive Age again,
    // but Tool never lost its own: a second creation there would show as another object or as a
    // duplicate error.
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_THAT(volatilesOf("Part"), ElementsAre("Age"));
    EXPECT_THAT(volatilesOf("Tool"), ElementsAre("Age", "Height"));
    EXPECT_EQ(volatileNamed("Tool", "Age").get(), age.get());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(VolatileExtension, AFaultyOneLeavesNothingInTheWayOfTheCorrectedFile) {
  // The scope starts with the valid target Part in each case, so Age may already have reached it
  // when the fault shows. Link exists but is a path type, which gives the same message as a
  // missing name. With "Part;Part" the second pass meets the Age of the first. In the last case
  // the extension is correct and a later class fails.
  const std::pair<std::string, const char*> cases[] = {
      {volatileExtension("Part", std::string(kAge) + R"(<Volatile Name="Label" Accessor="get" TypeName="String"/>)"),
       "Cannot get 'AccessMode' from the definition of 'Volatile Shop.Carrier.Label'"},
      {volatileExtension("Part;Nowhere", kAge), "No Class/Extension/RelationClass was found for Name='Nowhere'"},
      {volatileExtension("Part;Link", kAge), "No Class/Extension/RelationClass was found for Name='Link'"},
      {volatileExtension("Part;Carrier", kAge), "Invalid type of objet is used in 'ScopeNames' tag"},
      {volatileExtension("Part;Part", kAge), "Volatile 'Age' already exists in 'Class Base.Part'"},
      {volatileExtension("Part", kAge) + R"(<Class Name="Late" Discipline="Yes"/>)", "createAsDiscipline() failed"},
  };
  Site site;
  site.package("Base", R"(<Class Name="Part"><Volatile Name="Own"/></Class><PathType Name="Link"/>)");
  for (const auto& faulty : cases) {
    const Outcome outcome = site.run([&] {
      ASSERT_EQ(loadPackages("Base"), S_OK);
      EXPECT_EQ(loadText("Shop", faulty.first), E_FAIL);
      EXPECT_THAT(volatilesOf("Part"), ElementsAre("Own")) << faulty.second;
      // Loads the corrected text under the same package name in the same run. An Age left over in
      // Part would make this fail just as "Part;Part" does.
      EXPECT_EQ(loadText("Shop", volatileExtension("Part", kAge)), S_OK) << faulty.second;
    });
    EXPECT_THAT(outcome.errors, HasSubstr(faulty.second));
  }
}

TEST(VolatileExtension, KeepsWhatItCreatedBeforeAFaultForAsLongAsItIsLoaded) {
  Site site;
  site.package("Base", R"(<Class Name="Part"/>)");
  site.package("Shop", std::string(R"(<Extension Name="Carrier" IsVolatile="Yes">)") + kAge + "</Extension>");
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    auto& carrier = *implementationOf<NyxDicExtension>(extensionNamed("Carrier"));
    // The scope is set only after loading, because a fault during the load would make the load
    // fail, and here the package has to stay loaded.
    carrier.setAttribute("ScopeNames", "Part;Nowhere");
    // Part is served before Nowhere fails. The call reports E_FAIL, but what it created stays and
    // the extension does not become a ghost.
    EXPECT_EQ(carrier.processAsVolatile(), E_FAIL);
    EXPECT_FALSE(carrier.isGhost());
    EXPECT_THAT(volatilesOf("Part"), ElementsAre("Age"));

    // A resolution that comes back to it does not trip over them.
    ASSERT_EQ(loadText("Late", R"(<Class Name="Nowhere"/>)"), S_OK);
    EXPECT_THAT(volatilesOf("Nowhere"), ElementsAre("Age"));
    ASSERT_EQ(removePackage("Late"), S_OK);
    // With Late gone, Nowhere is missing again, so the names can no longer all be resolved.
    EXPECT_EQ(carrier.solveScopeNames(), E_FAIL);

    // Removing the package also takes back attributes left by a run that failed halfway.
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(volatilesOf("Part"), IsEmpty());
  });
}

}  // namespace
