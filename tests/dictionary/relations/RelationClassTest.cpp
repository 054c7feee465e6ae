/*
 * Loads relation classes whose ends name types in another package, then asks the manager and the
 * elements which targets, ends, members and supers they have. Package "Links" uses "Types", so
 * loading "Links" makes the types available too, while "Absent" stays undeclared and leaves an end
 * waiting. One shared set of expectations is applied after a normal load, after a load that solves
 * references by name, and after written text is read back, so these routes have to agree. Other
 * tests remove packages or add them later and watch waiting ends appear and disappear.
 */
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicRelationClass.h"
#include "QAVPLMDictionary/NYXDicBase/relations/NyxDicSubClause.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "tests/support/model/FixedLocator.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::HasSubstr;

// Looks the class up anew on each call, so after a package is removed and read again the helpers
// below work on the new element.
WEMIDicRelationClass_var relationNamed(const char* name) {
  WEMIDicRelationClass_var relation;
  theManager()->GetRelationClass(name, relation, false);
  return relation;
}

/// Shown or not.
WEMIDicSubClause_var endOf(const char* relation, int position) {
  // Positions count from 1 in declaration order, and ends that wait for a target are counted:
  // endOf("Uses", 2) is "to" although "Absent" is not loaded.
  QAVListValWEMIDicSubClause_var subClauses;
  relationNamed(relation)->GetSubClauses(subClauses, false);
  return subClauses[position];
}

// Leaves out an end such as "to" of "Uses" while its target is missing, so positions in this list
// do not match those of endOf.
Texts shownEndsOf(const char* relation, bool withInherited = false) {
  QAVListValQAVUnicodeString names;
  relationNamed(relation)->GetSubClauseNameList(names, withInherited);
  return textsOf(names);
}

// Either name may be "*" to ask across all relation classes or all ends. Each lookup also checks
// the return code, which has to be S_FALSE exactly when no target is found.
Texts targetsOf(const char* relation, const char* end, WEMDicTYPE kind = WEMDicUNDEF) {
  QAVListValWEMIDicElement_var targets;
  const HRESULT rc = theManager()->GetTargetListByRelationClassSubClause(relation, end, targets, kind);
  EXPECT_EQ(rc, targets.empty() ? S_FALSE : S_OK);
  return namesOf(targets);
}

constexpr const char* kConnectedTypes = R"(
  <Class Name="BusinessType"/><Class Name="Folder" SuperName="BusinessType"/><Class Name="Inbox" SuperName="Folder"/>
  <Class Name="PLMPort"/><Class Name="A"/><Class Name="B"/>)";

// The list "B ; A;Absent;B" packs several edge cases into one value: blanks around a separator, a
// type that does not exist and a repeated name. What remains is "B" and "A", in that order.
// "torel" names "Holds" before it is declared.
constexpr const char* kRelations = R"(
  <RelationClass Name="Uses">
    <Simple Name="Quantity" Type="Integer"/>
    <Volatile Name="Cost" TypeName="Integer" Accessor="Sum" AccessMode="ReadOnly"/>
    <SubClause Name="from" TargetName="B ; A;Absent;B" cardinality="One" clone="replicate" minorrevision="float"
               propagatemodify="Yes" propagateconnection="yes"/>
    <SubClause Name="to" TargetName="Absent"/>
    <SubClause Name="torel" TargetName="Holds"/>
  </RelationClass>
  <RelationClass Name="Holds" SuperName="Uses">
    <SubClause Name="to" TargetName="all"/>
    <SubClause Name="from" TargetName="A"/>
    <SubClause Name="fromrel" TargetName="RelationType"/>
  </RelationClass>)";

class RelationClass : public testing::Test {
 protected:
  RelationClass() {
    site.package("Types", kConnectedTypes);
    site.package("Links", kRelations, R"(UseNames="Types")");
  }

  Site site;
};

void expectTheDeclaredTargets() {
  // "Absent" is skipped and the second "B" adds nothing.
  EXPECT_EQ(targetsOf("Uses", "from"), (Texts{"B", "A"}));
  EXPECT_EQ(targetsOf("Uses", "to"), Texts{});
  // With "*" the targets follow the order of the ends: "B" and "A" of "from", nothing of "to",
  // then "Holds" of "torel". Passing a kind, as the next check does, keeps just the relation
  // class.
  EXPECT_EQ(targetsOf("Uses", "*"), (Texts{"B", "A", "Holds"}));
  EXPECT_EQ(targetsOf("Uses", "*", WEMDicRELATIONCLASS), Texts{"Holds"});
  // "all" stands for "PLMPort" and "Folder" here; "BusinessType" above "Folder" and "Inbox" below
  // it are not listed, nor are "A" and "B".
  EXPECT_EQ(targetsOf("Holds", "to"), (Texts{"PLMPort", "Folder"}));
  EXPECT_EQ(targetsOf("Holds", "to", WEMDicRELATIONCLASS), Texts{});
  EXPECT_EQ(targetsOf("Holds", "torel"), Texts{}) << "targets are not inherited";
  // Both relation classes contribute to "from", and "A", which both name, appears once. The order
  // between the classes is left open.
  EXPECT_THAT(targetsOf("*", "from"), testing::UnorderedElementsAre("A", "B"));
  // Own ends come first, then the inherited ones whose names are not yet taken. "torel" is
  // therefore listed for "Holds" although the lookup above finds no targets for it there.
  EXPECT_EQ(shownEndsOf("Holds", true), (Texts{"to", "from", "fromrel", "torel"}));
  EXPECT_EQ(endOf("Uses", 1)->GetCardinality(), WEMDicCARDINALITY_ONE);
}

TEST_F(RelationClass, TellsWhatMayStandAtEachEnd) {
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    expectTheDeclaredTargets();

    QAVListValWEMIDicClass_var classes;
    // An end name that does not exist is no error for this call, unlike an unknown kind in
    // GetElementList.
    EXPECT_EQ(relationNamed("Uses")->GetClassListBySubClause("sideways", classes), S_OK);
    EXPECT_EQ(relationNamed("Uses")->GetClassListBySubClause("*", classes), S_OK);
    // "Holds", the target of "torel", is missing because this call returns classes and not
    // relation classes.
    EXPECT_EQ(namesOf(classes), (Texts{"B", "A"}));
    QAVListPtrIUnknown pointers;
    EXPECT_EQ(theManager()->GetClassListByRelationClassSubClause("Holds", "*", &pointers), S_OK);
    EXPECT_EQ(takeNames(pointers), (Texts{"PLMPort", "Folder", "A"}));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(RelationClass, FindsTheSameTargetsWhenReferencesAreSolvedByName) {
  site.set("NYXDIC_SolveRefByName");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    expectTheDeclaredTargets();
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(RelationClass, ReadsBackFromItsCacheTextAndItsExport) {
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    // The second pass exports elements that were themselves read from the first pass's cache text,
    // so a loss in either format shows up.
    for (const auto write : {cacheTextOf, xmlTextOf}) {
      // Only the two relation classes are written, without the package's use of "Types". Their
      // targets can still be bound because "Types" stays loaded when "Links" is removed.
      const std::string text = write(relationNamed("Uses").get()) + write(relationNamed("Holds").get());
      EXPECT_THAT(text, HasSubstr(R"(TargetName="A")"));
      // The keyword is written as declared and not expanded to "PLMPort" and "Folder".
      EXPECT_THAT(text, HasSubstr(R"(TargetNames="all")"));
      EXPECT_THAT(text, HasSubstr(R"(TargetNames="RelationType *** UNRESOLVED ***")"));
      // Ends that wait for a type keep the declared names.
      EXPECT_THAT(text, HasSubstr(R"(TargetName="B ; A;Absent;B")"));
      EXPECT_THAT(text, HasSubstr(R"(TargetNames="Absent *** UNRESOLVED ***")"));

      // The old elements have to go first, or the text would declare names that are still in use.
      ASSERT_EQ(removePackage("Links"), S_OK);
      ASSERT_EQ(loadText("Links", text), S_OK);
      expectTheDeclaredTargets();
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(RelationClass, ListsItsMembersAndSupers) {
  site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    const auto holds = relationNamed("Holds");
    // Asking for all members adds the inherited attributes "Quantity" and "Cost" in front, but not
    // the inherited end "torel". A kind without members gives S_FALSE, a kind that is not accepted
    // here gives E_FAIL.
    const struct {
      bool all;
      WEMDicTYPE kind;
      HRESULT rc;
      Texts names;
    } cases[] = {
        {true, WEMDicUNDEF, S_OK, {"Quantity", "Cost", "to", "from", "fromrel"}},
        {false, WEMDicUNDEF, S_OK, {"to", "from", "fromrel"}},
        {true, WEMDicVOLATILE, S_OK, {"Cost"}},
        {false, WEMDicSIMPLE, S_FALSE, {}},
        {true, WEMDicRELATIONSHIP, E_FAIL, {}},
    };
    QAVListPtrIUnknown elements;
    for (const auto& expected : cases) {
      EXPECT_EQ(holds->GetElementList(&elements, expected.all, expected.kind), expected.rc);
      EXPECT_EQ(takeNames(elements), expected.names);
    }

    EXPECT_EQ(relationNamed("Uses")->GetSubClauseList(&elements), S_OK);
    // "to" is missing since it still waits for "Absent".
    EXPECT_EQ(takeNames(elements), (Texts{"from", "torel"}));
    QAVListValWEMIDicSubClause_var subClauses;
    EXPECT_EQ(holds->GetSubClauses(subClauses, true), S_OK);
    // Unlike the name list, this one does not merge by name: the three own ends are followed by
    // all three of "Uses", including repeated names and the waiting "to".
    EXPECT_EQ(namesOf(subClauses), (Texts{"to", "from", "fromrel", "from", "to", "torel"}));

    QAVListValWEMIDicRelationClass_var supers;
    EXPECT_EQ(relationNamed("Uses")->GetSuperRelationClasses(supers), S_FALSE);
    EXPECT_EQ(holds->GetSuperRelationClasses(supers), S_OK);
    EXPECT_EQ(namesOf(supers), Texts{"Uses"});
    // "Holds" already derives from "Uses", so accepting it as the super of "Uses" would close a
    // loop.
    EXPECT_EQ(relationNamed("Uses")->SetSuperRelationClass(holds.get()), E_FAIL) << "a cycle";
  });
}

TEST_F(RelationClass, ASubClauseAnswersFromItsPropertiesAndFirstTarget) {
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    const auto from = endOf("Uses", 1);
    EXPECT_EQ(from->GetCloneBehavior(), WEMDicSUBCLAUSEBEHAVIOR_REPLICATE);
    EXPECT_EQ(from->GetMinorRevisionBehavior(), WEMDicSUBCLAUSEBEHAVIOR_FLOAT);
    // Case matters for these flags: propagatemodify="Yes" counts as set, propagateconnection="yes"
    // on the same end does not.
    EXPECT_TRUE(from->PropagatesMofify());
    EXPECT_FALSE(from->PropagatesConnection());
    QAVUnicodeString name;
    EXPECT_EQ(from->GetTargetElementName(name), S_OK);
    // Out of several targets the first one answers, here "B" from "B ; A;Absent;B".
    EXPECT_EQ(name, "B");
    EXPECT_EQ(from->GetTargetClassName(name), E_FAIL);

    const auto to = endOf("Uses", 2);
    // "to" declares neither a cardinality nor a clone behavior, so this and the next check show
    // the defaults.
    EXPECT_EQ(to->GetCardinality(), WEMDicCARDINALITY_MANY);
    EXPECT_EQ(to->GetCloneBehavior(), WEMDicSUBCLAUSEBEHAVIOR_NONE);
    EXPECT_EQ(to->GetTargetElementName(name), E_FAIL);
    ASSERT_EQ(loadText("Late", R"(<Class Name="Absent"/>)"), S_OK);
    // The handle was fetched before "Late" was loaded; it is the same end that now finds its
    // target, without a new lookup.
    EXPECT_EQ(to->GetTargetElementName(name), S_OK);
    EXPECT_EQ(name, "Absent");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("This method has been tagged 'obsolete'"));
}

TEST_F(RelationClass, IncrementalLoadingFetchesTargetsAtTheFirstQuestion) {
  site.package("Late", R"(<Class Name="Absent"/>)");
  site.set("NYXDIC_TSTProviderIncrementalLoading");
  site.run([] {
    // Tells the loader that "Absent" is to be found in package "Late". It is a named local so that
    // it lives until the lambda ends.
    const FixedLocator index{{"Absent", "Late"}};
    theDictionary().disableAdmin();
    ASSERT_EQ(loadPackages("Links"), S_OK);
    QAVListValWEMIDicGenericClass_var classes;
    // Asking the end itself does not fetch the package; the lookup through the manager further
    // down does.
    endOf("Uses", 2)->GetTargetClasses(classes);
    EXPECT_FALSE(theDictionary().findPackage("Late"));

    EXPECT_EQ(targetsOf("Uses", "from"), (Texts{"B", "A", "Absent"}));
    // "to" is shown now, because the question about "from" brought in "Late" and with it the
    // target that "to" was waiting for.
    EXPECT_EQ(shownEndsOf("Uses"), (Texts{"from", "to", "torel"}));
  });
}

TEST_F(RelationClass, PackagesMayGoInEitherOrder) {
  site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    ASSERT_EQ(removePackage("Types"), S_OK);
    // "from" and "to" lost their targets with "Types", while "torel" points to "Holds" in "Links"
    // itself and stays.
    EXPECT_EQ(shownEndsOf("Uses"), Texts{"torel"});
    EXPECT_EQ(targetsOf("*", "*"), Texts{"Holds"});

    const auto end = endOf("Uses", 3);
    // Read the uuid while the end is still in the dictionary; it is needed afterwards to prove
    // that the removal took the end out of the index.
    const QAVUuid uuid = implementationOf<NyxDicSubClause>(end)->getUuid();
    ASSERT_EQ(removePackage("Links"), S_OK);
    EXPECT_FALSE(theDictionary().search_Obj(uuid));
    QAVUnicodeString text;
    // A handle may outlive its package. The calls on it have to return E_FAIL then.
    EXPECT_EQ(end->GetTargetElementName(text), E_FAIL);
    EXPECT_EQ(end->GetNLSTag(text), E_FAIL);
  });
}

TEST_F(RelationClass, IsNotCheckedAgainAtLaterLoads) {
  site.run([] {
    ASSERT_EQ(loadPackages("Links"), S_OK);
    // Loading has to empty this queue, since entries left in it would be checked again by the next
    // load.
    EXPECT_TRUE(theDictionary().pendingReferences()[NyxDicQueue::CheckRelationClass].empty());
  });
}

TEST_F(RelationClass, ThePersistentNameDropsAnOptionalPrefix) {
  site.run([] {
    ASSERT_EQ(loadText("Stored", R"(
      <RelationClass Name="Relation.Owner" OptionalRelationPrefix="x"/>
      <RelationClass Name="Relation.Heir" SuperName="Relation.Owner"/>
      <RelationClass Name="MyRelation.Owner" OptionalRelationPrefix="x"/>)"),
              S_OK);
    QAVString name;
    // S_FALSE tells that the prefix was dropped, S_OK that the name is unchanged.
    EXPECT_EQ(relationNamed("Relation.Owner")->GetPersistentName(name), S_FALSE);
    EXPECT_EQ(name, "Owner");
    // "Relation.Heir" keeps its full name because the option of its super is not inherited.
    // "MyRelation.Owner" has the option, but "Relation." is not at its start.
    for (const char* kept : {"Relation.Heir", "MyRelation.Owner"}) {
      EXPECT_EQ(relationNamed(kept)->GetPersistentName(name), S_OK);
      EXPECT_EQ(name, kept);
    }
  });
}

TEST_F(RelationClass, AClassMayDeriveFromOneAndCreateItsInstances) {
  site.run([] {
    ASSERT_EQ(loadText("Shop", R"(<Class Name="Kit" SuperName="Uses" CreateInstName="Holds"/>)", R"(UseNames="Links")"),
              S_OK);
    EXPECT_TRUE(simpleNamed("Kit", "Quantity"));
    WEMIDicRelationClass_var instances;
    EXPECT_EQ(classNamed("Kit")->GetCreateInstanceRelationClass(instances), S_OK);
    EXPECT_EQ(nameOf(instances.get()), "Holds");
  });
}

TEST_F(RelationClass, TakesVolatileAttributesFromAVolatileExtension) {
  site.run([] {
    ASSERT_EQ(loadText("Shop", R"(
      <Extension Name="Weighed" ScopeNames="Holds">
        <Property Name="IsVolatile" Value="Yes"/>
        <Volatile Name="Weight" TypeName="Integer" Accessor="Weigh" AccessMode="ReadOnly"/>
      </Extension>)",
                       R"(UseNames="Links")"),
              S_OK);
    QAVListPtrIUnknown elements;
    // Passing false excludes the inherited "Cost", so "Weight" counts as a member of "Holds"
    // itself although an extension in another package declares it.
    relationNamed("Holds")->GetElementList(&elements, false, WEMDicVOLATILE);
    EXPECT_EQ(takeNames(elements), Texts{"Weight"});
  });
}

TEST_F(RelationClass, FaultyDeclarationsAreReported) {
  const struct {
    const char* content;
    bool loads;
    const char* error;
  } cases[] = {
      {R"(<RelationClass Name="R"><SubClause Name="source" TargetName="A"/></RelationClass>)", false,
       "What should be done with Name='source' and TargetNames='A'?"},
      {R"(<RelationClass Name="R"><SubClause Name="to" TargetName=""/></RelationClass>)", false,
       "_TargetNames data member is NULL"},
      {R"(<Class Name="R"><SubClause Name="to" TargetName="A"/></Class>)", false, "are corrupted !; "},
      {R"(<RelationClass Name="R"/><RelationClass Name="R"/>)", false, "createRelationClass('R') failed !"},
      {R"(<Class Name="R"/><RelationClass Name="R"/>)", true, "a Class named 'R' already exists"},
  };
  // SUCCEEDED lets S_FALSE pass as a load too. In the last case the clash between a class and a
  // relation class is merely reported and the load goes on.
  for (const auto& faulty : cases) {
    const Outcome outcome = site.run([&] { EXPECT_EQ(SUCCEEDED(loadText("Faulty", faulty.content)), faulty.loads); });
    EXPECT_THAT(outcome.errors, HasSubstr(faulty.error));
  }
}

}  // namespace
