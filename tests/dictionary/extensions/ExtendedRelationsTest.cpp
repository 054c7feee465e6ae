// What a site adds to relation classes, path types and extensions, rather than to classes.

#include "QAVPLMDictionary/NYXDicBase/classes/extensions/NyxDicExtension.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/dictionary/extensions/ExtensionFixtures.h"
#include "tests/dictionary/masks/MaskFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Holds derives from Uses and has nothing of its own, so whatever it shows of an addition has come
// down from Uses. Weighed is the one extension here, with Part as its scope.
constexpr char kRelatedTypes[] = R"(
  <Class Name="Part"/>
  <Extension Name="Weighed" ScopeNames="Part"><Simple Name="Mass" Type="Double"/></Extension>
  <RelationClass Name="Uses"><Simple Name="Position" Type="Integer"/></RelationClass>
  <RelationClass Name="Holds" SuperName="Uses"/>
  <PathType Name="Link"/>)";

// Adds to types of another package: a discipline on a path type, a relation class and a class, a
// volatile attribute on Uses, and an operation that takes in one attribute of Uses and one of
// Weighed. It names these types without declaring UseNames.
constexpr char kAdditions[] = R"(
  <Extension Name="Dated" ScopeNames="Link;Uses;Part" Discipline="Yes"/>
  <Extension Name="Carrier" ScopeNames="Uses" IsVolatile="Yes">
    <Volatile Name="Age" Accessor="getAge" AccessMode="ReadOnly" TypeName="Integer"/>
  </Extension>
  <Operation Name="Create">
    <ClassOperation TargetName="Uses"><AttributeOperation TargetName="Position"/></ClassOperation>
    <ClassOperation TargetName="Weighed"><AttributeOperation TargetName="Mass"/></ClassOperation>
  </Operation>)";

WEMIDicGenericClass_var baseType(const char* name) { return elementNamed("Base", name); }

// Asks the implementation through the Scope it shares, because a path type and a relation class
// both have to answer here.
Texts extensionsListedBy(const WEMIDicElement_var& scope) {
  QAVListValWEMIDicExtension_var extensions;
  implementationOf<NyxDicExtension::Scope>(scope)->GetExtensions(extensions);
  return namesOf(extensions);
}

/// The volatile attributes of a type, then the attributes that take part in "Create".
Texts additionsTo(const char* typeName) {
  // Both calls append to this list. For Holds it gets Age from the first and Position from the
  // second.
  QAVListPtrIUnknown attributes;
  EXPECT_EQ(baseType(typeName)->GetVolatiles(&attributes, true), S_OK);
  EXPECT_EQ(baseType(typeName)->getAttributesForOperation("Create", &attributes), S_OK);
  return takeNames(attributes);
}

TEST(ExtendedRelations, TakeAdditionsAndListNothingOfAFailedOrRemovedPackage) {
  Site site;
  site.package("Base", kRelatedTypes);
  site.run([] {
    // Used after a failed load and after a removal, which must both leave Base as if Shop had
    // never been there.
    const auto expectBaseAsDeclared = [] {
      for (const char* scope : {"Link", "Uses"})
        EXPECT_THAT(extensionsListedBy(elementNamed("Base", scope)), IsEmpty());
      for (const char* type : {"Holds", "Weighed"}) EXPECT_THAT(additionsTo(type), IsEmpty());
    };
    ASSERT_EQ(loadPackages("Base"), S_OK);
    // This load fails at its very end, when everything is bound.
    ASSERT_EQ(loadText("Shop", std::string(kAdditions) + R"(<Class Name="Late" Discipline="Yes"/>)"), E_FAIL);
    expectBaseAsDeclared();

    ASSERT_EQ(loadText("Shop", kAdditions), S_OK);
    EXPECT_THAT(scopesOf("Dated"), ElementsAre("Link", "Uses", "Part"));
    // Link is a scope but no class, so the discipline lists two classes for its three scopes.
    EXPECT_THAT(classesOf("Dated"), ElementsAre("Uses", "Part"));
    EXPECT_THAT(cacheTextOf(extensionNamed("Dated")), HasSubstr(R"(ScopeNames="Link;Uses;Part;")"));
    for (const char* scope : {"Link", "Uses"}) {
      EXPECT_THAT(extensionsListedBy(elementNamed("Base", scope)), ElementsAre("Dated"));
    }
    // Both additions were made to Uses and reach Holds through its super.
    EXPECT_THAT(additionsTo("Holds"), ElementsAre("Age", "Position"));
    EXPECT_THAT(additionsTo("Weighed"), ElementsAre("Mass"));

    ASSERT_EQ(removePackage("Shop"), S_OK);
    expectBaseAsDeclared();
  });
}

// Here the extended types go first, so the extension must let go of its scopes, and its own later
// removal must cope with scopes that are gone.
TEST(ExtendedRelations, MayBeRemovedBeforeWhatWasAddedToThem) {
  Site site;
  site.package("Base", kRelatedTypes, R"(ModelerType="Top")");
  site.package("Shop", kAdditions);
  site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    QAVListValQAVUnicodeString referred;
    theDictionary().findPackage("Shop")->GetDirectPrereqPackageNames(referred);
    // Base counts as a prerequisite of Shop because its types are used there, without any
    // declaration.
    EXPECT_THAT(textsOf(referred), ElementsAre("Base"));

    // Keeps the path type at hand, as it can no longer be looked up by name once Base is removed.
    const WEMIDicElement_var link = elementNamed("Base", "Link");
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(scopesOf("Dated"), IsEmpty());
    EXPECT_THAT(classesOf("Dated"), IsEmpty());
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(extensionsListedBy(link), IsEmpty());
  });
}

TEST(ExtendedRelations, APathTypeHasNoProcedureForTheDisciplineThatExtendsIt) {
  Site site;
  site.package("P", R"(<PathType Name="Link"/><Extension Name="Dated" ScopeNames="Link" Discipline="Yes"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    // The only scope is a path type, which leaves the discipline without a class. GetProcedure
    // then has nothing to work on and fails with the message checked below.
    EXPECT_THAT(classesOf("Dated"), IsEmpty());
    WEMIDicProcedure* procedure = nullptr;
    EXPECT_EQ(extensionNamed("Dated")->GetProcedure("Export", "Any", &procedure), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("both _SuperClass and _Scopes data members are NULL for 'Extension P.Dated'"));
}

TEST(ExtendedRelations, HaveMasksButOnlyAnExtensionHasLabelsInThem) {
  Site site;
  site.package("Base", kRelatedTypes);
  // Gives a label to Mass alone, the attribute of the extension.
  site.write("Base.QAVNls", R"(Base.Weighed.Mass="Weight";)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    // Nobody declares a mask, so the call makes a default one and says so with S_FALSE.
    const auto defaultMaskOf = [](const char* type) {
      return receive<WEMIDicMask>(
          [&](auto out) { EXPECT_EQ(baseType(type)->GetMaskForOperation("EDIT", out), S_FALSE); });
    };
    QAVUnicodeString label;
    EXPECT_EQ(entriesOf(defaultMaskOf("Weighed")).at(0)->GetNLSValue(label), S_OK);
    EXPECT_EQ(label, "Weight");

    const WEMIDicMask_var mask = defaultMaskOf("Holds");
    const auto position = entriesOf(mask).at(0);
    EXPECT_EQ(position->GetQualifiedAttributeName(), "Holds.Position");
    // The same question that gave "Weight" for an extension fails for an attribute of a relation
    // class.
    EXPECT_EQ(position->GetNLSValue(label), E_FAIL);
    // GetTarget has one form for classes and one for elements. A relation class can be handed out
    // by the second only, so the first must fail and leave nothing.
    EXPECT_FALSE(receive<WEMIDicClass>([&](auto out) { EXPECT_EQ(mask->GetTarget(out), E_FAIL); }));
    EXPECT_EQ(nameOf(receive<WEMIDicElement>([&](auto out) { return mask->GetTarget(out); }).get()), "Holds");

    // The mask moves to the list of Uses but keeps the name it was made with, DefaultMask_Holds.
    ASSERT_EQ(mask->SetTarget(baseType("Uses").get()), S_OK);
    QAVListPtrIUnknown masks;
    EXPECT_EQ(WEMIDicRelationClass_var(baseType("Uses"))->GetMaskList(&masks), S_OK);
    EXPECT_THAT(takeNames(masks), ElementsAre("DefaultMask_Holds"));
    EXPECT_EQ(packageNamed("Base")->RemoveMasks(), S_OK);
    // After the removal of all masks, asking again must build a new default with its one entry,
    // Position.
    EXPECT_THAT(entriesOf(defaultMaskOf("Holds")), testing::SizeIs(1));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Oops ! Still need to do something here !"));
}

}  // namespace
