/*
 * Checks the link from a class to its super and the lists that hang on it: sub classes, extensions
 * and unique keys. Packages are written as XML text, then loaded and removed inside run or
 * site.run. The order of the names in the lists matters, because it has to be the same whether or
 * not packages were removed and loaded again on the way. Other tests cover refused links, the core
 * families that isIRPC recognizes from the chain, and a chain 40,000 levels deep.
 */
#include "tests/dictionary/classes/ClassFixture.h"
#include "tests/dictionary/extensions/ExtensionFixtures.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SuperChain : public ClassFixture {
 protected:
  // Gives the direct sub classes in the order of the list. The tests compare that order, so
  // sorting here would hide what they check.
  static Texts subClasses(const char* name) {
    QAVListValWEMIDicClass_var found;
    classNamed(name)->GetSubClasses(found);
    return namesOf(found);
  }

  /// Part in Base, with more of Base's own; Mid and Top each list a sub class, an extension and a key with it.
  void writeFasteners(const std::string& moreOfBase = "") {
    site.package("Base", R"(<Class Name="Part"><Simple Name="Serial" Type="String"/></Class>)" + moreOfBase);
    site.package("Mid", R"(<Class Name="Screw" SuperName="Part"/><Extension Name="Threaded" ScopeNames="Part"/>
                           <UniqueKey Name="BySerial" ClassName="Part" AttributeNames="Serial"/>)",
                 R"(UseNames="Base")");
    // UseNames makes Top bring Mid and Base when it is loaded alone, on which the case that loads
    // nothing but Top relies.
    site.package("Top", R"(<Class Name="Bolt" SuperName="Part"/><Extension Name="Priced" ScopeNames="Part"/>
                           <UniqueKey Name="ByBatch" ClassName="Part" AttributeNames="Serial"/>)",
                 R"(UseNames="Mid;Base")");
  }
};

TEST_F(SuperChain, IsWalkedUpAndDown) {
  // Early stands before its super A in the text, so the super is not yet known when Early is read.
  // Early also comes first among A's sub classes, ahead of B; C is not among them, as the list
  // holds direct sub classes.
  addPackage("P", "<Class Name='Early' SuperName='A'/>" + chainOf({"A", "B", "C"}));
  run([] {
    QAVListValWEMIDicClass_var supers;
    EXPECT_EQ(classNamed("A")->GetSuperClasses(supers), S_FALSE);
    EXPECT_EQ(classNamed("C")->GetSuperClasses(supers), S_OK);
    EXPECT_THAT(namesOf(supers), ElementsAre("B", "A"));
    QAVListPtrIUnknown superPointers, subPointers;
    EXPECT_EQ(classNamed("C")->GetSuperClasses(&superPointers), S_OK);
    EXPECT_THAT(takeNames(superPointers), ElementsAre("B", "A"));
    EXPECT_EQ(classNamed("C")->GetSubClasses(&subPointers), S_FALSE);
    EXPECT_EQ(classNamed("A")->GetSubClasses(&subPointers), S_OK);
    EXPECT_THAT(takeNames(subPointers), ElementsAre("Early", "B"));

    // The loop asks C, B and then A, and ends on A's S_FALSE. walker is both the class asked and
    // the place for the answer, so a temporary copy holds the class during the call.
    WEMIDicClass_var walker = classNamed("C");
    while (WEMIDicClass_var(walker)->GetSuperClass(walker) == S_OK) EXPECT_TRUE(classNamed("C")->IsaSortOf(walker));
    EXPECT_FALSE(classNamed("A")->IsaSortOf(classNamed("C")));
    EXPECT_TRUE(classNamed("C")->IsaSortOfName("C"));
    EXPECT_FALSE(classNamed("C")->IsaSortOfName("Early"));

    WEMIDicGenericClass_var generic;
    WEMIDicRelationClass_var relation;
    QAVString name;
    EXPECT_EQ(classNamed("C")->GetSuperGenericClass(generic), S_OK);
    EXPECT_TRUE(generic == classNamed("B"));
    EXPECT_EQ(classNamed("C")->GetSuperClassAsRelation(relation), S_FALSE);
    EXPECT_EQ(classNamed("A")->GetSuperName(&name), S_FALSE);
    EXPECT_EQ(classNamed("B")->GetSuperName(&name), S_OK);
    EXPECT_EQ(name, "A");
  });
}

TEST_F(SuperChain, RebindingMovesTheClassBetweenTheListsOfSubClasses) {
  addPackage("P", chainOf({"A", "B"}) + "<Class Name='C' SuperName='A'/><Class Name='Other'/>");
  run([] {
    // A is already B's super, but setting it again takes B out of the list and appends it: B, C
    // becomes C, B.
    EXPECT_EQ(classNamed("B")->SetSuperClass(classNamed("A")), S_OK);
    EXPECT_THAT(subClasses("A"), ElementsAre("C", "B"));
    const QAVString name = "Renamed";
    // The rename comes before the move, so leaving A's list has to work for a class that entered
    // it under another name.
    EXPECT_EQ(classNamed("C")->SetName(&name), S_OK);
    EXPECT_EQ(classNamed("Renamed")->SetSuperClass(classNamed("Other")), S_OK);
    EXPECT_THAT(subClasses("A"), ElementsAre("B"));
    EXPECT_THAT(subClasses("Other"), ElementsAre("Renamed"));
  });
}

TEST_F(SuperChain, RefusesACycleAndANamesakeAndChangesNothing) {
  addPackage("P", chainOf({"A", "B", "C"}));
  addPackage("Q", chainOf({"Other", "C"}));
  const std::string errors = run([] {
    // Two classes are named C. The lookup gives the one of Q, which was loaded last, as the check
    // against Other confirms.
    const WEMIDicClass_var namesake = classNamed("C");
    for (const char* below : {"A", "B"}) EXPECT_EQ(classNamed("A")->SetSuperClass(classNamed(below)), E_FAIL);
    EXPECT_EQ(classNamed("A")->SetSuperClass(nullptr), E_FAIL);
    // B already has a sub class named C, so a second one is refused. The failed call must leave
    // namesake under Other and B's own C in its list, which is checked once Q is gone.
    EXPECT_EQ(namesake->SetSuperClass(classNamed("B")), E_FAIL);
    EXPECT_TRUE(namesake->IsaSortOfName("Other"));
    EXPECT_THAT(subClasses("Other"), ElementsAre("C"));

    removePackage("Q");
    EXPECT_THAT(subClasses("B"), ElementsAre("C"));
    // With Q removed, the name C leads to P's class, which is below A through B, so this would
    // close a cycle of three classes.
    EXPECT_EQ(classNamed("A")->SetSuperClass(classNamed("C")), E_FAIL);
  });
  EXPECT_THAT(errors, HasSubstr("'Class P.A' cannot be derived from 'Class P.C'"));
}

TEST_F(SuperChain, OneThatACallerSetComesBackWithThePackageThatARemovalTook) {
  site.package("Base", "<Class Name='Part'/>");
  site.package("Shop", "<Class Name='Screw'/>");
  const Outcome outcome = site.run([] {
    const auto superOf = [](const char* name) {
      WEMIDicClass_var super;
      classNamed(name)->GetSuperClass(super);
      return nameOf(super.get());
    };
    const auto declaredSuperOf = [](const char* name) {
      QAVUnicodeString declared;
      EXPECT_EQ(implementation(name).getAttribute("SuperName", declared), S_OK);
      return declared.str();
    };
    ASSERT_EQ(loadPackages("Base;Shop"), S_OK);
    ASSERT_EQ(classNamed("Screw")->SetSuperClass(classNamed("Part")), S_OK);
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(superOf("Screw"), "");
    ASSERT_EQ(loadText("Other", "<Class Name='Lathe'/>"), S_OK);
    EXPECT_EQ(superOf("Screw"), "");

    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_EQ(superOf("Screw"), "Part");
    EXPECT_THAT(subClasses("Part"), ElementsAre("Screw"));
    EXPECT_EQ(declaredSuperOf("Screw"), "") << "the name that it waited with was never declared";
    // A newer call replaces the super that Screw depends on. Lathe comes back after its package is
    // removed and loaded again, here from text.
    ASSERT_EQ(classNamed("Screw")->SetSuperClass(classNamed("Lathe")), S_OK);
    ASSERT_EQ(removePackage("Other"), S_OK);
    ASSERT_EQ(loadText("Other", "<Class Name='Lathe'/>"), S_OK);
    EXPECT_EQ(superOf("Screw"), "Lathe");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(SuperChain, AMiddlePackageLoadedAgainListsItsEntriesBeforeThoseOfThePackagesThatUseIt) {
  writeFasteners();
  const Outcome outcome = site.run([] {
    const auto keysOf = [](const char* name) {
      QAVListValWEMIDicUniqueKey_var keys;
      classNamed(name)->GetUniqueKeys(keys, true);
      return namesOf(keys);
    };
    const auto lists = [&] { return std::vector<Texts>{subClasses("Part"), extensionsOf("Part"), keysOf("Part")}; };
    ASSERT_EQ(loadPackages("Base;Mid;Top"), S_OK);
    const std::vector<Texts> firstLoad = lists();
    EXPECT_EQ(firstLoad, (std::vector<Texts>{{"Screw", "Bolt"}, {"Threaded", "Priced"}, {"BySerial", "ByBatch"}}));

    // The second round shows whether the first one left something behind that shifts the order,
    // such as Mid's entries landing after those of Top.
    for (int round = 1; round <= 2; ++round) {
      ASSERT_EQ(removePackage("Mid"), S_OK);
      ASSERT_EQ(loadPackages("Mid"), S_OK);
      EXPECT_EQ(lists(), firstLoad) << "after loading Mid again, round " << round;
    }

    // Once the load has ended, what a caller adds to Mid goes last, as it would without the removal.
    const QAVString nut = "Nut";
    const auto added =
        receive<WEMIDicClass>([&](auto out) { return packageNamed("Mid")->CreateClass(&nut, nullptr, out); });
    ASSERT_EQ(added->SetSuperClass(classNamed("Part")), S_OK);
    EXPECT_THAT(subClasses("Part"), ElementsAre("Screw", "Bolt", "Nut"));
  });
  EXPECT_EQ(outcome.errors, "");
}

// Part's lists gather entries of four packages. A process that removes some and loads them again lists those entries
// as one that loads the packages in order, whether a package is brought by the load that binds the others again or
// stays, and whether the caller added an entry after the loads.
TEST_F(SuperChain, WhatStayedBindsAgainInTheOrderOfTheLoadsAmongWhatTheLoadBrings) {
  // Washer gives Base an entry of its own in Part's list, so entries that come with Part are
  // compared with those bound from other packages.
  writeFasteners(R"(<Class Name="Washer" SuperName="Part"/>)");
  site.package("Gears", R"(<Class Name="Gear" SuperName="Part"/><Extension Name="Geared" ScopeNames="Part"/>
                           <UniqueKey Name="ByTooth" ClassName="Part" AttributeNames="Serial"/>)",
               R"(UseNames="Base")");
  // A step loads packages, removes one ("-"), or has the caller add the class Nut under Part to Mid ("+Nut").
  using Steps = std::vector<std::string>;
  static const auto take = [](const std::string& step) {
    if (step == "+Nut") {
      const QAVString nut = "Nut";
      const auto added =
          receive<WEMIDicClass>([&](auto out) { return packageNamed("Mid")->CreateClass(&nut, nullptr, out); });
      ASSERT_EQ(added->SetSuperClass(classNamed("Part")), S_OK);
    } else if (step.starts_with("-")) {
      ASSERT_EQ(removePackage(step.c_str() + 1), S_OK) << step;
    } else {
      ASSERT_EQ(loadPackages(step.c_str()), S_OK) << step;
    }
  };
  // Both step lists of a case end with the same packages and entries, so the order is what could
  // differ. In the first case Gears brings Base back, because it names Base in UseNames, while Mid
  // and Top have stayed and are bound again.
  const struct {
    const char* name;
    Steps inOrder, withRemovals;
  } cases[] = {
      {"a package that the load brings for the first time",
       {"Base", "Mid", "Top", "Gears"},
       {"Base", "Mid", "Top", "-Base", "Gears"}},
      {"a package that the same load brings again",
       {"Base", "Mid", "Top"},
       {"Base", "Mid", "Top", "-Top", "-Base", "Base;Top"}},
      {"packages loaded as prerequisites", {"Top"}, {"Top", "-Base", "Base", "-Mid", "Mid"}},
      {"an entry that a caller added after the loads",
       {"Base", "Mid", "Top", "+Nut"},
       {"Base", "Mid", "Top", "+Nut", "-Base", "Base"}},
  };
  // The lists leave the run as printed text, which outcome.output carries, so the results of two
  // separate runs can be compared as plain strings.
  const auto listsAfter = [&](const Steps& steps) {
    const Outcome outcome = site.run([&] {
      for (const std::string& step : steps) take(step);
      QAVListValWEMIDicUniqueKey_var keys;
      classNamed("Part")->GetUniqueKeys(keys, true);
      for (const Texts& list : {subClasses("Part"), extensionsOf("Part"), namesOf(keys)}) {
        std::cout << testing::PrintToString(list) << "\n";
      }
    });
    EXPECT_EQ(outcome.errors, "");
    return outcome.output;
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(listsAfter(each.withRemovals), listsAfter(each.inOrder));
  }
}

TEST_F(SuperChain, ABadDeclarationFailsTheLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Class Name='A' SuperName='Nowhere'/>", "Could not find Class, Extension, RelationClass or PathType named"},
      {"<Class Name='A' SuperName='A'/>", "Invalid value='A'. Failed to solve 'SuperName' for 'Class Bad.A'"},
      {"<Class Name='A' SuperName='B'/><Class Name='B' SuperName='A'/>", "' cannot be derived from '"},
      {"<Class Name='B'/><RelationClass Name='A' SuperName='B'/>", "' cannot be derived from 'Class Bad.B'"},
      {"<Class Name='A'/><Class Name='A'/>", "NyxDicPackage::createClass('A') failed ! "},
      {"<Class Name='A'><Class Name='B'/></Class>", "_ParentTypeStack are corrupted ! "},
      {"<Class Name='A' CustomerExposition='Public'/>", "Failed to process tag CustomerExposition='Public' while"},
      {"<Class Name='A' OBRExposition='L2'/>", "Failed to process attribute 'OBRExposition' for element 'Class Bad.A'"},
  };
  for (const auto& [body, message] : cases) {
    site.package("Bad", body);
    const std::string errors = run([] {
      EXPECT_EQ(loadPackages("Bad"), E_FAIL);
      // The failed load must leave no A behind, even where reading got as far as creating one, as
      // with the second of two classes named A.
      EXPECT_FALSE(classNamed("A"));
    });
    EXPECT_THAT(errors, HasSubstr(message));
  }
}

TEST_F(SuperChain, TellsTheCoreFamiliesByItsTop) {
  // Each chain goes from the top class down, and the flag is the answer expected for its last
  // class. Depth counts as well as names: under BusinessType, X, PLMPort the class Y is in, and Z
  // one level further down is out.
  const std::pair<Texts, bool> cases[] = {
      {{"PLMHistoryEntry"}, true},
      {{"PLMHistoryEntry", "X"}, false},
      {{"BusinessType"}, false},
      {{"BusinessType", "PLMEntity"}, true},
      {{"BusinessType", "X"}, false},
      {{"BusinessType", "X", "PLMReference"}, true},
      {{"BusinessType", "X", "PLMPort", "Y"}, true},
      {{"BusinessType", "X", "PLMPort", "Y", "Z"}, false},
      {{"BusinessType", "PLMEntity", "PLMReference", "X"}, false},
      {{"BusinessType", "PLMEntity", "PLMReference", "RIDIzozRepReference", "X", "Y", "Z"}, true},
      {{"BusinessType", "PLMEntity", "PLMReference", "W", "X", "Y", "Z"}, false},
      {{"BusinessType", "PLMEntity", "PLMConnection", "X", "Y"}, true},
      {{"RelationType", "PLMInstance"}, true},
      {{"RelationType", "X", "RIDIzozInstance"}, true},
      {{"RelationType", "X", "RIDIzozInstance", "Y"}, false},
      {{"RelationType", "PLMInstance", "RIDIzozRepInstance", "Y"}, true},
      {{"PathType", "SemanticRelation", "X"}, true},
      {{"PathType", "X", "SemanticRelation"}, false},
  };
  for (const auto& row : cases) {
    site.package("P", chainOf(row.first));
    run([&] {
      ASSERT_EQ(loadPackages("P"), S_OK);
      EXPECT_EQ(implementation(row.first.back().c_str()).isIRPC() != 0, row.second)
          << testing::PrintToString(row.first);
    });
  }
}

TEST_F(SuperChain, ForgetsItsCoreFamilyWhenCutFromIt) {
  addPackage("P", chainOf({"BusinessType", "PLMEntity", "PLMPort", "W", "X", "Y", "Z"}) + "<Class Name='Other'/>");
  run([] {
    // Asked before the cut, so that an answer remembered from this call would show up as wrong
    // afterwards. The cut is made at X, two levels above Z.
    EXPECT_TRUE(implementation("Z").isIRPC());
    classNamed("X")->SetSuperClass(classNamed("Other"));
    EXPECT_FALSE(implementation("Z").isIRPC());
  });
}

// Recursion over this chain would overflow the stack, and a list or a walk for each class would take minutes.
TEST_F(SuperChain, MayBeVeryDeep) {
  constexpr int depth = 40'000;
  std::string classes;
  // Counting down declares each class before its super, C40000 first and C0 last, so a super is
  // still unknown when its sub class is read.
  for (int i = depth; i > 0; --i) {
    const std::string n = std::to_string(i);
    classes += "<Class Name='C" + n + "' SuperName='C" + std::to_string(i - 1) + "'>";
    // C20001 to C40000 get an attribute and the rest get none. a20001 is thus the farthest one
    // from the leaf, 19,999 levels up, and the leaf inherits or owns 20,000 in all.
    classes += (i > depth / 2 ? "<Simple Name='a" + n + "' Type='String'/>" : "") + "</Class>";
  }
  // Both flags stand on C0 alone, so the leaf's answers have to come from 40,000 levels above it.
  addPackage("P", classes + "<Class Name='C0' CustomerExtensible='Yes' lowobjectcount='Yes'/>");
  const std::string errors = run([] {
    const WEMIDicClass_var leaf = classNamed("C40000");
    EXPECT_EQ(origin(leaf, "a20001"), "P.C20001.a20001");
    EXPECT_TRUE(leaf->IsaSortOfName("C0"));
    EXPECT_TRUE(leaf->IsCustomerExtensible());
    EXPECT_TRUE(leaf->IsLowObjectCount());
    removePackage("P");
    // The handle outlives the package, but the class it holds no longer answers for its former
    // supers.
    EXPECT_FALSE(leaf->IsaSortOfName("C0"));
  });
  EXPECT_THAT(errors, IsEmpty());
}
