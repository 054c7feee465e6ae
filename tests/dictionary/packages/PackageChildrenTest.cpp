/*
 * Checks how a dictionary package owns, lists and finds its children, and what becomes of them
 * when the package goes. Each test body runs through a site's run call, with settings and package
 * files prepared before it. Children come from declaration text or from the package's create
 * methods, and are then looked up by kind and by name. Later tests keep handles across the removal
 * of a package, a flush at exit and the release of the manager, to show which objects are still
 * usable.
 */
#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::ElementsAre;

// Part is declared both as a global attribute and as a class, so lookups by that name have to
// choose between them.
constexpr char kShopDeclarations[] = R"(
  <GlobalSimple Name="Part" Type="String"/>
  <Class Name="Part"/>
  <Enum Name="Colour"/>
  <Class Name="Screw" SuperName="Part"/>
  <Class Name="Note"/>
  <Property Name="Hidden" Value="1"/>)";

TEST(PackageChildren, AreListedByKindAndFoundByName) {
  Site().run([] {
    ASSERT_EQ(loadText("Shop", kShopDeclarations), S_OK);
    const WEMIDicPackage_var shop = packageNamed("Shop");

    QAVListPtrIUnknown list;
    EXPECT_EQ(shop->GetElements(&list), S_OK);
    // Part appears twice, for the class and the global attribute of that name, while the property
    // is not listed as an element.
    EXPECT_THAT(takeNames(list), ElementsAre("Part", "Colour", "Screw", "Note", "Part"));
    EXPECT_EQ(shop->GetElements(WEMDicENUM, &list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("Colour"));
    EXPECT_EQ(shop->GetClasses(&list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("Part", "Screw", "Note"));

    QAVListValWEMIDicGenericClass_var types;
    EXPECT_EQ(shop->GetGenericClasses(types), S_OK);
    EXPECT_THAT(namesOf(types), ElementsAre("Part", "Screw", "Note"));
    QAVListValWEMIDicSimple_var simples;
    EXPECT_EQ(shop->GetGlobalSimples(simples), S_OK);
    EXPECT_THAT(namesOf(simples), ElementsAre("Part"));
    QAVListValQAVUnicodeString parts;
    // Screw counts as usable for Part because it names Part as its SuperName; Note has no such
    // link and is left out.
    implementationOf<NyxDicPackage>(shop)->getUsablesClasses(implementationOf<NyxDicObj>(classNamed("Part")), parts);
    EXPECT_THAT(textsOf(parts), ElementsAre("Part", "Screw"));

    EXPECT_EQ(elementNamed("Shop", "Part")->Type(), WEMDicCLASS) << "a class comes before a global attribute";
    EXPECT_FALSE(elementNamed("Shop", "Hidden"));

    WEMIDicClassRule_var rule;
    WEMIDicUniqueKey_var key;
    // Callers can tell these failures apart: a missing class rule gives S_FALSE, whereas a missing
    // unique key gives E_FAIL.
    EXPECT_EQ(shop->GetClassRule("Part", rule), S_FALSE);
    EXPECT_EQ(shop->GetUniqueKey("Part", key), E_FAIL);
    EXPECT_EQ(shop->GetInterfaces(&list), E_FAIL);
    EXPECT_EQ(shop->GetElements(nullptr), E_FAIL);
  });
}

TEST(PackageChildren, ARefusedClassLeavesNothingBehind) {
  Site().run([] {
    const WEMIDicPackage_var shop = createPackage("Shop");
    const QAVDbBinary uuid(QAVUuid::generate());
    // Passes a null id through unchanged, so a class can be requested with or without a uuid of
    // its own.
    const auto create = [&](const QAVString& name, const QAVDbBinary* id) {
      return receive<WEMIDicClass>([&](auto out) { return shop->CreateClass(&name, id, out); });
    };
    const WEMIDicClass_var part = create("Part", &uuid);
    ASSERT_TRUE(part);

    EXPECT_FALSE(create("Part", nullptr));
    EXPECT_TRUE(classNamed("Part") == part);
    // The name is new here but the uuid belongs to Part. The refusal must also leave no trace
    // under the new name, which the next line looks up.
    EXPECT_FALSE(create("Screw", &uuid));
    EXPECT_FALSE(classNamed("Screw"));
    EXPECT_EQ(shop->CreateClass(nullptr, nullptr, nullptr), E_FAIL);

    QAVListValWEMIDicClass_var classes;
    shop->GetClasses(classes);
    EXPECT_THAT(namesOf(classes), ElementsAre("Part"));
  });
}

TEST(PackageChildren, AnExtensionOfATakenNameIsRefusedAndAtBuildTimeReported) {
  // Runs the same clash twice on one site. The refusal is silent at first; once package checks and
  // the timer are switched on, the same steps must report the clash and the timer label.
  const auto errorsOfARepeat = [](Site& site) {
    const Outcome outcome = site.run([] {
      const WEMIDicPackage_var shop = createPackage("Shop");
      const QAVString name = "Part";
      const auto part = receive<WEMIDicClass>([&](auto out) { return shop->CreateClass(&name, nullptr, out); });
      EXPECT_FALSE(receive<WEMIDicExtension>([&](auto out) { return shop->CreateExtension(&name, nullptr, out); }));
      EXPECT_TRUE(classNamed("Part") == part);
    });
    return outcome.errors;
  };
  Site site;
  EXPECT_EQ(errorsOfARepeat(site), "");
  site.checkPackages("Shop");
  site.set("NYXDIC_PerfoTimer");
  EXPECT_THAT(errorsOfARepeat(site),
              testing::AllOf(testing::HasSubstr(
                                 "A Class or an Extension named Part already exists in Package Shop: Class Shop.Part"),
                             testing::HasSubstr("TimerLabel=NyxDicPackage_createClass_internal-NyxHashList_Search")));
}

TEST(PackageChildren, ARepeatedGlobalAttributeIsUnlistedAndGoesWithThePackage) {
  Site().run([] {
    NyxDicPackage* shop = implementationOf<NyxDicPackage>(createPackage("Shop"));
    const QAVString name = "Mass";
    const QAVDbBinary uuid(QAVUuid::generate());
    NyxDicAttribute* first = nullptr;
    NyxDicAttribute* other = nullptr;
    ASSERT_EQ(shop->createSimple(&name, &uuid, &first), S_OK);
    // Unlike a repeated class, a repeated global attribute is accepted, yet a lookup by name still
    // gives the first one.
    EXPECT_EQ(shop->createSimple(&name, nullptr, &other), S_OK);
    EXPECT_EQ(shop->getElement(name), first);
    // The repeated uuid is what causes the refusal, since the repeated name alone was accepted
    // above. The variable was also passed to the successful call, so the failing call has to reset
    // it to null.
    EXPECT_EQ(shop->createSimple(&name, &uuid, &other), E_FAIL);
    EXPECT_EQ(other, nullptr);

    ASSERT_EQ(removePackage("Shop"), S_OK);
    QAVListPtrIUnknown left;
    // The search goes through the manager rather than the package, so it would also reveal the
    // second attribute, had it survived the removal.
    theManager()->SearchByName(&name, &left);
    EXPECT_THAT(takeNames(left), testing::IsEmpty());
  });
}

TEST(PackageChildren, AHandleOnARemovedPackageIsEmptyAndCreatesNothing) {
  Site().run([] {
    ASSERT_EQ(loadText("Shop", kShopDeclarations), S_OK);
    const WEMIDicPackage_var shop = packageNamed("Shop");
    ASSERT_EQ(removePackage("Shop"), S_OK);

    const QAVString name = "Late";
    EXPECT_FALSE(receive<WEMIDicEnum>([&](auto out) { return shop->CreateEnum(&name, nullptr, out); }));
    EXPECT_FALSE(receive<WEMIDicComment>([&](auto out) { return shop->CreateComment(out); }));
    EXPECT_EQ(shop->addProperty("Late", "1"), E_FAIL);
    EXPECT_EQ(shop->AddUsedPackage(shop), E_FAIL);
    // The handle still knows the package's name, but the classes and other children declared above
    // are gone from its text.
    EXPECT_EQ(cacheTextOf(shop), "<Package Name=\"Shop\" ModelerName=\"Shop\" xmlns=\"UNKNOWN\" >\n</Package>\n");
  });
}

TEST(PackageChildren, AreLeftByAFlushAtExitButNeverOutliveTheirPackage) {
  Site site;
  site.unset("PWX_RQT_OUT");
  site.package("Shop", kShopDeclarations);
  site.package("Office", R"(<Class Name="Desk"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Shop;Office"), S_OK);
    // Not const, unlike the handles below, because the test releases it later to see what depends
    // on it.
    WEMIDicMgr_var manager = theManager();
    const WEMIDicPackage_var shop = packageNamed("Shop");
    const WEMIDicClass_var desk = classNamed("Desk");
    exit_flush(0);

    QAVListPtrIUnknown classes;
    // The classes must still be listed after both the flush at exit and an explicit flush of this
    // package.
    implementationOf<NyxDicPackage>(shop)->FlushAll();
    shop->GetClasses(&classes);
    EXPECT_THAT(takeNames(classes), ElementsAre("Part", "Screw", "Note"));

    const QAVString office = "Office";
    ASSERT_EQ(manager->RemovePackage(&office), S_OK);
    // The handle on Desk may still be called after its package is removed, but it no longer
    // reports a package name.
    EXPECT_EQ(desk->GetPackageName(), "");

    // With this handle released, the package handle stays callable but lists no classes, though
    // nobody removed Shop.
    manager = nullptr;
    shop->GetClasses(&classes);
    EXPECT_TRUE(classes.empty());
  });
}

}  // namespace
