/*
 * Tests how extensions are bound to the types they extend, and how both sides keep in step while
 * packages come, fail and go. The scenarios declare packages in a Site, run load and removal
 * steps, and then ask each side for the other: scopesOf from the extension, extensionsOf from the
 * class. Scopes missing at load time are covered too, whether a later load or an index brings
 * them. The remaining tests cover writing and reading back, exposition, core types, use as a
 * class, and the check of attribute names.
 */
#include <functional>

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/dictionary/caches/CacheFixture.h"
#include "tests/dictionary/extensions/ExtensionFixtures.h"
#include "tests/support/model/FixedLocator.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Tool declares an exposition and Part does not. The exposition test relies on this difference.
constexpr char kPartAndTool[] = R"(<Class Name="Part"/><Class Name="Tool" CustomerExposition="Programmer"/>)";

// The reference does not own the extension, so it holds only while the package stays loaded.
NyxDicExtension& extensionObject(const char* name) { return *implementationOf<NyxDicExtension>(extensionNamed(name)); }

// Own scopes come first, then those of the super. Both declares Part twice, which counts once, and
// inherits Tool and Part from Priced, so its list is Part, Tool, Part: no duplicates are removed
// across the two sources.
TEST(Extension, IsBoundToItsScopesAndInheritsThoseOfItsSuper) {
  Site site;
  site.package("Base", kPartAndTool, R"(ModelerType="Top")");
  site.package("Shop", R"(
      <Extension Name="Priced" ScopeNames="Tool Part"><Simple Name="Price" Type="Double"/></Extension>
      <CustomerExtension Name="Taxed" SuperName="Priced"/>
      <Extension Name="Both" SuperName="Priced" ScopeNames="Part;Part"/>
      <Extension Name="Alone"/>)",
               R"(UseNames="Base")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    EXPECT_THAT(scopesOf("Priced"), ElementsAre("Tool", "Part"));
    EXPECT_THAT(scopesOf("Taxed"), ElementsAre("Tool", "Part"));
    EXPECT_THAT(scopesOf("Both"), ElementsAre("Part", "Tool", "Part"));
    // Taxed is missing here, since a class lists the extensions that name it and not those that
    // merely inherit it as a scope.
    EXPECT_THAT(extensionsOf("Part"), testing::UnorderedElementsAre("Priced", "Both"));
    // The attribute passes from extension to extension, but a class does not gain it by being a
    // scope.
    EXPECT_TRUE(simpleNamed("Taxed", "Price"));
    EXPECT_FALSE(simpleNamed("Part", "Price"));

    EXPECT_TRUE(extensionNamed("Taxed")->IsCustomerExtension());
    EXPECT_FALSE(extensionNamed("Priced")->IsCustomerExtension());
    EXPECT_FALSE(extensionObject("Taxed").isOrphan());
    EXPECT_TRUE(extensionObject("Alone").isOrphan());
    EXPECT_EQ(extensionNamed("Alone")->GetScopes(nullptr), E_FAIL);

    // The fourteenth field of the index record.
    EXPECT_THAT(extensionObject("Priced").getIndexData().str(), testing::EndsWith(";S;?;Part|Tool;?;"));
    EXPECT_THAT(extensionObject("Taxed").getIndexData().str(), testing::EndsWith(";?;?;?;"));
    EXPECT_THAT(extensionObject("Both").getIndexData().str(), testing::EndsWith(";%;?;"));
    EXPECT_THAT(extensionObject("Alone").getIndexData().str(), testing::EndsWith(";!;?;"));

    QAVListValQAVUnicodeString referred;
    theDictionary().findPackage("Shop")->GetDirectPrereqPackageNames(referred);
    EXPECT_THAT(textsOf(referred), ElementsAre("Base"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Extension, FaultyDeclarationsFailTheLoadAndLeaveTheScopesAlone) {
  // Each faulty declaration is paired with a part of its message. They are loaded behind a valid
  // extension named Good, which some of them refer to or clash with.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Extension Name="Bad" ScopeNames="Part;Good"/>)",
       "Invalid objet 'Extension Shop.Good' is used in 'ScopeNames' tag of 'Extension Shop.Bad'"},
      {R"(<Extension Name="Bad" Usage="Other"/>)", "Failed to process tag Usage='Other'"},
      {R"(<Extension Name="Bad" SuperName="Part"/>)", "'Extension Shop.Bad' cannot be derived from 'Class Base.Part'"},
      {R"(<Class Name="Bad" SuperName="Good"/>)", "'Class Shop.Bad' cannot be derived from 'Extension Shop.Good'"},
      {R"(<CustomerExtension Name="Good"/>)", "NyxDicPackage::createExtension('Good') failed !"},
      {R"(<Class Name="Outer"><Extension Name="Bad"/></Class>)", "_ParentTypeStack are corrupted !"},
  };
  Site site;
  site.package("Base", kPartAndTool);
  for (const auto& [declaration, message] : cases) {
    // Good is declared first and names Part, so the failure has a sound extension to undo and not
    // just the faulty one.
    const std::string content = std::string(R"(<Extension Name="Good" ScopeNames="Part"/>)") + declaration;
    const Outcome outcome = site.run([&] {
      ASSERT_EQ(loadPackages("Base"), S_OK);
      EXPECT_EQ(loadText("Shop", content), E_FAIL);
      // Good must vanish from Part along with the package that failed.
      EXPECT_THAT(extensionsOf("Part"), IsEmpty());
    });
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
}

TEST(Extension, AndItsScopeForgetEachOtherWhicheverGoesFirst) {
  Site site;
  site.package("Base", kPartAndTool);
  site.package("Shop", R"(<Extension Name="Priced" ScopeNames="Part;Tool"/>)");
  site.package("Twin", R"(<Extension Name="Priced" ScopeNames="Part"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    // The handle keeps the extension usable after its package is gone, to show that it then
    // refuses new scopes. Otherwise Part would list an extension that no package holds.
    const WEMIDicExtension_var removed = extensionNamed("Priced");
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(extensionsOf("Part"), IsEmpty());
    EXPECT_EQ(removed->AddScope(classNamed("Part")), E_FAIL);

    // A class lists one extension of a name, but both must learn that it is gone.
    ASSERT_EQ(loadPackages("Shop;Twin"), S_OK);
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(scopesOf("Priced"), IsEmpty());
    // With Twin gone the name leads to the extension of Shop, whose scopes can now be checked as
    // well.
    ASSERT_EQ(removePackage("Twin"), S_OK);
    EXPECT_THAT(scopesOf("Priced"), IsEmpty());
    EXPECT_TRUE(extensionObject("Priced").isOrphan());
  });
}

// Removing Base takes a scope from Stocked and the super from Discounted. Both ties must be
// remembered through loads that fail or bring something else, until a Part and a Priced are back.
TEST(Extension, BindsAgainWhatARemovalTookOnceALoadBringsIt) {
  Site site;
  site.package("Tools", R"(<Class Name="Tool"/>)");
  site.package("Base", R"(<Class Name="Part"/><Extension Name="Priced" ScopeNames="Part"/>)");
  site.package("Shop", R"(<Extension Name="Discounted" SuperName="Priced"/>
                          <Extension Name="Stocked" ScopeNames="Part;Tool"/>)");
  site.run([] {
    // Gives an empty name when there is no super, as the element is then left empty.
    const auto superOf = [](const char* name) {
      WEMIDicElement_var super;
      extensionNamed(name)->GetSuperElement(super);
      return nameOf(super);
    };
    ASSERT_EQ(loadPackages("Tools;Base;Shop"), S_OK);
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Tool"));

    // The first load binds them to its Part before it fails late, and goes; the second has no Part.
    EXPECT_EQ(loadText("Broken", R"(<Class Name="Part"/><UniqueKey Name="K" ClassName="Part" AttributeNames="No"/>)"),
              E_FAIL);
    ASSERT_EQ(loadText("Other", R"(<Class Name="Lathe"/>)"), S_OK);
    EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Tool"));
    EXPECT_EQ(superOf("Discounted"), "");

    ASSERT_EQ(loadPackages("Base"), S_OK);
    // Part returns to its declared place before Tool, although Tool was bound all along.
    EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Part", "Tool"));
    EXPECT_THAT(extensionsOf("Part"), ElementsAre("Priced", "Stocked"));
    EXPECT_EQ(superOf("Discounted"), "Priced");
  });
}

// A failed load binds Part for a while and then takes it away. The extension must wait for Part
// again afterwards, just as it did after the removal.
TEST(Extension, WaitsAgainWhenALoadFailsAfterItBoundTheScopeThatARemovalTook) {
  Site site;
  site.package("Tools", R"(<Class Name="Tool"/>)");
  site.package("Base", R"(<Class Name="Part"/>)");
  site.package("Shop", R"(<Extension Name="Stocked" ScopeNames="Part;Tool"/>)");
  // A class that makes a discipline of itself without a super fails the load once all is bound.
  constexpr char kOrphan[] = R"(<Class Name="Part"/><Class Name="Alone" Discipline="Yes"/>)";
  // The text and the stream are two ways into the dictionary, and each has to undo its own failed
  // load.
  const std::function<HRESULT()> failingLoads[] = {
      [&] { return loadText("Orphan", kOrphan); },
      [&] { return parseStream(streamText(packageText("Orphan", kOrphan))); },
  };
  for (const auto& failingLoad : failingLoads) {
    const Outcome outcome = site.run([&] {
      ASSERT_EQ(loadPackages("Tools;Base;Shop"), S_OK);
      ASSERT_EQ(removePackage("Base"), S_OK);
      // Accepts whatever failure code the load gives, as the two ways in need not agree on one.
      EXPECT_TRUE(FAILED(failingLoad()));
      EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Tool"));

      ASSERT_EQ(loadPackages("Base"), S_OK);
      EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Part", "Tool"));
      EXPECT_THAT(extensionsOf("Part"), ElementsAre("Stocked"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr("createAsDiscipline() failed for 'Alone'"));
  }
}

// Stocked is bound to Part anew while its scope Tool never left. If that took it off Tool and put
// it back, it would end up behind Painted.
TEST(Extension, KeepsItsPlaceAmongTheExtensionsOfAScopeThatStayed) {
  Site site;
  site.package("Tools", R"(<Class Name="Tool"/>)");
  site.package("Base", R"(<Class Name="Part"/>)");
  site.package("Shop", R"(<Extension Name="Stocked" ScopeNames="Part;Tool"/>)");
  site.package("Later", R"(<Extension Name="Painted" ScopeNames="Tool"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Tools;Base;Shop;Later"), S_OK);
    ASSERT_EQ(removePackage("Base"), S_OK);
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_THAT(scopesOf("Stocked"), ElementsAre("Part", "Tool"));
    EXPECT_THAT(extensionsOf("Tool"), ElementsAre("Stocked", "Painted"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Extension, ScopesAreAddedAndRemovedOnBothSides) {
  Site site;
  site.package("Base", kPartAndTool);
  site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    const QAVString name = "Priced", otherName = "Costed", otherClassName = "Piece";
    // CreateExtension hands its result out through a parameter, which receive turns into a value.
    // The null stands where a super would be given.
    const auto extension = receive<WEMIDicExtension>(
        [&](auto out) { return createPackage("Shop")->CreateExtension(&name, nullptr, out); });
    const WEMIDicClass_var part = classNamed("Part");
    EXPECT_EQ(extension->AddScope(nullptr), E_FAIL);
    EXPECT_EQ(extension->AddScope(part), S_OK);
    // S_FALSE tells that nothing changed: the scope was already there, or, in the next line, was
    // not there to remove.
    EXPECT_EQ(extension->AddScope(part), S_FALSE);
    EXPECT_EQ(extension->RemoveScope(classNamed("Tool")), S_FALSE);

    // With both sides renamed, the same pair is still known as bound, so the tie rests on the
    // objects and not on their names.
    ASSERT_EQ(extensionObject("Priced").SetName(&otherName), S_OK);
    ASSERT_EQ(implementationOf<NyxDicObj>(part)->SetName(&otherClassName), S_OK);
    EXPECT_EQ(extension->AddScope(part), S_FALSE);
    EXPECT_THAT(extensionsOf("Piece"), ElementsAre("Costed"));

    EXPECT_EQ(extension->RemoveScope(part), S_OK);
    EXPECT_THAT(extensionsOf("Piece"), IsEmpty());
    EXPECT_THAT(scopesOf("Costed"), IsEmpty());
    QAVUnicodeString declared;
    extensionObject("Costed").getAttribute("ScopeNames", declared);
    // The declared attribute follows neither the renaming to Piece nor the removal of the scope.
    // The bound scopes and this text are separate things.
    EXPECT_EQ(declared, "Part");
  });
}

// Scopes and supers are followed together when looking for a loop. Once B has SubA as a scope,
// giving A the scope B would lead from A to B, to SubA and by its super back to A, so it is
// refused. Taking B as the super of A closes the same circle.
TEST(Extension, CannotLeadBackToItselfThroughScopesAndSupers) {
  Site site;
  site.package("P", R"(<Extension Name="A"/><Extension Name="SubA" SuperName="A"/><Extension Name="B"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    NyxDicExtension &a = extensionObject("A"), &subA = extensionObject("SubA"), &b = extensionObject("B");
    EXPECT_EQ(a.addScope(&a), E_FAIL);
    EXPECT_EQ(a.addScope(&subA), E_FAIL);
    EXPECT_EQ(b.addScope(&subA), S_OK);
    EXPECT_EQ(a.addScope(&b), E_FAIL);
    EXPECT_EQ(a.setSuperClass(&b), E_FAIL);
    // The refused calls must leave nothing behind on either side.
    EXPECT_THAT(scopesOf("A"), IsEmpty());
    EXPECT_THAT(extensionsOf("B"), IsEmpty());
  });
}

TEST(Extension, TriesTheMissingScopesOnceMoreAtTheFirstQuestion) {
  Site site;
  site.package("Base", kPartAndTool);
  // It declares its exposition, or its publication would be the first question.
  site.package("Shop",
               R"(<Extension Name="Priced" ScopeNames="Zip;Part;Unindexed;Never;Bolt" CustomerExposition="None"/>)");
  site.package("Late", R"(<Class Name="Zip"/><Class Name="Bolt"/><Class Name="Unindexed"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    ASSERT_EQ(loadPackages("Late"), S_OK);
    // Knows Never in Late, which does not hold it, and does not know Unindexed, which Late does
    // hold. The index is in effect while this object lives.
    const FixedLocator index{{"Zip", "Late"}, {"Bolt", "Late"}, {"Never", "Late"}};
    // Part was bound by the load. The first question adds Bolt and Zip behind it, in the reverse
    // of their declared order. Unindexed stays out although it is loaded, because the index does
    // not know it.
    EXPECT_THAT(scopesOf("Priced"), ElementsAre("Part", "Bolt", "Zip"));
    EXPECT_THAT(extensionsOf("Zip"), ElementsAre("Priced"));

    // Never exists now, but the one further try is spent, so the list stays as it was. A scope
    // that a removal took is treated otherwise and does come back with a later load.
    ASSERT_EQ(loadText("Later", R"(<Class Name="Never"/>)"), S_OK);
    EXPECT_THAT(scopesOf("Priced"), ElementsAre("Part", "Bolt", "Zip"));
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("dictionary().getGenericClass ( 'Never', loadPackageIfNeeded='false' ) failed"));
}

// Shop has no exposition of its own, so publishing it asks for its scopes. This makes the index
// bring Late while Shop is still being loaded.
TEST(Extension, LoadsTheScopesThatTheIndexKnowsEvenDuringItsOwnLoad) {
  Site site;
  site.package("Late", R"(<Class Name="Bolt"/>)");
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"Bolt", "Late"}};
    theDictionary().disableAdmin();
    ASSERT_EQ(loadText("Shop", R"(<Extension Name="Priced" ScopeNames="Bolt"/>)"), S_OK);
    EXPECT_THAT(loadedPackages(), ElementsAre("Shop", "Late")) << "its publication asks for its scopes";
    EXPECT_THAT(scopesOf("Priced"), ElementsAre("Bolt"));

    // Bolt is gone again, so the next load must bring Late back to give Bolt its volatile
    // attribute.
    ASSERT_EQ(removePackage("Late"), S_OK);
    ASSERT_EQ(loadText("Computed", R"(<Extension Name="Carrier" ScopeNames="Bolt" IsVolatile="Yes">
        <Volatile Name="Age" Accessor="getAge" AccessMode="ReadOnly" TypeName="Integer"/></Extension>)"),
              S_OK);
    WEMIDicVolatile_var age;
    EXPECT_EQ(classNamed("Bolt")->GetVolatile("Age", age), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

// The names are separated by a blank when read and by semicolons, with one at the end, when
// written. Usage, Alias and ScopeRefs are read without complaint but do not appear in the cache
// text.
TEST(Extension, IsWrittenWithItsBoundScopesAndReadsBack) {
  Site site;
  site.package("Base", kPartAndTool);
  site.package("Shop", R"(
      <CustomerExtension Name="Priced" ScopeNames="Tool Part" Usage="Deployment" Alias="Old" ScopeRefs="x">
        <Property Name="Note" Value="a &amp; b"/>
      </CustomerExtension>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    const std::string cache = cacheTextOf(extensionNamed("Priced"));
    EXPECT_EQ(cache,
              "<CustomerExtension Name=\"Priced\" ScopeNames=\"Tool;Part;\">\n"
              "<Property Name=\"Note\" Value=\"a &amp; b\"/>\n</CustomerExtension>\n");
    const std::string xml = xmlTextOf(extensionNamed("Priced"));
    EXPECT_THAT(xml, HasSubstr("\n<Property "));

    // Either text must lead to the same extension, which is judged by comparing its cache text
    // with the first one. Shop has to go before each load, as the text is loaded under its name.
    for (const std::string& text : {cache, xml}) {
      ASSERT_EQ(removePackage("Shop"), S_OK);
      ASSERT_EQ(loadText("Shop", text), S_OK);
      EXPECT_EQ(cacheTextOf(extensionNamed("Priced")), cache);
    }
  });
}

// A declaration decides by itself: Declined stays hidden although its scope Tool is exposed, and
// ForPrograms is exposed although Part is not. Without one, a single exposed scope is enough, as
// for OfBoth, and no scope means hidden.
TEST(Extension, IsExposedAsDeclaredOrElseWithAnyOfItsScopes) {
  Site site;
  site.package("P", std::string(kPartAndTool) + R"(
      <Extension Name="OfHidden" ScopeNames="Part"/>
      <Extension Name="OfBoth" ScopeNames="Part;Tool"/>
      <Extension Name="OfNone"/>
      <Extension Name="Declined" ScopeNames="Tool" CustomerExposition="None"/>
      <Extension Name="ForPrograms" ScopeNames="Part" CustomerExposition="ProgrammerOnly"/>)",
               R"(ModelerType="Core")");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const std::pair<const char*, bool> cases[] = {
        {"OfHidden", false}, {"OfBoth", true}, {"OfNone", false}, {"Declined", false}, {"ForPrograms", true}};
    for (const auto& [name, expected] : cases) {
      // Starts as the opposite of the expected answer, so a call that leaves the flag alone fails
      // the test.
      unsigned char isExposed = !expected;
      EXPECT_EQ(extensionNamed(name)->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed), S_OK);
      EXPECT_EQ(isExposed, expected) << name;
    }
  });
}

// One scope that is no core type is enough to say no, and so is having no scope at all.
TEST(Extension, IsACoreTypeWhenAllItsScopesAre) {
  Site site;
  site.package("P", R"(
      <Class Name="BusinessType"/><Class Name="PLMEntity" SuperName="BusinessType"/>
      <Class Name="PLMPort" SuperName="PLMEntity"/><Class Name="Part"/>
      <Extension Name="OfCore" ScopeNames="PLMEntity;PLMPort"/><Extension Name="OfPort" ScopeNames="PLMPort"/>
      <Extension Name="OfMixed" ScopeNames="PLMPort;Part"/><Extension Name="OfNone"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_TRUE(extensionNamed("OfCore")->isIRPC());
    EXPECT_FALSE(extensionNamed("OfMixed")->isIRPC());
    EXPECT_FALSE(extensionNamed("OfNone")->isIRPC());

    // An extension can be found as a class and used as a scope, so the question may have to pass
    // through several extensions.
    ASSERT_EQ(extensionNamed("OfPort")->AddScope(classNamed("OfCore")), S_OK);
    EXPECT_TRUE(extensionNamed("OfPort")->isIRPC());
    // OfPort is not touched here. Its answer turns because its scope OfCore now has OfMixed, which
    // reaches Part, so the answer cannot be settled once at load time.
    ASSERT_EQ(extensionNamed("OfCore")->AddScope(classNamed("OfMixed")), S_OK);
    EXPECT_FALSE(extensionNamed("OfPort")->isIRPC());
  });
}

TEST(Extension, UnderTheRuleOfClassesACoreOneMayNotMissAScope) {
  constexpr char core[] = R"(<Extension Name="PLMMigration" ScopeNames="Nowhere"/>)";
  Site site;
  // Without the switch, a core extension may name a scope that nobody declares, as any other may.
  site.run([&] { EXPECT_EQ(loadText("P", core), S_OK); });
  site.set("NYXDIC_IsIRPC_fromPackage");
  const Outcome outcome = site.run([&] {
    EXPECT_EQ(loadText("P", core), E_FAIL);
    // The switch is still on, and the same missing scope is accepted for an extension that is not
    // a core one.
    EXPECT_EQ(loadText("P", R"(<Extension Name="Priced" ScopeNames="Nowhere"/>)"), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not find entity 'Nowhere' while processing ScopeNames tag"));
}

// By default an extension can be handled through the class interface, although it refuses what
// makes no sense for it: it is not extensible and cannot be given instances.
TEST(Extension, AnswersAsAClassUnlessIsolated) {
  Site site;
  site.package("P", R"(<Extension Name="Priced"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const WEMIDicClass_var asClass = classNamed("Priced");
    ASSERT_TRUE(asClass);
    // Starts as true, so the false below must come from the call.
    unsigned char isExtensible = true;
    EXPECT_EQ(asClass->GetExtensible(&isExtensible), S_OK);
    EXPECT_FALSE(isExtensible);
    EXPECT_EQ(asClass->SetInstance(true), E_FAIL);
  });
  // With this switch the extension no longer offers the class interface, so code that takes it for
  // a class gets a failure code.
  site.set("DICO_ISOLATE_EXTENSION");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    void* asClass = nullptr;
    EXPECT_TRUE(FAILED(extensionNamed("Priced")->QueryInterface(IID_WEMIDicClass, &asClass)));
  });
}

// Scoped is compared with its scope Part alone, so Mass of Tool is not reported. Free has no scope
// to narrow the check, so its Size is compared with all classes and clashes with that of Tool.
TEST(Extension, AttributeNamesAreCheckedAgainstItsScopesOrElseEveryClass) {
  Site site;
  site.checkPackages("P");
  site.checkedPackage("P", R"(
      <Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>
      <Class Name="Tool"><Simple Name="Mass" Type="Double"/><Simple Name="Size" Type="Double"/></Class>
      <Extension Name="Scoped" ScopeNames="Part"><Simple Name="Mass" Type="Double"/></Extension>
      <Extension Name="Free"><Simple Name="Size" Type="Double"/></Extension>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadChecked("P"), S_OK);
    // The check is asked for by hand, one attribute at a time. It reports clashes as errors in the
    // outcome, which are read after the run.
    theDictionary().checkNameUniqueness(extensionObject("Scoped").ownAttribute("Mass"));
    theDictionary().checkNameUniqueness(extensionObject("Free").ownAttribute("Size"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("unique among local attributes and extended Class attributes"));
  EXPECT_THAT(outcome.errors, HasSubstr("... Simple P.Part.Mass"));
  EXPECT_THAT(outcome.errors, HasSubstr("... Simple P.Tool.Size"));
  EXPECT_THAT(outcome.errors, Not(HasSubstr("... Simple P.Tool.Mass")));
}

}  // namespace
