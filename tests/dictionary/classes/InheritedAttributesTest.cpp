/*
 * Checks which attributes a class answers for once those of its supers are added to its own, and
 * what happens when both use one name. Packages are declared as XML text, and the body given to
 * run then acts on the loaded classes; the error text it produced is compared afterwards. Several
 * tests turn on the list that a class computes of all its attributes: when it is made, when it
 * goes stale, and which change to a class, a name or a package renews it.
 */
#include <map>
#include <random>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/dictionary/classes/ClassFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class InheritedAttributes : public ClassFixture {
 protected:
  // Returns a reference to the created attribute itself, so a test can compare its address with
  // what lookup and overloading answer. The owner must not own the name yet. A null target leaves
  // the relationship without a target class, which several tests need.
  static NyxDicAttribute& addRelationship(const char* owner, const QAVString& name, const char* target) {
    NyxDicAttribute* created = nullptr;
    EXPECT_EQ(implementation(owner).createRelationship(&name, nullptr, &created), S_OK);
    if (target) created->SetTarget(classNamed(target));
    return *created;
  }
};

TEST_F(InheritedAttributes, AreListedInByteOrderAndFoundByName) {
  addPackage("Base", R"(
    <GlobalSimple Name='shared' Type='String'/>
    <Class Name='A'><Simple Name='b' Type='String'/><Simple Name='Zeta' Type='Integer'/></Class>)");
  addPackage("P", R"(
    <Class Name='B' SuperName='A'><Simple Name='ab' Type='String'/><Simple Name='a' Type='String'/></Class>
    <Class Name='Reuser' SuperName='B'><ReuseGlobalSimple Name='shared'/></Class>
    <Class Name='Empty'/>)");
  const std::string errors = run([] {
    // The order is by byte value, not alphabetical: 'Z' is 0x5A and 'a' is 0x61, so "Zeta" comes
    // before "a", and "a" before the longer "ab".
    EXPECT_THAT(allAttributes("B"), ElementsAre("Zeta", "a", "ab", "b"));
    EXPECT_EQ(origin(classNamed("B"), "b"), "Base.A.b");
    EXPECT_EQ(origin(classNamed("B"), "zeta"), "");
    EXPECT_EQ(origin(classNamed("A"), "a"), "");
    EXPECT_EQ(origin(classNamed("Empty"), "a"), "");

    const QAVString inherited = "b";
    WEMIDicElement* element = nullptr;
    // GetClassElement looks at the class's own elements alone, so the inherited b is a failure
    // there, while GetElement goes on to the supers.
    EXPECT_EQ(classNamed("B")->GetClassElement(&inherited, &element), E_FAIL);
    ASSERT_EQ(classNamed("B")->GetElement(&inherited, &element), S_OK);
    element->Release();

    QAVListPtrIUnknown own;
    EXPECT_EQ(classNamed("B")->GetClassElements(&own, WEMDicSIMPLE), S_OK);
    EXPECT_THAT(takeNames(own), ElementsAre("ab", "a"));
    QAVListValWEMIDicSimple_var simples;
    EXPECT_EQ(classNamed("Empty")->GetSimples(simples, true), S_FALSE);
    EXPECT_EQ(classNamed("Reuser")->GetSimples(simples, true), S_OK);
    // The own simples come first and those of each super follow, nearest super first, each group
    // in the order of declaration: shared from Reuser, ab and a from B, b and Zeta from A. Finding
    // none is S_FALSE, not an error.
    EXPECT_THAT(namesOf(simples), ElementsAre("shared", "ab", "a", "b", "Zeta"));
    EXPECT_EQ(origin(classNamed("Reuser"), "shared"), "");
  });
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InheritedAttributes, ASimpleCannotRedefineButHidesTheInheritedOne) {
  addPackage("P", R"(
    <Class Name='A'><Simple Name='x' Type='String'/></Class>
    <Class Name='B' SuperName='A'><Simple Name='x' Type='Integer'/></Class>)");
  const std::string errors = run([] {
    // One name gives one entry. B's x takes the place of A's although the redefinition is reported
    // as illegal, and no specialization link is made between the two.
    EXPECT_THAT(allAttributes("B"), ElementsAre("x"));
    EXPECT_EQ(origin(classNamed("B"), "x"), "P.B.x");
    EXPECT_EQ(implementation("B").ownAttribute("x")->getSpecializedAttribute(), nullptr);
  });
  EXPECT_THAT(errors, HasSubstr("Illegal redefinition of 'Simple P.A.x' by 'Simple P.B.x'"));
}

TEST_F(InheritedAttributes, RedefinitionsAreReportedInTheOrderOfTheirNames) {
  // B declares y, w, x, so reports that followed the declaration would name y first. w is new in B
  // and redefines nothing.
  addPackage("P", R"(
    <Class Name='A'><Simple Name='x' Type='String'/><Simple Name='y' Type='String'/></Class>
    <Class Name='B' SuperName='A'>
      <Simple Name='y' Type='Integer'/><Simple Name='w' Type='String'/><Simple Name='x' Type='Integer'/>
    </Class>)");
  const std::string errors = run([] { EXPECT_THAT(allAttributes("B"), ElementsAre("w", "x", "y")); });
  const std::size_t x = errors.find("Illegal redefinition of 'Simple P.A.x' by 'Simple P.B.x'");
  const std::size_t y = errors.find("Illegal redefinition of 'Simple P.A.y' by 'Simple P.B.y'");
  ASSERT_NE(x, std::string::npos);
  // Needed before the comparison: a missing y would be npos, the largest size_t, and x < npos
  // would pass.
  ASSERT_NE(y, std::string::npos);
  EXPECT_LT(x, y);
}

TEST_F(InheritedAttributes, ARedefinedRelationshipMustNarrowItsTarget) {
  addPackage("P", chainOf({"Wide", "Narrow"}) + R"(
    <Class Name='A'><Simple Name='text' Type='String'/></Class>
    <Class Name='Good' SuperName='A'/><Class Name='Bad' SuperName='A'/>
    <Class Name='Aimless' SuperName='A'/><Class Name='OverSimple' SuperName='A'/>)");
  const std::string errors = run([] {
    // The qualified name calls NyxDicGenericClass's own check directly, without virtual dispatch.
    // The plain call on Bad further down answers S_OK for the same state, so the two are not
    // interchangeable.
    const auto check = [](const char* name) { return implementation(name).NyxDicGenericClass::CheckIntegrity(); };
    NyxDicAttribute& inherited = addRelationship("A", "link", "Wide");
    // Narrow is a sub class of Wide, since chainOf puts each class under the one before it. That
    // makes this the one legal redefinition here; the next three point at an unrelated class,
    // point at none, or replace a Simple.
    NyxDicAttribute& narrowed = addRelationship("Good", "link", "Narrow");
    addRelationship("Bad", "link", "A");
    addRelationship("Aimless", "link", nullptr);
    addRelationship("OverSimple", "text", "Wide");

    EXPECT_EQ(check("Good"), S_OK);
    NyxDicAttribute* overloaded = nullptr;
    narrowed.GetOverloading(&overloaded);
    EXPECT_EQ(overloaded, &inherited);
    EXPECT_EQ(narrowed.getSpecializedAttribute(), &inherited);
    EXPECT_EQ(origin(classNamed("Good"), "link"), "");
    for (const char* name : {"Bad", "Aimless", "OverSimple"}) EXPECT_EQ(check(name), E_FAIL) << name;
    EXPECT_EQ(implementation("Bad").CheckIntegrity(), S_OK);

    // Under another super the relationship redefines nothing, and is still listed.
    EXPECT_EQ(classNamed("Good")->SetSuperClass(classNamed("Wide")), S_OK);
    EXPECT_THAT(allAttributes("Good"), ElementsAre("link"));
    EXPECT_EQ(narrowed.getSpecializedAttribute(), nullptr);
  });
  EXPECT_THAT(errors, HasSubstr(" Invalid reference defined in Relationship"));
  EXPECT_THAT(errors, HasSubstr("target Class for link Relationship of current Class Aimless"));
  EXPECT_THAT(errors, HasSubstr("target Class for text Relationship of a super Class of OverSimple"));
  EXPECT_THAT(errors, Not(HasSubstr("Good")));
}

TEST_F(InheritedAttributes, AnOverloadComesBackWithThePackageThatARemovalTook) {
  // Files declare relationships only as the owner of these two core types.
  site.package("Base", R"(<Class Name='Item'/>
                          <Class Name='PLMConnection'><Relationship Name='V_Owner' TargetName='Item' Scope='Vault'/></Class>)");
  site.package("Shop", R"(<Class Name='Screw' SuperName='Item'/>
                          <Class Name='PLMPort' SuperName='PLMConnection'>
                            <Relationship Name='V_Owner' TargetName='Screw' Scope='Path'/>
                          </Class>)");
  const Outcome outcome = site.run([] {
    const auto scopeOfOwner = [] {
      const QAVString name = "V_Owner";
      WEMIDicElement* element = nullptr;
      EXPECT_EQ(classNamed("PLMPort")->GetClassElement(&name, &element), S_OK);
      const QAVHandle<WEMIDicAttribute> holder = WEMIDicElement_var::adopt(element);
      WEMDicSCOPE scope{};
      EXPECT_EQ(holder->GetScope(&scope), S_OK);
      return scope;
    };
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    // PLMPort itself declares Path, yet while the overloaded V_Owner of PLMConnection is bound,
    // its Vault is the answer. The scope thus shows whether the link exists.
    EXPECT_EQ(scopeOfOwner(), WEMDicSCOPE_VAULT) << "the overloaded one answers";
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(scopeOfOwner(), WEMDicSCOPE_PATH);

    // Loading a package that does not bring PLMConnection must leave the overload unbound. Loading
    // Base binds it again without Shop being reloaded.
    ASSERT_EQ(loadText("Other", "<Class Name='Lathe'/>"), S_OK);
    EXPECT_EQ(scopeOfOwner(), WEMDicSCOPE_PATH);
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_EQ(scopeOfOwner(), WEMDicSCOPE_VAULT);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(InheritedAttributes, ARedefinitionMayMeetAVolatileAttributeOrATargetThatIsNoClass) {
  addPackage("P", R"(
    <Class Name='A'><Volatile Name='computed' TypeName='Integer' Accessor='Count' AccessMode='ReadOnly'/></Class>
    <Class Name='OverVolatile' SuperName='A'/><Class Name='StillAny' SuperName='A'/>
    <Class Name='Widened' SuperName='A'/>)");
  const std::string errors = run([] {
    const auto check = [](const char* name) { return implementation(name).NyxDicGenericClass::CheckIntegrity(); };
    const auto addLinkToAnyObject = [](const char* owner, const char* name) {
      addRelationship(owner, name, nullptr).setPrimitive(*theDictionary().getPrimitive(WEMDicPRIMITIVE_ANYOBJECT));
    };
    addRelationship("A", "typed", "A");
    addLinkToAnyObject("A", "any");
    addRelationship("OverVolatile", "computed", "A");
    addLinkToAnyObject("StillAny", "any");
    addLinkToAnyObject("Widened", "typed");

    // A relationship cannot replace a Volatile attribute. Any object over any object narrows
    // nothing but passes; any object over typed, whose target is the class A, widens the target
    // and fails.
    EXPECT_EQ(check("OverVolatile"), E_FAIL);
    EXPECT_EQ(check("StillAny"), S_OK);
    EXPECT_EQ(check("Widened"), E_FAIL);
  });
  EXPECT_THAT(errors, HasSubstr("target Class for computed Relationship of a super Class of OverVolatile"));
  EXPECT_THAT(errors, HasSubstr(" Invalid reference defined in Relationship"));
}

TEST_F(InheritedAttributes, ANewAttributeIsSeenOnlyWhereTheListIsMadeAgain) {
  addPackage("P", "<Class Name='A'><Simple Name='x' Type='String'/></Class><Class Name='B' SuperName='A'/>" +
                      chainOf({"Bare", "BareSub"}));
  run([] {
    // This lookup makes B compute its list before A gets late. Without it B would compute the list
    // afterwards, and the stale answer below could not be seen.
    EXPECT_EQ(origin(classNamed("B"), "x"), "P.A.x");
    addSimple("A", "late");
    EXPECT_EQ(origin(classNamed("A"), "late"), "P.A.late");
    EXPECT_EQ(origin(classNamed("B"), "late"), "");
    // Adding to B makes B's list again, and with that A's late appears in it.
    addSimple("B", "own");
    EXPECT_THAT(allAttributes("B"), ElementsAre("late", "own", "x"));

    // An empty list does not count as computed.
    EXPECT_EQ(origin(classNamed("BareSub"), "first"), "");
    addSimple("Bare", "first");
    EXPECT_EQ(origin(classNamed("BareSub"), "first"), "P.Bare.first");
  });
}

TEST_F(InheritedAttributes, ATakenNameOrUuidCreatesNothing) {
  addPackage("P", "<Class Name='A'><Simple Name='x' Type='String'/></Class>");
  const std::string errors = run([] {
    const QAVString taken = "x", fresh = "y";
    QAVDbBinary classUuid;
    // The uuid of the class A itself serves as the taken one, so a new attribute's uuid must
    // differ from those of other kinds of elements too.
    classNamed("A")->GetUuid(&classUuid);
    WEMIDicSimple* created = nullptr;
    EXPECT_EQ(classNamed("A")->CreateSimple(&taken, nullptr, &created), E_FAIL);
    EXPECT_EQ(classNamed("A")->CreateSimple(&fresh, &classUuid, &created), E_FAIL);
    EXPECT_EQ(classNamed("A")->CreateSimple(nullptr, nullptr, &created), E_FAIL);
    EXPECT_EQ(created, nullptr);
    EXPECT_THAT(allAttributes("A"), ElementsAre("x"));
  });
  EXPECT_THAT(errors, HasSubstr("Attribute 'x' already exists as 'Simple P.A.x'"));
}

TEST_F(InheritedAttributes, ARenamedAttributeIsFoundUnderItsNewName) {
  addPackage("P", R"(
    <Class Name='A'><Simple Name='a' Type='String'/><Simple Name='m' Type='String'/></Class>
    <Class Name='B' SuperName='A'/>)");
  run([] {
    WEMIDicSimple_var simple;
    // The simple is reached through B but belongs to A, so the rename has to show up in the list
    // of a sub class without any attribute being added.
    ASSERT_EQ(classNamed("B")->GetSimple("a", simple), S_OK);
    const QAVString taken = "m", fresh = "z";
    EXPECT_EQ(simple->SetName(&taken), E_FAIL);
    EXPECT_EQ(simple->SetName(&fresh), S_OK);
    EXPECT_THAT(allAttributes("B"), ElementsAre("m", "z"));
    EXPECT_EQ(origin(classNamed("B"), "z"), "P.A.z");
  });
}

TEST_F(InheritedAttributes, AnOwnAttributeRenamedByThePlainSetterIsListedUnderItsNewName) {
  addPackage("P", R"(
    <Class Name='A'><Simple Name='x' Type='String'/></Class>
    <Class Name='B' SuperName='A'><Simple Name='old' Type='String'/></Class>)");
  const std::string errors = run([] {
    // The class's own list still files it under "old"; the list of all attributes, made again, follows its name.
    ASSERT_EQ(implementation("B").ownAttribute("old")->setName("x"), S_OK);
    addSimple("B", "late");
    EXPECT_THAT(allAttributes("B"), ElementsAre("late", "x"));
    EXPECT_EQ(origin(classNamed("B"), "x"), "P.B.x");
  });
  EXPECT_THAT(errors, HasSubstr("Illegal redefinition of 'Simple P.A.x' by 'Simple P.B.x'"));
}

TEST_F(InheritedAttributes, GoWithThePackageThatDeclaresThem) {
  addPackage("Base", "<Class Name='A'><Simple Name='x' Type='String'/></Class>");
  addPackage("P", R"(
    <Class Name='Other'/>
    <Class Name='B' SuperName='A'><Simple Name='y' Type='String'/></Class><Class Name='C' SuperName='B'/>
    <Class Name='Moved' SuperName='A'/><Class Name='UnderMoved' SuperName='Moved'/>)");
  run([] {
    const WEMIDicClass_var removed = classNamed("A");
    EXPECT_THAT(allAttributes("C"), ElementsAre("x", "y"));
    EXPECT_EQ(origin(classNamed("UnderMoved"), "x"), "Base.A.x");
    EXPECT_EQ(classNamed("Moved")->SetSuperClass(classNamed("Other")), S_OK);
    // UnderMoved has answered once, so its list is already made, and rebinding Moved, the class
    // above it, does not renew it. The removal of Base does: the list is then empty, since Moved
    // now stands under Other, which has no attributes.
    EXPECT_EQ(origin(classNamed("UnderMoved"), "x"), "Base.A.x");

    removePackage("Base");
    EXPECT_THAT(allAttributes("C"), ElementsAre("y"));
    EXPECT_THAT(allAttributes("UnderMoved"), IsEmpty());
    WEMIDicClass_var super;
    EXPECT_EQ(classNamed("B")->GetSuperClass(super), S_FALSE);

    const QAVString name = "z";
    WEMIDicSimple* created = nullptr;
    // A class whose package was removed finds no attribute, creates none, and can neither receive
    // a super nor become one.
    EXPECT_EQ(origin(removed, "x"), "");
    EXPECT_EQ(removed->CreateSimple(&name, nullptr, &created), E_FAIL);
    EXPECT_EQ(removed->SetSuperClass(classNamed("Other")), E_FAIL);
    EXPECT_EQ(classNamed("Other")->SetSuperClass(removed), E_FAIL);
  });
}

TEST_F(InheritedAttributes, ARedefinitionOutlivesThePackageOfWhatItRedefined) {
  addPackage("Base", "<Class Name='A'/>");
  addPackage("P", "<Class Name='B' SuperName='A'/><Class Name='C' SuperName='B'/>");
  run([] {
    addRelationship("A", "r", "A");
    NyxDicAttribute& own = addRelationship("B", "r", nullptr);
    NyxDicAttribute& below = addRelationship("C", "r", nullptr);
    EXPECT_THAT(allAttributes("C"), ElementsAre("r"));
    ASSERT_NE(own.getSpecializedAttribute(), nullptr);
    ASSERT_EQ(below.getSpecializedAttribute(), &own);

    removePackage("Base");
    WEMIDicAttribute* specialized = nullptr;
    // The link from B's r to A's r is cleared with Base and reads as S_FALSE with a null pointer.
    // The link from C's r to B's stays, since both its ends are in P.
    EXPECT_EQ(own.GetSpecializedAttribute(&specialized), S_FALSE);
    EXPECT_EQ(specialized, nullptr);
    EXPECT_THAT(allAttributes("B"), ElementsAre("r"));
    EXPECT_THAT(allAttributes("C"), ElementsAre("r"));
    EXPECT_EQ(below.getSpecializedAttribute(), &own) << "what C redefines is still there";
  });
}

// Long lists are stored in layers shared with the supers; they must answer as a plain map does.
TEST_F(InheritedAttributes, LongListsAnswerLikeShortOnes) {
  constexpr int classCount = 60;
  Texts classes;
  for (int i = 0; i < classCount; ++i) classes.push_back("C" + std::to_string(i));
  addPackage("P", chainOf(classes));
  run([&] {
    // A fixed seed, and a plain remainder in place of a distribution, give the same names in each
    // run and with each standard library, so a failure can be repeated.
    std::mt19937 random(1);
    std::map<std::string, NyxDicGenericAttribute*> expected;
    for (const std::string& className : classes) {
      NyxDicClass& owner = implementation(className.c_str());
      for (auto count = random() % 50; count > 0; --count) {
        const std::string name = "r" + std::to_string(random() % 3000);
        // A name that the class already owns is skipped, because an owner takes a name once. A
        // name known from a higher class is overwritten in expected, because the nearest
        // declaration wins.
        if (!owner.ownAttribute(name)) expected[name] = &addRelationship(className.c_str(), name.c_str(), nullptr);
      }
      std::vector<NyxDicGenericAttribute*> inOrder;
      // expected grows from class to class, since each one inherits from the one before. std::map
      // sorts std::string by bytes, which is the order that inNameOrder has to give.
      for (const auto& [name, attribute] : expected) {
        ASSERT_EQ(owner.findAttribute(name), attribute) << className << "." << name;
        ASSERT_EQ(owner.findAttribute(name + "_"), nullptr);
        inOrder.push_back(attribute);
      }
      ASSERT_EQ(owner.allAttributes().inNameOrder(), inOrder) << className;
    }
  });
}

TEST_F(InheritedAttributes, PlayTheSystemRolesThatTheirNamesStandFor) {
  addPackage("P", R"(
    <Class Name='A'>
      <Simple Name='V_user' Type='String'/><Simple Name='majorrevision' Type='String'/>
      <Simple Name='C_modified' Type='Date'/><Simple Name='originated' Type='Date'/>
    </Class>
    <Class Name='B' SuperName='A'>
      <Simple Name='owner' Type='String'/><Simple Name='V_version' Type='String'/>
    </Class>)");
  run([] {
    const auto nameOf = [](const char* className, HRESULT (WEMIDicClass::*getter)(QAVString&)) {
      QAVString name;
      return (classNamed(className).get()->*getter)(name) == S_OK ? name.str() : "none";
    };
    // The inherited V_user wins over B's own owner: the name decides the role before the nearness
    // of the class does.
    EXPECT_EQ(nameOf("B", &WEMIDicClass::GetOwnerAttributeName), "V_user");
    EXPECT_EQ(nameOf("B", &WEMIDicClass::GetModifiedAttributeName), "C_modified");
    EXPECT_EQ(nameOf("B", &WEMIDicClass::GetOriginatedAttributeName), "originated");
    EXPECT_EQ(nameOf("B", &WEMIDicClass::GetProjectAttributeName), "none");
    EXPECT_EQ(nameOf("A", &WEMIDicClass::GetMajorRevisionAttributeName), "majorrevision");
    // A declares no attribute named revision, yet the getter succeeds with that name, unlike the
    // project getter, which finds none. In B its own V_version takes that place.
    EXPECT_EQ(nameOf("A", &WEMIDicClass::GetRevisionAttributeName), "revision");
    EXPECT_EQ(nameOf("B", &WEMIDicClass::GetRevisionAttributeName), "V_version");
  });
}
