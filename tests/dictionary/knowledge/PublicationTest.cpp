/*
 * Checks how loaded packages become published types: which are exposed, which super type each
 * gets, and what members, properties, icons and statuses it shows. The tests register packages on
 * a Site, load them inside run and compare the type dictionary with the metadata dictionary. A
 * type whose declared super is unexposed is attached to the nearest exposed one and takes over the
 * members in between. Further tests change the state after the load, by removal, renaming,
 * reloading or enrichment, and check that both views still agree with the declarations.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/dictionary/knowledge/KnowledgeFixture.h"

namespace knowledge_tests {
namespace {

// Screw derives from Hidden, which derives from Part, but Hidden is not exposed, so Screw is
// published under Part. Grade is on Hidden and Screw, Finish on Hidden alone and Colour on Part
// alone, which lets a test see from which level a property was taken.
constexpr char kFamily[] = R"(
    <Class Name="Part" IconName="part" Colour="grey"><Simple Name="mass" Type="Double" Protection="Free"/></Class>
    <Class Name="Hidden" SuperName="Part" CustomerExposition="None" Grade="hidden" Finish="raw">
      <Volatile Name="age" TypeName="Integer"/><Simple Name="code" Type="String" Protection="Free"/></Class>
    <Class Name="Screw" SuperName="Hidden" Grade="own"><Simple Name="pitch" Type="Integer" Protection="Free"/></Class>
    <Class Name="Old" SuperName="Part" Deprecated="Yes"/>
    <Enum Name="Size" CustomerExposition="Programmer"><Enumerator Name="S" Value="1"/><Enumerator Name="M" Value="2"/></Enum>
    <Enum Name="Unused"/>
    <Extension Name="Priced" ScopeNames="Part"/>
    <RelationClass Name="Uses"/>)";

TEST(Publication, ALoadPublishesWhatIsExposed) {
  Site site;
  site.package("P", kFamily, kTop);
  site.package("Pictures", R"(<Class Name="Picture" CustomerExposition="Programmer"/>)", R"(ModelerType="Resources")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P;Pictures"), S_OK);
    // Hidden is unexposed, Old deprecated and Unused without enumerators. The order is classes,
    // then the relation, the extension and the enumeration, not that of the XML.
    EXPECT_THAT(listedIn("P"), ElementsAre("Part", "Screw", "Uses", "Priced", "Size"));
    EXPECT_THAT(listedIn("Pictures"), ElementsAre("Picture")) << "a package of no modeler goes under its own name";
    EXPECT_THAT(listedIn("REDozaDaredud"), ElementsAre("DatabaseObjectType"));
    // Deprecation takes a type out of the package's list, but a lookup by name still finds it.
    EXPECT_TRUE(published("Old"));
    EXPECT_FALSE(published("Hidden"));
    EXPECT_FALSE(published("Unused"));

    EXPECT_EQ(superNameOf("Screw"), "Part");
    // An unexposed type also gets a super type, although it is not published itself.
    EXPECT_EQ(superNameOf("Hidden"), "Part");
    EXPECT_EQ(superNameOf("Uses"), "DatabaseObjectType");
    const QAVIType_var screw = published("Screw");
    // A null type counts as a super of anything.
    EXPECT_TRUE(screw->IsaSortOf(nullptr) && screw->IsaSortOf(libraryTypes()->GetRootType()));
    // Hidden is the declared super of Screw, but the published chain passes it over.
    EXPECT_FALSE(screw->IsaSortOf(loadedType("Hidden")));
    EXPECT_TRUE(QAVIHwoType_var(screw)->IsaKindOf("Part"));
    EXPECT_FALSE(QAVIHwoType_var(screw)->IsaKindOf("Nothing"));
    EXPECT_FALSE(QAVIHwoType_var(screw)->IsaKindOf(QAVIHwoType_var(libraryTypes()->GetStringType())));
    QAVListValQAVIType_var subTypes;
    published("Part")->ScanSubTypes(subTypes);
    // Screw counts as a subtype of Part, since Hidden is skipped in this direction too.
    EXPECT_THAT(typeNames(subTypes), ElementsAre("Screw", "Old"));

    QAVIType_var size;
    // Part exists but is a class, which gives S_FALSE and not an error.
    EXPECT_EQ(theManager()->GetEnumType("Part", size), S_FALSE);
    ASSERT_EQ(theManager()->GetEnumType("Size", size), S_OK);
    EXPECT_TRUE(size->IsaSortOf(libraryTypes()->GetEnumereType()));
    EXPECT_EQ(QAVIEnumere_var(size)->Find("M"), 2);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Publication, ASuperTypeComesBackWithThePackageThatARemovalTook) {
  Site site;
  site.package("Base", R"(<Class Name="Part"/>)", kTop);
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/><Extension Name="Priced" ScopeNames="Part"/>)", kTop);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    EXPECT_EQ(superNameOf("Screw"), "Part");
    EXPECT_EQ(superNameOf("Priced"), "Part");
    // Shop stays loaded, so Screw and Priced live on while the type they hang under is gone.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_NE(superNameOf("Screw"), "Part");
    EXPECT_NE(superNameOf("Priced"), "Part");

    // Loading Base alone must attach them again; Shop is not loaded a second time.
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_EQ(superNameOf("Screw"), "Part");
    EXPECT_EQ(superNameOf("Priced"), "Part");
    EXPECT_TRUE(QAVIHwoType_var(published("Screw"))->IsaKindOf("Part"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Publication, ATypePublishesTheMembersOfTheSupersThatItPassesOver) {
  Site site;
  site.package("P", kFamily, kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Hidden's members follow Screw's own as if Screw had declared them. Its Simple "code" comes
    // before its Volatile "age", although the XML has them the other way round. "mass" belongs to
    // the published Part and needs inheritance.
    EXPECT_THAT(attributeNames(published("Screw")), ElementsAre("pitch", "code", "age"));
    EXPECT_THAT(attributeNames(published("Screw"), true), ElementsAre("pitch", "code", "age", "mass"));

    const QAVITypeExtension_var screw = business("Screw");
    QAVAttributeInfos* found = nullptr;
    QAVIAttributesDescription_var exactType;
    EXPECT_EQ(screw->FindByNameAndExactType("mass", found, exactType), S_OK);
    EXPECT_EQ(nameOf(exactType.get()), "Part");
    // The caller owns the description. The pointer dangles from here until the next lookup, which
    // must reset it to null on a miss.
    delete found;
    EXPECT_EQ(screw->FindByNameAndExactType("nothing", found, exactType), E_FAIL);
    EXPECT_EQ(found, nullptr);

    QAVUnicodeString value;
    // Both Screw and Hidden declare Grade, and the type's own value wins.
    EXPECT_EQ(screw->FindPropertyByName("Grade", value), S_OK);
    EXPECT_EQ(value, "own");
    // Finish stands on the skipped Hidden and so counts as Screw's own, whereas Colour on the
    // published Part is found with inheritance only.
    EXPECT_EQ(screw->FindPropertyByName("Finish", value), S_OK);
    EXPECT_EQ(screw->FindPropertyByName("Colour", value), S_FALSE);
    EXPECT_EQ(screw->FindPropertyByNameWithInheritance("Colour", value), S_OK);
    EXPECT_EQ(value, "grey");

    // A miss is remembered, and only the type's own SetProperty replaces it.
    EXPECT_EQ(screw->FindPropertyByNameWithInheritance("Late", value), S_FALSE);
    EXPECT_EQ(business("Part")->SetProperty("Late", "above"), S_OK);
    EXPECT_EQ(screw->FindPropertyByNameWithInheritance("Late", value), S_FALSE);
    EXPECT_EQ(screw->ListProperties().Size(), 3);
    EXPECT_EQ(screw->SetProperty("Late", "own"), S_OK);
    // A value set once is not overwritten: "again" is turned down and "own" is what the reload
    // below must keep.
    EXPECT_EQ(screw->SetProperty("Late", "again"), S_FALSE);
    EXPECT_EQ(screw->SetProperty("", "x"), E_FAIL);
    EXPECT_EQ(theManager()->ReloadJyrDictionary(), S_OK);
    EXPECT_EQ(screw->FindPropertyByName("Late", value), S_OK);
    EXPECT_EQ(value, "own");
  });
}

// A load asks every type that it publishes for its super type, and that must neither change nor add to what the class
// declares.
TEST(Publication, LeavesWhatAClassDeclaresAsItIs) {
  Site site;
  site.package("P", R"(
      <Class Name="Part"><Simple Name="mass" Type="Double" Protection="Free"/></Class>
      <Class Name="Screw" SuperName="Part" Abbreviation="scr" Grade="own">
        <Simple Name="pitch" Type="Integer" Protection="Free"/><Volatile Name="age" TypeName="Integer"/></Class>)",
               kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Captures the declared side: the cache text of both classes and the volatiles of Screw.
    const auto declarations = [] {
      QAVListValWEMIDicVolatile_var volatiles;
      classNamed("Screw")->GetVolatiles(volatiles, true);
      return std::tuple(cacheTextOf(classNamed("Part").get()), cacheTextOf(classNamed("Screw").get()),
                        namesOf(volatiles));
    };
    // Captures the published side of the same classes, for comparison before and after a reload.
    const auto asTypes = [] {
      return std::tuple(superNameOf("Screw"), superNameOf("Part"), attributeNames(published("Screw"), true));
    };
    const auto types = std::tuple("Part", "DatabaseObjectType", Texts{"pitch", "age", "mass"});

    // Taken after the load, so it cannot show by itself what the load changed. The checks on its
    // parts cover that: "age" must be the sole volatile of Screw, once.
    const auto declared = declarations();
    EXPECT_THAT(std::get<1>(declared), AllOf(HasSubstr("scr"), HasSubstr("own")));
    EXPECT_THAT(std::get<2>(declared), ElementsAre("age"));
    EXPECT_EQ(asTypes(), types);

    EXPECT_EQ(theManager()->ReloadJyrDictionary(), S_OK);
    EXPECT_EQ(asTypes(), types);
    // The reload computes the super types anew, and the declarations must come out equal to the
    // earlier capture.
    EXPECT_EQ(declarations(), declared);
  });
}

TEST(Publication, OnlyAForcedPublicationStartsAnew) {
  Site site;
  site.package("P", kFamily, kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Changed after the load, when Hidden has already been passed over.
    theDictionary().getGenericClass("Hidden", false, false)->SetCustomerExposition(WEMDicCUSTOMEREXPOSITION_PROGRAMMER);
    // Without force, what is already published stands, so the new exposition has no effect yet.
    implementationOf<NyxDicPackage>(packageNamed("P"))->PublishInJyr(false);
    EXPECT_FALSE(published("Hidden"));
    EXPECT_EQ(superNameOf("Screw"), "Part");

    EXPECT_EQ(theManager()->ReloadJyrDictionary(), S_OK);
    // The reload takes up the new exposition: Hidden now stands between Screw and Part, and is
    // listed last, not at its place in the XML.
    EXPECT_EQ(superNameOf("Screw"), "Hidden");
    EXPECT_THAT(listedIn("P"), ElementsAre("Part", "Screw", "Uses", "Priced", "Size", "Hidden"));
  });
}

// Renaming is no new filing: the type keeps its place in its package, and only its new name finds it.
TEST(Publication, ARenamedTypeKeepsItsPlace) {
  Site site;
  site.package("P", kFamily, kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // A named object, because SetName takes a pointer.
    const QAVString newName = "Rivet";
    ASSERT_EQ(theDictionary().getGenericClass("Screw", false, false)->SetName(&newName), S_OK);
    EXPECT_FALSE(published("Screw"));
    // Both dictionaries must give the same type under the new name.
    ASSERT_EQ(published("Rivet"), loadedType("Rivet"));
    EXPECT_EQ(QAVSuperTypeOf(*published("Rivet"))->Name(), "Part");
    EXPECT_THAT(listedIn("P"), ElementsAre("Part", "Rivet", "Uses", "Priced", "Size"));
  });
}

TEST(Publication, ARemovedPackageLeavesNoTypeBehind) {
  Site site;
  site.package("P", kFamily, kTop);
  site.package("Q", R"(<Class Name="Bolt" SuperName="Hidden"/><Extension Name="Taxed" ScopeNames="Part"/>)",
               R"(ModelerType="Top" UseNames="P")");
  site.run([] {
    // Loading Q brings in P as well, because Q names it in UseNames.
    ASSERT_EQ(loadPackages("Q"), S_OK);
    // Both are taken before the removal, to be asked again when their package is gone.
    const QAVIType_var part = published("Part");
    const QAVAttributeInfos code = described("Bolt", "code");
    const QAVString newName = "Rivet";
    // Renamed first, so that the removal has to clear a type whose name differs from the one it
    // was loaded under.
    ASSERT_EQ(theDictionary().getGenericClass("Screw", false, false)->SetName(&newName), S_OK);
    EXPECT_TRUE(published("Rivet"));

    ASSERT_EQ(removePackage("P"), S_OK);
    EXPECT_THAT(listedIn("P"), IsEmpty());
    // With Hidden and Part gone, a class falls back to the root type and an extension to
    // KnowledgeObject.
    EXPECT_EQ(superNameOf("Bolt"), "DatabaseObjectType");
    EXPECT_EQ(superNameOf("Taxed"), "KnowledgeObject");
    EXPECT_THAT(attributeNames(published("Bolt"), true), IsEmpty());

    // What a caller still holds stays safe to ask, and asking does not bring it back.
    bool canWrite = false;
    // The result is not compared; the call just has to return.
    code->HasCustoUserAccess(canWrite);
    // With no translation to find, the label is the attribute's name.
    EXPECT_EQ(code.GetNLSName(part), "code");
    EXPECT_THAT(attributeNames(part, true), IsEmpty());
    EXPECT_FALSE(published("Part"));

    ASSERT_EQ(loadPackages("P"), S_OK);
    // The reload makes a new type; the handle from before the removal does not come back to life.
    EXPECT_TRUE(published("Part") && published("Part") != part);
  });
}

TEST(Publication, NeitherDepthNorANamesakeOfTheRootHarmsIt) {
  // Deep enough that a walk up the super types that recursed once per level would risk exhausting
  // the stack.
  constexpr int depth = 20000;
  // Bears the name of the root type, so a walk that told them apart by name alone could end early
  // or go round in circles. Its property, icon and extensibility must reach the deepest class.
  std::string classes = R"(<Class Name="DatabaseObjectType" Mark="x" IconName="top" CustomerExtensible="Yes"/>)";
  // Counts down, so each class is declared before its super: C20000 comes first, under C19999, and
  // C1 last, under DatabaseObjectType.
  for (int i = depth; i > 0; --i) {
    const std::string super = i == 1 ? "DatabaseObjectType" : "C" + std::to_string(i - 1);
    classes += "<Class Name='C" + std::to_string(i) + "' SuperName='" + super + "'/>";
  }
  Site site;
  site.package("P", classes, kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    QAVUnicodeString text;
    EXPECT_TRUE(published("C20000")->IsaSortOf(libraryTypes()->GetRootType()));
    EXPECT_EQ(business("C20000")->FindPropertyByNameWithInheritance("Mark", text), S_OK);
    EXPECT_EQ(business("C20000")->GetIconName(text, true), S_OK);
    EXPECT_TRUE(business("C20000")->GetExtensibilityStatus());
    EXPECT_THAT(attributeNames(published("C20000"), true), IsEmpty());
  });
}

TEST(Publication, AnExtensionHangsUnderWhatItsScopesHaveInCommon) {
  Site site;
  site.package("P", R"(
      <Class Name="A"/><Class Name="B" SuperName="A"/><Class Name="C" SuperName="A"/><Class Name="Other"/>
      <Class Name="Shy" SuperName="A" CustomerExposition="None"/><Class Name="S1" SuperName="Shy"/>
      <Class Name="S2" SuperName="Shy"/><PathType Name="Way"/>
      <Extension Name="One" ScopeNames="B"/><Extension Name="Sub" SuperName="One"/>
      <Extension Name="Siblings" ScopeNames="B;C"/><Extension Name="WithSuper" ScopeNames="B;C;A"/>
      <Extension Name="UnderShy" ScopeNames="S1;S2"/><Extension Name="Unrelated" ScopeNames="B;Other"/>
      <CustomerExtension Name="Customer" ScopeNames="B"/>
      <Extension Name="OnPath" ScopeNames="Way" CustomerExposition="Programmer"/>)",
               kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // B and C share A. Adding A itself to the scopes changes nothing, and S1 and S2 share Shy,
    // which is unexposed and gives way to A. Scopes without a common class, a customer extension
    // and a scope on a path type end at KnowledgeObject.
    const std::pair<const char*, const char*> cases[] = {
        {"One", "B"},
        {"Sub", "One"},
        {"Siblings", "A"},
        {"WithSuper", "A"},
        {"UnderShy", "A"},
        {"Unrelated", "KnowledgeObject"},
        {"Customer", "KnowledgeObject"},
        {"OnPath", "KnowledgeObject"},
    };
    // Sub names no scopes and takes its place from its SuperName.
    for (const auto& [extension, super] : cases) EXPECT_EQ(superNameOf(extension), super) << extension;

    QAVListValQAVIType_var scopes;
    EXPECT_EQ(business("Siblings")->ScopesOfAnExtension(scopes), S_OK);
    EXPECT_THAT(typeNames(scopes), ElementsAre("B", "C"));
    // The path type is not returned as a scope, which leaves none: S_FALSE for an extension,
    // against E_INVALIDARG for the class A.
    EXPECT_EQ(business("OnPath")->ScopesOfAnExtension(scopes), S_FALSE);
    EXPECT_EQ(business("A")->ScopesOfAnExtension(scopes), E_INVALIDARG);
    QAVUnicodeString label;
    EXPECT_EQ(business("OnPath")->GetNLSName("x", label), S_FALSE);
    // Without a translation the requested name itself becomes the label, even if no such attribute
    // exists.
    EXPECT_EQ(label, "x");
  });
}

TEST(Publication, ACatalogExtensionIsMadeFromDescriptions) {
  Site site;
  site.package("P", kFamily, kTop);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const WEMIDicPackage_var package = packageNamed("P");
    QAVListValQAVAttributeInfos attributes{QAVAttributePLMInfos(libraryTypes()->GetStringType(), "title"),
                                           QAVAttributePLMInfos(libraryTypes()->FindMagnitude("LENGTH"), "width")};
    QAVIType_var chapter;
    ASSERT_EQ(package->CreateCatalogExtension("Chapter", "Priced", attributes, chapter), S_OK);
    // The handle returned is the published type itself, available without another load.
    EXPECT_EQ(chapter, published("Chapter"));
    EXPECT_EQ(superNameOf("Chapter"), "Priced");
    EXPECT_FALSE(business("Chapter")->GetSearchableStatus());
    EXPECT_EQ(described("Chapter", "width").Type()->Name(), "LENGTH");

    // Descriptions that were built already follow a later enrichment.
    attributes = {QAVAttributePLMInfos(libraryTypes()->GetDateType(), "issued")};
    EXPECT_EQ(WEMIDicExtension_var(chapter)->EnrichExtensionModelingAChapter(attributes), S_OK);
    // The enriched attribute is added after the existing ones, and "chapter", obtained before,
    // shows it.
    EXPECT_THAT(attributeNames(chapter), ElementsAre("title", "width", "issued"));

    // The failures in turn: no super extension named, a name already taken, an unknown super
    // extension, and an attribute of a list type.
    EXPECT_EQ(package->CreateCatalogExtension("New", "", attributes, chapter), E_INVALIDARG);
    EXPECT_EQ(package->CreateCatalogExtension("Chapter", "Priced", attributes, chapter), E_FAIL);
    EXPECT_EQ(package->CreateCatalogExtension("New", "Nothing", attributes, chapter), E_FAIL);
    // Added behind the valid "issued", so the creation fails on the second attribute and must
    // leave nothing half made.
    attributes.Append(QAVAttributePLMInfos(libraryTypes()->GetListType(), "items"));
    EXPECT_EQ(package->CreateCatalogExtension("New", "Priced", attributes, chapter), E_FAIL);
    // The handle still held Chapter before these calls, so this also shows that a failure empties
    // it.
    EXPECT_FALSE(chapter || published("New"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Unable to compute primityve for Simple 'items'"));
  EXPECT_THAT(outcome.errors, HasSubstr("Could not create Extension 'New' as sub Extension of 'Nothing'"));
}

TEST(KnowledgeStatuses, FollowFromTheDeclarationAndThePackage) {
  Site site;
  site.package("P", R"(
      <Class Name="Open" CustomerExtensible="Yes" Specializable="Yes"/>
      <Class Name="Closed" SuperName="Open" CustomerExtensible="No" Searchable="No"/>
      <Class Name="ForPrograms" CustomerExposition="ProgrammerOnly"/><Class Name="Unexposed" CustomerExposition="None"/>
      <Class Name="PLMDelegatedObject"/><Class Name="PLMPort"/><RelationClass Name="Uses"/>
      <Class Name="Fine" SuperName="Open" Discipline="Yes">
        <Property Name="JyrDisciplineAttributeValue" Value="Fineness"/></Class>
      <Extension Name="Extra" ScopeNames="Open"/>)",
               kTop);
  site.package("Ours", R"(<Class Name="Our" SuperName="Open"/>)", R"(ModelerType="Custo" UseNames="P")");
  site.run([] {
    ASSERT_EQ(loadPackages("Ours"), S_OK);
    // Nature and origin, then a letter each for extensible, derivable, searchable, abstract, in the UI, in the
    // dictionary.
    const std::pair<const char*, const char*> cases[] = {
        {"Open", "00EDS-UK"},
        {"Closed", "00E---UK"},
        {"ForPrograms", "00-----K"},
        {"Unexposed", "00------"},
        {"PLMDelegatedObject", "00--SAUK"},
        {"Fine", "01E-S-UK"},
        {"Extra", "10--S-UK"},
        {"Our", "22--S-UK"},
    };
    // Closed keeps its E under the extensible Open although it declares "No". For Closed,
    // "00E---UK" reads nature 0, origin 0, extensible, not derivable, not searchable, not
    // abstract, in the UI and in the dictionary.
    for (const auto& [name, expected] : cases) {
      const QAVITypeExtension_var type = business(name);
      // The order must match the letters of "EDSAUK", which are picked by position.
      const unsigned char statuses[] = {
          type->GetExtensibilityStatus(), type->GetDerivabilityStatus(), type->GetSearchableStatus(),
          type->GetAbstractStatus(),      type->IsShownInUI(),           type->IsShownInKnowledgeDictionary()};
      // Converted to int so that the codes are written as digits.
      std::string found = std::to_string(int(type->GetNature())) + std::to_string(int(type->GetOrigin()));
      for (std::size_t i = 0; i < std::size(statuses); ++i) found += statuses[i] ? "EDSAUK"[i] : '-';
      EXPECT_EQ(found, expected) << name;
    }

    using CoreType = QAVHwoCoreTypeServices::HwoCoreType;
    CoreType core = CoreType::None;
    for (const auto& [name, expected] :
         {std::pair{"Open", CoreType::Business}, {"PLMPort", CoreType::Port}, {"Uses", CoreType::Relation}}) {
      EXPECT_EQ(business(name)->GetCoreType(core), S_OK);
      EXPECT_EQ(core, expected) << name;
    }
    // An extension has no core type of its own, and the call fails.
    EXPECT_EQ(business("Extra")->GetCoreType(core), E_FAIL);
    // Found by the value of the class's JyrDisciplineAttributeValue property, not by the class
    // name.
    EXPECT_EQ(QAVHwoTypeServices::FindDisciplineType("Fineness"), published("Fine"));
    EXPECT_THAT(listedIn("P"), testing::Contains("Our")) << "a customization is published under its modeler";
  });
}

TEST(KnowledgeIcons, AreOwnOrInherited) {
  Site site;
  // Made a std::string first, because two character arrays cannot be joined with a plus.
  site.package("P", std::string(kFamily) + R"(<Class Name="Shy" CustomerExposition="None" IconName="shy"/>)", kTop);
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    QAVUnicodeString icon;
    EXPECT_EQ(business("Shy")->GetIconName(icon, false), S_OK) << "known before anything is computed";
    // Without inheritance, a type that declares no icon reports S_FALSE.
    EXPECT_EQ(business("Screw")->GetIconName(icon, false), S_FALSE);
    EXPECT_EQ(business("Screw")->GetIconName(icon, true), S_OK);
    // The icon comes from Part, past Hidden, which has none.
    EXPECT_EQ(icon, "part");

    const QAVITypeExtension_var uses = business("Uses");
    EXPECT_EQ(uses->GetIconName(icon, true), S_FALSE);
    // An empty name is turned down, and the type remains without an icon until the next call sets
    // one.
    EXPECT_EQ(uses->SetIconName(""), S_FALSE);
    EXPECT_EQ(uses->SetIconName("link"), S_OK);
    EXPECT_EQ(uses->GetIconName(icon, true), S_OK);
    EXPECT_EQ(icon, "link");
  });
}

}  // namespace
}  // namespace knowledge_tests
