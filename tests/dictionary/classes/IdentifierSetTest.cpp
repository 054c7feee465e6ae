/*
 * Checks which attributes identify a class, through sets that are declared in XML, inherited along
 * the chain of supers or created by the dictionary. The scenarios load packages, often remove and
 * reload them, and compare the names of the attributes in the order of the set. Sets refer to
 * attributes of other classes and packages, so several tests watch what becomes of a set when a
 * package goes away.
 */
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Callers that expect no attributes pass S_FALSE, which is the code for a class without a usable
// set.
Texts identifyingAttributesOf(const char* className, HRESULT expected = S_OK) {
  QAVListValWEMIDicSimple_var attributes;
  EXPECT_EQ(classNamed(className)->GetIdentifierSetAttributes(attributes), expected) << className;
  return namesOf(attributes);
}

// The names go into the XML as they are, so the caller chooses the separator, a blank or a
// semicolon. The attribute a is always present and the second one can be renamed.
std::string classIdentifiedBy(const std::string& names, const std::string& secondAttribute = "b") {
  return R"(<Class Name="C"><Simple Name="a" Type="Integer"/><Simple Name=")" + secondAttribute +
         R"(" Type="Integer"/><IdentifierSet Name="Key" IdentifierNames=")" + names + R"("/></Class>)";
}

TEST(IdentifierSet, AClassIsIdentifiedByTheNearestSetOfItsChain) {
  Site site;
  site.package("P", R"(
    <Class Name="Root"><Simple Name="id" Type="Integer"/><IdentifierSet Name="RootKey" IdentifierNames="id"/></Class>
    <Class Name="Middle" SuperName="Root">
      <Simple Name="code" Type="Integer"/><IdentifierSet Name="MiddleKey" IdentifierNames="id;code"/>
    </Class>
    <Class Name="Leaf" SuperName="Middle"/>
    <Class Name="Plain"/>
    <Class Name="Keyed" SuperName="Plain"><IdentifierSet Name="Empty" IdentifierUuids="ignored"/></Class>
    <Class Name="PLMEntity" SuperName="Root"/>
    <Class Name="Entity" SuperName="PLMEntity"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // Leaf has no set of its own and takes MiddleKey, the nearest one, rather than RootKey.
    EXPECT_THAT(identifyingAttributesOf("Leaf"), ElementsAre("id", "code"));
    EXPECT_THAT(identifyingAttributesOf("PLMEntity"), ElementsAre("id"));
    // PLMEntity still inherits RootKey from Root, but the class below it does not: the search does
    // not go past PLMEntity from there.
    EXPECT_THAT(identifyingAttributesOf("Entity", S_FALSE), IsEmpty());
    EXPECT_THAT(identifyingAttributesOf("Keyed", S_FALSE), IsEmpty());

    QAVListPtrIUnknown sets;
    // All sets of the chain are listed from the root down, whereas GetIdentifierSet looks only at
    // the class itself and finds none on Leaf.
    EXPECT_EQ(classNamed("Leaf")->GetIdentifierSets(&sets), S_OK);
    EXPECT_THAT(takeNames(sets), ElementsAre("RootKey", "MiddleKey"));
    WEMIDicIdentifierSet* own = nullptr;
    EXPECT_EQ(classNamed("Leaf")->GetIdentifierSet(&own), S_FALSE);

    // Keyed has a set without members. It counts as having one, but the code is S_FALSE as for a
    // class with none.
    for (const auto& [name, has, rc] :
         {std::tuple("Leaf", true, S_OK), std::tuple("Plain", false, S_FALSE), std::tuple("Keyed", true, S_FALSE)}) {
      unsigned char answer = !has;
      EXPECT_EQ(classNamed(name)->HasIdentifierSet(&answer), rc) << name;
      EXPECT_EQ(answer != 0, has) << name;
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(IdentifierSet, AndTheInstanceClassComeBackWithThePackageThatARemovalTook) {
  Site site;
  site.package("Base", R"(<Class Name="Item"><Simple Name="Number" Type="String"/></Class>
                          <RelationClass Name="Holds"><SubClause Name="from" TargetName="Item"/></RelationClass>)");
  site.package("Shop", R"(<Class Name="Screw" SuperName="Item" CreateInstName="Holds">
                            <IdentifierSet Name="ScrewKey" IdentifierNames="Number"/>
                          </Class>)");
  const Outcome outcome = site.run([] {
    const auto instanceClassOf = [](const char* className) {
      WEMIDicRelationClass_var instanceClass;
      classNamed(className)->GetCreateInstanceRelationClass(instanceClass);
      return nameOf(instanceClass);
    };
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    // Base holds the super class, the identifying attribute and the instance class of Screw. Shop
    // stays loaded, so Screw is still there but has lost all three.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(identifyingAttributesOf("Screw", S_FALSE), IsEmpty());
    EXPECT_EQ(instanceClassOf("Screw"), "");

    ASSERT_EQ(loadPackages("Base"), S_OK);
    // Loading Base again restores the links by name, without Shop being reloaded.
    EXPECT_THAT(identifyingAttributesOf("Screw"), ElementsAre("Number"));
    EXPECT_EQ(instanceClassOf("Screw"), "Holds");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(IdentifierSet, BothWrittenFormsReadBackEvenWithABlankInAName) {
  Site site;
  site.run([] {
    for (const std::string second : {"b", "b c"}) {
      ASSERT_EQ(loadText("P", classIdentifiedBy(second + ";a", second)), S_OK);
      // Both texts are taken before the loop, because the class they come from is removed in its
      // first pass.
      const std::string forms[] = {xmlTextOf(classNamed("C").get()), cacheTextOf(classNamed("C").get())};
      for (const std::string& form : forms) {
        // Names are separated by blanks as long as none contains one. With "b c" the writer uses
        // semicolons and ends the list with one, so that the name is not read as two.
        EXPECT_THAT(form, HasSubstr(second == "b" ? R"(IdentifierNames="b a")" : R"(IdentifierNames="b c;a;")"));
        ASSERT_EQ(removePackage("P"), S_OK);
        ASSERT_EQ(loadText("P", form), S_OK);
        EXPECT_THAT(identifyingAttributesOf("C"), ElementsAre(second, "a"));
      }
      ASSERT_EQ(removePackage("P"), S_OK);
    }
  });
}

TEST(IdentifierSet, OnlyACustomerMayUseTheFormerNameOfASystemAttribute) {
  Site site;
  const Outcome outcome = site.run([] {
    const std::string content = classIdentifiedBy("V_version", "majorrevision");
    // The class has majorrevision but no V_version, so the former name fails in a package that is
    // not a customer's. The same content loads as Custo, where the name is rewritten to
    // majorrevision.
    EXPECT_EQ(loadText("P", content), E_FAIL);
    ASSERT_EQ(loadText("P", content, R"(ModelerType="Custo")"), S_OK);
    EXPECT_THAT(identifyingAttributesOf("C"), ElementsAre("majorrevision"));
    ASSERT_EQ(removePackage("P"), S_OK);
    // Here the class has only a and b, so the rewritten name is missing too and even a customer's
    // load fails.
    EXPECT_EQ(loadText("P", classIdentifiedBy("V_version"), R"(ModelerType="Custo")"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("... attribute 'V_version' does not belong to 'Class P.C'"));
  // A customer's former name is reported as it was rewritten, since that is the name that was missing.
  EXPECT_THAT(outcome.errors, HasSubstr("... attribute 'majorrevision' does not belong to 'Class P.C'"));
}

TEST(IdentifierSet, BadDeclarationsFailTheLoad) {
  // The faults are a repeated member, a set inside an extension and a set that stands outside any
  // class.
  const std::pair<std::string, const char*> cases[] = {
      {classIdentifiedBy("a b a"), " is referenced more than once in IdentifierSet Key"},
      {R"(<Extension Name="E"><IdentifierSet Name="Key"/></Extension>)", "Could not create IdentifierSet 'Key' []"},
      {R"(<IdentifierSet Name="Key"/>)", "Internal stack ParentStack, ParentStackImpl and _ParentTypeStack"},
  };
  Site site;
  for (const auto& testCase : cases) {
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadText("P", testCase.first), E_FAIL) << testCase.first; });
    EXPECT_THAT(outcome.errors, HasSubstr(testCase.second));
  }
}

TEST(IdentifierSet, ReplacedSetsGoWithTheirClassAndRemovedMembersLeaveTheirSet) {
  Site site;
  site.package("Base", R"(<Class Name="Root"><Simple Name="id" Type="Integer"/></Class>)");
  site.package("P", R"(
    <Class Name="C" SuperName="Root">
      <Simple Name="code" Type="Integer"/>
      <IdentifierSet Name="Old" Uuid="11111111-2222-3333-4444555555555555" IdentifierNames="code"/>
      <IdentifierSet Name="New" Uuid="11111111-2222-3333-4444666666666666" IdentifierNames="id"/>
    </Class>)",
               R"(UseNames="Base")");
  site.run([] {
    // Only P is named, and Base comes with it through UseNames. Loading P a second time shows that
    // the replaced set Old did not outlive its class and get in the way.
    ASSERT_EQ(loadPackages("P"), S_OK);
    ASSERT_EQ(removePackage("P"), S_OK);
    ASSERT_EQ(loadPackages("P"), S_OK);

    const auto set = receive<WEMIDicIdentifierSet>([](auto out) { return classNamed("C")->GetIdentifierSet(out); });
    // The set in force is New, which holds only id. Adding code succeeds once, and the second
    // attempt gives S_FALSE without a duplicate.
    EXPECT_EQ(set->AddElement(simpleNamed("C", "code").get()), S_OK);
    EXPECT_EQ(set->AddElement(simpleNamed("C", "code").get()), S_FALSE);
    EXPECT_THAT(identifyingAttributesOf("C"), ElementsAre("id", "code"));
    // The attribute id belongs to Root in Base, so it leaves the set with its package while code,
    // which is C's own, remains.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(identifyingAttributesOf("C"), ElementsAre("code"));
  });
}

TEST(IdentifierSet, TheRootOfBusinessTypesGetsOneThatIsNeverCached) {
  Site site;
  site.package("P", R"(
    <Class Name="BusinessType"><Simple Name="revision" Type="Integer"/><Simple Name="name" Type="Integer"/></Class>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const WEMIDicClass_var root = classNamed("BusinessType");
    // The package declares no set, and the one created lists name before revision although the
    // attributes are declared the other way round.
    EXPECT_THAT(xmlTextOf(root.get()),
                HasSubstr(R"(<IdentifierSet Name="BusinessType_UK" IdentifierNames="name revision"/>)"));
    EXPECT_THAT(cacheTextOf(root.get()), testing::Not(HasSubstr("IdentifierSet")));
  });
}

}  // namespace
