/*
 * Checks attributes of the relationship kind: their target, their semantics, the overloading of
 * one by another, and the classes their scope admits. Declared relationships come from package
 * files, the others are built in the body with create() and then configured through setters. The
 * scope tests load and remove a second package, Q, to see how a relationship copes when the
 * classes it lists go away and return.
 */
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeRelationship = AttributeFixture;

TEST_F(AttributeRelationship, PointsToAClassOrToAnyObject) {
  site.package("P", R"(
      <Class Name='C'/>
      <Class Name='PLMPort'>
        <Relationship Name='V_Owner' TargetName='C' Semantics='Composition Other Reference' Mandatory='Yes'
                      MultiValuated='Yes' Upper='2' Scope='Path'/>
      </Class>
      <Class Name='PLMConnection'><Relationship Name='V_Owner' TargetRef='AnyObject'/></Class>)");
  withP([] {
    const NyxDicAttribute& toClass = attribute("V_Owner", "PLMPort");
    const NyxDicAttribute& toAny = attribute("V_Owner", "PLMConnection");
    WEMIDicClass* target = nullptr;
    // 'AnyObject' is accepted as a target but is no class, so there is none to hand out and the
    // call fails.
    EXPECT_EQ(toAny.GetTarget(&target), E_FAIL);
    ASSERT_EQ(toClass.GetTarget(&target), S_OK);
    // adopt wraps the raw pointer that GetTarget filled in, and the comparison is with the class
    // found by name.
    EXPECT_TRUE(WEMIDicClass_var::adopt(target) == classNamed("C"));

    QAVRawCollint semantics;
    toClass.GetSemantics(semantics);
    EXPECT_THAT(semantics.items(), ElementsAre(WEMDicSEMANTICS_REFERENCE)) << "the last known word decides";

    // The listing repeats all three Semantics words as declared, although GetSemantics reduces
    // them to the one value.
    EXPECT_EQ(listingOf(toClass),
              "Name=V_Owner MultiValuated=Yes Lower=0 Upper=2 CollectionType=Set Semantics=Composition Other Reference "
              "Scope=Path TargetName=C");
    // This one declares only a name and a target, so No, No and Internal are the defaults. The
    // target given as TargetRef is listed as TargetName.
    EXPECT_EQ(listingOf(toAny, true), "Name=V_Owner Mandatory=No MultiValuated=No Scope=Internal TargetName=AnyObject");
  });
}

TEST_F(AttributeRelationship, AnOverloadedOneAnswersForTheOther) {
  writeClass("<Simple Name='a' Type='String'/>");
  withP([] {
    NyxDicAttribute& link = create(WEMDicRELATIONSHIP, "link");
    NyxDicAttribute& other = create(WEMDicRELATIONSHIP, "other");
    other.SetLower(1);
    other.SetMaxLength(9);
    other.SetScope(WEMDicSCOPE_VAULT);

    // Both ends must be relationships, hence the refusal in either direction, and none may
    // overload itself.
    EXPECT_EQ(link.SetOverloading(&attribute("a")), E_FAIL);
    EXPECT_EQ(attribute("a").SetOverloading(&link), E_FAIL);
    EXPECT_EQ(link.SetOverloading(&link), E_FAIL);
    EXPECT_EQ(link.SetOverloading(&other), S_OK);
    // Repeating the same overloading changes nothing and is S_FALSE, whereas a different second
    // target is an error.
    EXPECT_EQ(link.SetOverloading(&other), S_FALSE);
    EXPECT_EQ(link.SetOverloading(&create(WEMDicRELATIONSHIP, "third")), E_FAIL);
    EXPECT_EQ(other.SetOverloading(&link), E_FAIL) << "a cycle";

    EXPECT_EQ(get(link, &NyxDicAttribute::GetLower), 1);
    EXPECT_EQ(get(link, &NyxDicAttribute::GetScope), WEMDicSCOPE_VAULT);
    // Not everything is passed on: the lower bound and scope come from the other relationship, but
    // its length of 9 does not show through, and link answers with its own unset -1.
    EXPECT_EQ(get(link, &NyxDicAttribute::GetMaxLength), -1);
  });
}

TEST_F(AttributeRelationship, AScopeAdmitsItsClassesAndTheirDescendants) {
  writeClass("<Simple Name='a' Type='String'/>");
  site.package("Q", R"(<Class Name='Part' Uuid='0000000A-0000-0000-0000000000000001'/>
                       <Class Name='Bolt' SuperName='Part'/><Class Name='Stud' SuperName='Bolt'/>
                       <Class Name='Sheet' Uuid='0000000A-0000-0000-0000000000000002'/>)");
  withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    NyxDicAttribute& link = create(WEMDicRELATIONSHIP, "link");
    // A class counts as admitted only if the call succeeds and also sets the flag, so a failed
    // call reads as a refusal.
    const auto admits = [&](const char* name) {
      QAVDbBinary uuid;
      classNamed(name)->GetUuid(&uuid);
      unsigned char isInScope = false;
      return link.IsClassInScope(&uuid, &isInScope) == S_OK && isInScope;
    };
    // An empty scope restricts nothing. From the first AddScope on, only the listed classes and
    // their descendants pass.
    EXPECT_TRUE(admits("C"));
    EXPECT_EQ(link.AddScope(simple("a")), E_FAIL);
    EXPECT_EQ(link.AddScope(classNamed("Part")), S_OK);
    EXPECT_EQ(link.AddScope(classNamed("Part")), E_FAIL);
    // Stud reaches Part through Bolt, so descent is followed over more than one level.
    EXPECT_TRUE(admits("Stud"));
    EXPECT_FALSE(admits("Sheet"));

    EXPECT_EQ(link.AddScope(classNamed("Sheet")), S_OK);
    EXPECT_TRUE(admits("Sheet"));
    // The uuids are fixed in the package text so that this string is known in advance. They appear
    // without dashes, in the order in which the classes were added.
    EXPECT_THAT(listingOf(link),
                HasSubstr("ScopeRefs=0000000A000000000000000000000001 0000000A000000000000000000000002"));
    EXPECT_EQ(link.RemoveScope(classNamed("Part")), S_OK);
    EXPECT_FALSE(admits("Stud"));

    // Sheet is still in the scope at this point. Removing its package takes it out, and an empty
    // list is still S_OK here.
    ASSERT_EQ(removePackage("Q"), S_OK);
    QAVListPtrIUnknown classes;
    EXPECT_EQ(link.GetScopes(&classes), S_OK);
    EXPECT_TRUE(classes.empty());
  });
}

TEST_F(AttributeRelationship, AScopeThatARemovalTookComesBackWithItsPackage) {
  writeClass("<Simple Name='a' Type='String'/>");
  site.package("Q", "<Class Name='Part'/><Class Name='Sheet'/>");
  const Outcome outcome = withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    NyxDicAttribute& link = create(WEMDicRELATIONSHIP, "link");
    ASSERT_EQ(link.AddScope(classNamed("Part")), S_OK);
    ASSERT_EQ(link.AddScope(classNamed("Sheet")), S_OK);
    ASSERT_EQ(removePackage("Q"), S_OK);
    ASSERT_EQ(loadPackages("Q"), S_OK);

    QAVListPtrIUnknown classes;
    EXPECT_EQ(link.GetScopes(&classes), S_OK);
    // Both entries return in the order in which they were added, without a new AddScope.
    EXPECT_THAT(takeNames(classes), ElementsAre("Part", "Sheet"));
    QAVDbBinary uuid;
    // The uuid is read from the reloaded class, so the relationship must recognise the class now
    // in the dictionary and not just the one it was given.
    classNamed("Sheet")->GetUuid(&uuid);
    unsigned char isInScope = false;
    EXPECT_EQ(link.IsClassInScope(&uuid, &isInScope), S_OK);
    EXPECT_TRUE(isInScope);
  });
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace attribute_tests
