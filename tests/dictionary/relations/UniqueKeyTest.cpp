/*
 * Loads unique keys that refer to classes, extensions and attributes of another package, and
 * checks how they are listed, written, read back and bound again. Package "Keys" uses "Base", so
 * loading "Keys" brings in the classes it needs. The lists come from the manager, with inherited
 * keys in front of own ones, and the tests address keys by their position in them. Several tests
 * remove and reload one of the two sides, because a key and its class can live in different
 * packages and either may go first.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::HasSubstr;

// Expects S_OK even when the class has no keys, so callers can test the list for emptiness. The
// overload that takes an extension returns S_FALSE in that case.
QAVListValWEMIDicUniqueKey_var keysOf(const char* className, bool ownOnly = false) {
  QAVListValWEMIDicUniqueKey_var keys;
  EXPECT_EQ(theManager()->GetUniqueKeys(className, keys, ownOnly), S_OK);
  return keys;
}

// S_FALSE has to go with an empty list, which is also the answer once the class of the key is
// gone.
Texts attributesOfKey(const WEMIDicUniqueKey_var& key) {
  QAVListValWEMIDicSimple_var attributes;
  const HRESULT rc = key->GetUKAttributes(attributes);
  EXPECT_EQ(rc, attributes.empty() ? S_FALSE : S_OK);
  return namesOf(attributes);
}

class UniqueKey : public testing::Test {
 protected:
  UniqueKey() {
    // "Stocked" is scoped to "Item" and so reaches "Part" as well, while "Painted" is scoped to
    // "Part" alone; the faulty cases rely on this difference.
    site.package("Base", R"(
      <Class Name="Item"><Simple Name="Number" Type="Integer"/><Simple Name="Site" Type="Integer"/></Class>
      <Class Name="Part" SuperName="Item"><Simple Name="Serial" Type="Integer"/></Class>
      <Extension Name="Stocked" ScopeNames="Item"><Simple Name="Shelf" Type="Integer"/></Extension>
      <Extension Name="Painted" ScopeNames="Part"/>
      <RelationClass Name="Uses"><Simple Name="Position" Type="Integer"/></RelationClass>)");
    // The names in AttributeNames may be separated by a blank or by a semicolon, and both forms
    // are used. "BySerial" says "yes" and "ByShelf" says "Yes", which gives different answers
    // below.
    site.package("Keys", R"(
      <UniqueKey Name="BySerial" ClassName="Part" AttributeNames="Serial Number" IncludesComposer="yes"/>
      <UniqueKey Name="ByShelf" ClassName="Part" ExtensionName="Stocked" AttributeNames="Shelf" IncludesComposer="Yes"/>
      <UniqueKey Name="ByNumber" ClassName="Item" AttributeNames="Number;Site"/>
      <UniqueKey Name="ByPosition" ClassName="Uses" AttributeNames="Position"/>)",
                 R"(UseNames="Base")");
  }

  Site site;
};

TEST_F(UniqueKey, IsListedByItsClassItsExtensionAndTheirHeirs) {
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Keys"), S_OK);
    auto keys = keysOf("Part");
    // "ByNumber" comes first because it is inherited from "Item". The check has to stop the test
    // on failure, as the next lines index into the list.
    ASSERT_EQ(namesOf(keys), (Texts{"ByNumber", "BySerial", "ByShelf"}));
    // Attributes are expected in the reverse of the declared order: "Number;Site" answers "Site",
    // "Number".
    EXPECT_EQ(attributesOfKey(keys[1]), (Texts{"Site", "Number"}));
    EXPECT_EQ(attributesOfKey(keys[2]), (Texts{"Number", "Serial"}));
    // The lower-case "yes" of "BySerial" does not count as set.
    EXPECT_FALSE(keys[2]->IsIncludingComposer());
    EXPECT_TRUE(keys[3]->IsIncludingComposer());
    EXPECT_EQ(cacheTextOf(keys[3].get()),
              R"(<UniqueKey Name="ByShelf" ClassName="Part" ExtensionName="Stocked" IncludesComposer="Yes" )"
              "AttributeNames=\"Shelf;\"/>\n");

    EXPECT_EQ(namesOf(keysOf("Part", true)), (Texts{"BySerial", "ByShelf"}));
    EXPECT_EQ(namesOf(keysOf("Uses")), Texts{"ByPosition"});
    EXPECT_EQ(theManager()->GetUniqueKeys("Part", "Stocked", keys, false), S_OK);
    EXPECT_EQ(namesOf(keys), Texts{"ByShelf"});
    // The key on "Stocked" is declared for "Part", and keys pass from a class to its heirs, not up
    // to "Item".
    EXPECT_EQ(theManager()->GetUniqueKeys("Item", "Stocked", keys, false), S_FALSE);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(UniqueKey, ReadsBackWithItsAttributesInTheSameOrder) {
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Keys"), S_OK);
    for (const auto write : {cacheTextOf, xmlTextOf}) {
      const Texts before = attributesOfKey(keysOf("Item")[1]);
      // Take the text before the package is removed. The second pass writes the key that was read
      // from the first pass's text.
      const std::string text = write(keysOf("Item")[1].get());
      // The text keeps the declared order although the attribute list is reversed. Written in the
      // list's order, the names would change places with each round trip.
      EXPECT_THAT(text, HasSubstr(R"(AttributeNames="Number;Site;")"));
      ASSERT_EQ(removePackage("Keys"), S_OK);
      ASSERT_EQ(loadText("Keys", text), S_OK);
      EXPECT_EQ(attributesOfKey(keysOf("Item")[1]), before);
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(UniqueKey, TheFirstStandsForAMissingIdentifierSet) {
  site.run([] {
    ASSERT_EQ(loadPackages("Keys"), S_OK);
    QAVListValWEMIDicSimple_var attributes;
    EXPECT_EQ(classNamed("Part")->GetIdentifierSetAttributes(attributes), S_OK);
    // These are the attributes of "BySerial", the first key of "Part" itself. The inherited
    // "ByNumber" would have given "Site" and "Number".
    EXPECT_EQ(namesOf(attributes), (Texts{"Number", "Serial"}));
    unsigned char hasOne = false;
    // The flag carries the answer here: S_FALSE is returned although the flag is set. It starts as
    // false, so the call must have changed it.
    EXPECT_EQ(classNamed("Part")->HasIdentifierSet(&hasOne), S_FALSE);
    EXPECT_TRUE(hasOne);
  });
}

TEST_F(UniqueKey, MakesThePackageOfItsClassADirectPrerequisite) {
  site.run([] {
    ASSERT_EQ(loadText("Typed", R"(<Class Name="Tool"/>)", R"(ModelerType="Top")"), S_OK);
    // "Keyed" does not name "Typed" as used; the reference to "Tool" alone creates the
    // prerequisite.
    ASSERT_EQ(loadText("Keyed", R"(<UniqueKey Name="K" ClassName="Tool"/>)"), S_OK);
    QAVListValQAVUnicodeString names;
    theDictionary().findPackage("Keyed")->GetDirectPrereqPackageNames(names);
    EXPECT_EQ(textsOf(names), Texts{"Typed"});
  });
}

TEST_F(UniqueKey, AFaultyOneFailsTheLoadAndLeavesItsClass) {
  // Each fragment completes a UniqueKey element named "K". The rows cover an empty class name, an
  // extension given as a class, a class given as an extension, an extension whose scope does not
  // include "Item", attributes without a class, and an unknown attribute, where 'y' has index 2 in
  // "x;Number;y" counted from zero.
  const std::pair<std::string, const char*> cases[] = {
      {R"(ClassName="")", "_className is NULL for "},
      {R"(ClassName="Stocked")", "Could not find any Class or RelationClass named 'Stocked'"},
      {R"(ClassName="Item" ExtensionName="Part")", "Could not find any Extension for _extensionName 'Part'"},
      {R"(ClassName="Item" ExtensionName="Painted")", "Failed to process 'UniqueKey Faulty.K'"},
      {R"(AttributeNames="Number")", "Data member _class is NULL"},
      {R"(ClassName="Item" ExtensionName="Stocked" AttributeNames="x;Number;y")",
       "... [2] attribute 'y' does NOT belong to 'Class Base.Item'"},
  };
  for (const auto& faulty : cases) {
    const Outcome outcome = site.run([&] {
      ASSERT_EQ(loadPackages("Base"), S_OK);
      EXPECT_EQ(loadText("Faulty", "<UniqueKey Name='K' " + faulty.first + "/>"), E_FAIL);
      // A failed load must not leave the key attached to the class, which belongs to "Base" and
      // stays loaded.
      EXPECT_TRUE(keysOf("Item").empty());
      EXPECT_TRUE(keysOf("Stocked").empty());
    });
    EXPECT_THAT(outcome.errors, HasSubstr(faulty.second));
  }
}

TEST_F(UniqueKey, AnswersAsUnresolvedOnceItsClassIsGone) {
  site.run([] {
    ASSERT_EQ(loadPackages("Keys"), S_OK);
    // Position 3 is "ByShelf", which refers to a class, an extension and an attribute, so the
    // removal of "Base" cuts all three references.
    const WEMIDicUniqueKey_var key = keysOf("Part")[3];
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(attributesOfKey(key), Texts{});
    // What belonged to "Base" disappears from the text; the key's own name and flag remain.
    EXPECT_EQ(cacheTextOf(key.get()), "<UniqueKey Name=\"ByShelf\" IncludesComposer=\"Yes\"/>\n");
    // The key has to be removable even though its class went before it.
    EXPECT_EQ(removePackage("Keys"), S_OK);
  });
}

TEST_F(UniqueKey, KeepsItsPlaceInAClassThatStayedWhenWhatItInheritsComesBack) {
  site.package("Shop", R"(<Class Name="Screw" SuperName="Item"><Simple Name="Pitch" Type="Integer"/></Class>
                          <UniqueKey Name="ByNumber" ClassName="Screw" AttributeNames="Number"/>
                          <UniqueKey Name="ByPitch" ClassName="Screw" AttributeNames="Pitch"/>)",
               R"(UseNames="Base")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    // "Screw" stays loaded without its super "Item", and "ByNumber" loses the inherited attribute
    // it is built on, whereas "ByPitch" keeps its own.
    ASSERT_EQ(removePackage("Base"), S_OK);
    ASSERT_EQ(loadPackages("Base"), S_OK);
    const auto keys = keysOf("Screw", true);
    // "ByNumber" must be bound again in its old place and not appended behind "ByPitch", since the
    // first key of a class can stand in for its identifier set.
    ASSERT_EQ(namesOf(keys), (Texts{"ByNumber", "ByPitch"}));
    EXPECT_EQ(attributesOfKey(keys[1]), Texts{"Number"});
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(UniqueKey, ComesBackBehindTheKeysOfItsClassWhenThePackageOfTheClassIsLoadedAgain) {
  site.package("Tools", R"(<Class Name="Tool"><Simple Name="Code" Type="Integer"/></Class>
                           <UniqueKey Name="ByCode" ClassName="Tool" AttributeNames="Code"/>)");
  site.package("Shop", R"(<UniqueKey Name="ByShopCode" ClassName="Tool" AttributeNames="Code"/>)",
               R"(UseNames="Tools")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Tools"), S_OK);
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    ASSERT_EQ(namesOf(keysOf("Tool")), (Texts{"ByCode", "ByShopCode"}));

    ASSERT_EQ(removePackage("Tools"), S_OK);
    ASSERT_EQ(loadPackages("Tools"), S_OK);
    // "ByCode" is created anew by the reload while "ByShopCode" was waiting in "Shop" all along.
    // The waiting key still has to line up behind the one declared beside the class, as after the
    // first load.
    EXPECT_EQ(namesOf(keysOf("Tool")), (Texts{"ByCode", "ByShopCode"}));
  });
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace
