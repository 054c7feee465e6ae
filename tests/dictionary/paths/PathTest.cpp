/*
 * Loads declarations of paths as package "P" over the packages of a PathSite and compares what the
 * paths answer, export and cache with literal texts. answersOfPath folds the answers of one path
 * into one line, so that a single comparison covers them together. Where a written text is loaded
 * again, the package is removed first, so that the answers come from that text and not from the
 * earlier load. The work is done inside the run of a site, and the error lines of that run are
 * checked on its outcome afterwards.
 */
#include <sstream>

#include "QAVPLMDictionary/NYXDicBase/relations/paths/NyxDicPath.h"
#include "tests/dictionary/paths/PathFixture.h"

namespace {

/// Multi-valuation, bounds, protection, path type and the three characteristics.
std::string answersOfPath(const WEMIDicSubRelationship_var& path) {
  // A failed lookup becomes a text of its own, so that it shows as a readable mismatch and no
  // getter is called through a null handle.
  if (!path) return "no path";
  // The starting values differ from the default answers 0 and 0..-1, so a getter that leaves its
  // argument untouched shows up in the text as 1 or as 9.
  unsigned char isMultiValuated = true;
  int lower = 9, upper = 9;
  WEMDicPROTECTION protection = WEMDicPROTECTION_USER;
  QAVUnicodeString name, role, category;
  path->GetMultiValuated(&isMultiValuated);
  path->GetLower(&lower);
  path->GetUpper(&upper);
  path->GetProtection(&protection);
  path->ProducePathCharacteristics(name, role, category);

  std::ostringstream text;
  // The int conversion prints the flag as a digit, because a stream writes an unsigned char as a
  // character. For "full" the text is "1 1..4 6 Link|A.full|Driver|a&b": flag, bounds, protection,
  // super name, then name, role and category between bars.
  text << int{isMultiValuated} << ' ' << lower << ".." << upper << ' ' << protection << ' '
       << implementationOf<NyxDicPath>(path)->getSuperName().view() << '|' << name.view() << '|' << role.view() << '|'
       << category.view();
  return text.str();
}

// The same expectations are checked three times: on the declared package, on a load of its
// exported XML and on a load of its cache text.
TEST(Path, AnswersWhatItDeclaresAndReadsBackFromExportAndCache) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(
      <PathType Name="Link" SuperName="PathType" MultiValuated="Yes"/>
      <Class Name="A" SuperName="Root">
        <Path Name="plain"/>
        <Path Name="full" Type="Link" MultiValuated="Yes" Lower="1" Upper="4" Protection="Internal" RoleName="Driver"
              Semantics="a&amp;b"/>
        <Path Name="odd" MultiValuated="yes" Lower="x" Upper="x" RoleRef="AAAAAAAA-0000-0000-0000000000000001"/>
        <Path Name="both" RoleRef="AAAAAAAA-0000-0000-0000000000000001" RoleName="Follower" TargetName="ignored"/>
        <PathType Name="untyped"/>
      </Class>
      <RelationClass Name="R0"/>
      <RelationClass Name="R" SuperName="R0"><Path Name="r" Type="Link"/></RelationClass>
      <Extension Name="E0" ScopeNames="A"/>
      <Extension Name="E" SuperName="E0" ScopeNames="A"><SubRelationship Name="e" Type="Link"/></Extension>)"),
              S_OK);
    // The paths are looked up again by name at each call, because the package they belong to is
    // removed and loaded anew between the calls.
    const auto expectAnswers = [] {
      EXPECT_EQ(answersOfPath(pathNamed("A", "plain")), "0 0..-1 0 PathType|A.plain||");
      EXPECT_EQ(answersOfPath(pathNamed("A", "full")), "1 1..4 6 Link|A.full|Driver|a&b");
      // A lower-case "yes" and the bound "x" have no effect, so the numbers equal those of
      // "plain". The role is still found, as the uuid ending in 1 belongs to the enumerator
      // "Driver".
      EXPECT_EQ(answersOfPath(pathNamed("A", "odd")), "0 0..-1 0 PathType|A.odd|Driver|");
      // When both attributes are given, RoleName decides: RoleRef points to "Driver", yet the
      // answer is "Follower".
      EXPECT_EQ(answersOfPath(pathNamed("A", "both")), "0 0..-1 0 PathType|A.both|Follower|");
      // A PathType written inside a class is found by the lookup for paths too. It has no super
      // type, hence nothing stands before the first bar.
      EXPECT_EQ(answersOfPath(pathNamed("A", "untyped")), "0 0..-1 0 |A.untyped||");
      // The type "Link" is multi-valuated, but its paths "r" and "e" answer 0: the flag is not
      // passed on from the type to the path.
      EXPECT_EQ(answersOfPath(pathNamed("R", "r")), "0 0..-1 0 Link|R.r||");
      EXPECT_EQ(answersOfPath(pathNamed("E", "e")), "0 0..-1 0 Link|E.e||");
    };
    expectAnswers();

    std::string exported, cached;
    // Both texts are gathered before the first removal, as the elements can no longer be asked for
    // afterwards. The order puts the type "Link" and each super ahead of the elements that refer
    // to them.
    for (const char* name : {"Link", "A", "R0", "R", "E0", "E"}) {
      exported += xmlTextOf(elementNamed("P", name).get());
      cached += cacheTextOf(elementNamed("P", name).get());
    }
    for (const std::string& text : {exported, cached}) {
      SCOPED_TRACE(text);
      ASSERT_EQ(removePackage("P"), S_OK);
      ASSERT_EQ(loadOverBase(text), S_OK);
      expectAnswers();
    }
  });
  // This covers the values without effect as well: "yes", "x" and the TargetName are passed over
  // without an error line.
  EXPECT_EQ(outcome.errors, "");
}

// A path keeps the role as it was declared, by name or by uuid, and finds the enumerator anew once
// the enumerations are back. Package "P" itself stays loaded throughout.
TEST(Path, ARoleComesBackWithThePackageThatARemovalTook) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadPathsOfA(R"(<Path Name="byName" RoleName="Follower"/>
                              <Path Name="byUuid" RoleRef="AAAAAAAA-0000-0000-0000000000000001"/>)"),
              S_OK);
    ASSERT_EQ(removePackage("RELATION_ENUMS"), S_OK);
    // Without its enumeration the declared role is answered as empty, not as the name that was
    // written.
    EXPECT_EQ(answersOfPath(pathNamed("A", "byName")), "0 0..-1 0 PathType|A.byName||");

    ASSERT_EQ(loadPackages("RELATION_ENUMS"), S_OK);
    EXPECT_EQ(answersOfPath(pathNamed("A", "byName")), "0 0..-1 0 PathType|A.byName|Follower|");
    EXPECT_EQ(answersOfPath(pathNamed("A", "byUuid")), "0 0..-1 0 PathType|A.byUuid|Driver|");
  });
  EXPECT_EQ(outcome.errors, "");
}

// With this variable set, a path answers neither the role nor the category that it declares, and a
// path type gives its whole name without splitting it.
TEST(Path, RolesAndCategoriesCanBeReplaced) {
  PathSite site;
  site.set("ZEPHRAN_ROLEREPLACED");
  site.run([] {
    ASSERT_EQ(loadOverBase(R"(<PathType Name="Owner_Usage"/>
      <Class Name="A" SuperName="Root"><Path Name="p" RoleName="Driver" Semantics="S"/></Class>)"),
              S_OK);
    EXPECT_EQ(answersOfPath(pathNamed("A", "p")), "0 0..-1 0 PathType|A.p||");
    QAVUnicodeString name, role = "?", category = "?";
    EXPECT_EQ(pathTypeNamed("Owner_Usage")->GetPathCharacteristics(name, role, category), S_OK);
    EXPECT_EQ(name + role + category, "Owner_Usage");
  });
}

// A listing with inheritance gives the paths of the class itself first, in the order of
// declaration, and the inherited ones after them.
TEST(Path, IsListedWithTheInheritedOnesButFoundOnlyInItsOwnClass) {
  PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<Class Name="A" SuperName="Root"><Path Name="a"/></Class>
      <Class Name="B" SuperName="A"><Path Name="b2"/><Path Name="b1"/></Class><Class Name="C" SuperName="B"/>)"),
              S_OK);
    QAVListPtrIUnknown all;
    EXPECT_EQ(classNamed("B")->GetAllSubRelationships(&all, true), S_OK);
    EXPECT_THAT(takeNames(all), ElementsAre("b2", "b1", "a"));
    QAVListValWEMIDicSubRelationship_var own;
    EXPECT_EQ(classNamed("B")->GetSubRelationships(own, false), S_OK);
    // "C" declares no path, so the call answers S_FALSE and adds nothing to the list, which still
    // holds the two names from "B".
    EXPECT_EQ(classNamed("C")->GetLocalSubRelationships(own, false), S_FALSE);
    EXPECT_THAT(namesOf(own), ElementsAre("b2", "b1"));

    // The handle is filled before the next lookup, so that finding it null afterwards proves that
    // the miss has cleared it.
    WEMIDicSubRelationship_var path = pathNamed("B", "b1");
    // The inherited path "a" is not found, and the result is S_OK all the same, because "B" has
    // paths of its own. For "C", which has none, it is S_FALSE. A caller must therefore test the
    // handle, not the result.
    EXPECT_EQ(classNamed("B")->GetSubRelationship("a", path), S_OK);
    EXPECT_FALSE(path);
    EXPECT_EQ(classNamed("C")->GetSubRelationship("a", path), S_FALSE);
  });
}

// The load itself succeeds: a path in a class without a super is dropped with an error line, and
// the class derived from it inherits nothing.
TEST(Path, OfARootClassIsReportedAndNeverListed) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<Class Name="A"><Path Name="p"/></Class><Class Name="B" SuperName="A"/>)"), S_OK);
    QAVListValWEMIDicSubRelationship_var paths;
    EXPECT_EQ(classNamed("B")->GetSubRelationships(paths, true), S_FALSE);
    EXPECT_FALSE(pathNamed("A", "p"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Class A cannot use SubRelationship element because it has no super Class."));
}

// The handle keeps the path usable while the packages around it are removed one after another, and
// the answers shrink with each removal.
TEST(Path, OutlivesItsTypeItsRoleAndTheSuperOfItsClass) {
  PathSite().run([] {
    ASSERT_EQ(loadPathsOfA(R"(<Path Name="p" RoleName="Driver"/>)"), S_OK);
    const auto path = pathNamed("A", "p");
    const QAVUnicodeString text = "Spare";
    // The declared role wins as long as its enumerator is found, so "Spare" stays hidden here and
    // appears only after the enumerations are removed.
    path->SetRole(&text);
    EXPECT_EQ(answersOfPath(path), "0 0..-1 0 PathType|A.p|Driver|");
    QAVListValWEMIDicElement_var subElements;
    // A path type does not count the paths that use it among its sub-elements.
    pathTypeNamed("PathType")->GetSubElements(subElements);
    EXPECT_THAT(namesOf(subElements), IsEmpty());

    ASSERT_EQ(removePackage("RELATION_ENUMS"), S_OK);
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(answersOfPath(path), "0 0..-1 0 |A.p|Spare|");
    // The cache text is written from what can still be resolved, so it has neither type nor role,
    // while the property "RoleName" keeps the declared "Driver".
    EXPECT_EQ(cacheTextOf(path.get()), "<SubRelationship Name=\"p\"/>\n");
    EXPECT_EQ(implementationOf<NyxDicPath>(path)->getPropertyValue("RoleName"), "Driver");
    EXPECT_EQ(implementationOf<NyxDicPath>(path)->CheckIntegrity(), E_FAIL);
    // The class no longer finds the path, although package "P" is still loaded: its super went
    // with "Base".
    EXPECT_FALSE(pathNamed("A", "p"));

    ASSERT_EQ(removePackage("P"), S_OK);
    // The name loses its prefix with the owner: "A.p" becomes "p".
    EXPECT_EQ(answersOfPath(path), "0 0..-1 0 |p|Spare|");
  });
}

TEST(Path, TakesARoleAndAnAllowedTargetPathFromItsCaller) {
  PathSite().run([] {
    ASSERT_EQ(loadPathsOfA(R"(<Path Name="p" RoleName="Driver"/>)"), S_OK);
    // The handle is a temporary, so this reference does not keep the path alive. The test removes
    // no package while it uses it.
    NyxDicPath& path = *implementationOf<NyxDicPath>(pathNamed("A", "p"));
    const auto role = receive<WEMIDicEnumerator>([](auto out) { return QAVPLMGetRoleEnumValue("Follower", *out); });
    EXPECT_EQ(path.SetRoleEnumerator(role.get()), S_OK);
    // A null enumerator is refused and leaves the earlier role in place, as the cache text then
    // shows.
    EXPECT_EQ(path.SetRoleEnumerator(nullptr), E_FAIL);
    EXPECT_THAT(cacheTextOf(pathNamed("A", "p").get()), HasSubstr(R"(RoleName="Follower")"));

    const QAVString key = "AllowedTargetPath", allowed = "A/B";
    QAVString text;
    EXPECT_EQ(path.GetAllowedTargetPath(text), S_FALSE);
    // An unknown key is refused, so the success of the next call is due to the key
    // "AllowedTargetPath".
    EXPECT_EQ(path.setProperty(&allowed, &allowed), E_FAIL);
    EXPECT_EQ(path.setProperty(&key, &allowed), S_OK);
    EXPECT_EQ(path.GetAllowedTargetPath(text), S_OK);
    EXPECT_EQ(text, allowed);
  });
}

TEST(Path, KeepsItsPropertiesOnTheCacheTagWhereTheyCanStand) {
  PathSite().run([] {
    // The second path sets MultiValuated both as an attribute and as a property. An XML tag cannot
    // carry the same attribute twice, nor one whose name has a blank, such as "two words".
    ASSERT_EQ(loadPathsOfA(R"(
      <Path Name="defaults" Orientation="Neutral"><Property Name="Protection" Value="External"/></Path>
      <Path Name="p" MultiValuated="No" Orientation="Neutral" SynchroSensitivity="Last" Note="a&quot; b=&quot;&lt;">
        <Property Name="MultiValuated" Value="1"/><Property Name="two words" Value="2"/><Property Name="Uuid" Value="3"/>
        <Property Name="Protection" Value="Free"/><Property Name="Lower" Value="4"/><Property Name="Abstract" Value="Yes"/>
        <Simple Name="s" Type="Integer"/>
        <SRContextConstraint Name="c"/>
      </Path>)"),
              S_OK);
    // Neutral orientation and External protection are the defaults. The cache text leaves them
    // out, while the exported XML writes them as Property elements.
    EXPECT_EQ(cacheTextOf(pathNamed("A", "defaults").get()),
              "<SubRelationship Name=\"defaults\" SuperName=\"PathType\" Type=\"PathType\"/>\n");
    EXPECT_EQ(onOneLine(xmlTextOf(pathNamed("A", "defaults").get())),
              R"(<Path Name="defaults" SuperName="PathType" Type="PathType"><Property Name="Orientation" )"
              R"(Value="Neutral"/><Property Name="Protection" Value="External"/></Path>)");

    const std::string cached = cacheTextOf(pathNamed("A", "p").get());
    EXPECT_THAT(cached,
                testing::StartsWith(R"(<SubRelationship Name="p" SuperName="PathType" MultiValuated="No" Type="PathType"
 SynchroSensitivity="Last" Note="a&quot; b=&quot;&lt;">
<Property Name="MultiValuated" Value="1"/>
<Property Name="two words" Value="2"/>
<Property Name="Uuid" Value="3"/>
<Property Name="Protection" Value="Free"/>
<Property Name="Lower" Value="4"/>
<Property Name="Abstract" Value="Yes"/>
<Simple Name="s")"));
    // The constraint is not written to the cache text, so the load below brings the path back
    // without it.
    EXPECT_THAT(cached, testing::Not(HasSubstr("SRContextConstraint")));
    ASSERT_EQ(removePackage("P"), S_OK);
    ASSERT_EQ(loadPathsOfA(cached), S_OK);
    // Writing the reloaded path gives the same text again, so nothing more is lost or moved in a
    // second round.
    EXPECT_EQ(cacheTextOf(pathNamed("A", "p").get()), cached);
  });
}

TEST(Path, AFaultyDeclarationFailsTheLoad) {
  // Wraps the members like loadPathsOfA, but returns the text, because the rows need the content
  // and not the result of a load.
  const auto inA = [](const std::string& members) {
    return R"(<Class Name="A" SuperName="Root">)" + members + "</Class>";
  };
  // The expected texts are parts of error lines and may stop short of what varies. Of the two
  // RoleRef rows, the first names the enumeration itself, whose uuid ends in 0, and the second a
  // uuid that no element has. All rows share one site, so a refused load must leave nothing behind
  // for the next.
  expectRefusedOverBase({
      {inA(R"(<Path Name="p"/><Path Name="p"/>)"), "Could not create Path 'p' []"},
      {inA(R"(<Path Name="p" Type="Nowhere"/>)"), "or PathType named 'Nowhere'"},
      {inA(R"(<Path Name="p" Type="Root"/>)"), "cannot be derived from"},
      {inA(R"(<Path Name="p" Protection="User"/>)"), "Failed to process attribute 'Protection' for element 'Path "},
      {inA(R"(<Path Name="p" RoleName="Nobody"/>)"), "Failed to recover Enumerator 'Nobody' from 'Enum "},
      {inA(R"(<Path Name="p" RoleRef="AAAAAAAA-0000-0000-0000000000000000"/>)"), "it should refer to a Enumerator."},
      {inA(R"(<Path Name="p" RoleRef="BBBBBBBB-0000-0000-0000000000000000"/>)"), "refers to no element"},
      {inA(R"(<PathType Name="p"/><PathType Name="p"/>)"), "Failed to process 'PathType' for element 'Class "},
      {R"(<Extension Name="E" ScopeNames="Root"><Path Name="p"/></Extension>)", "_ParentTypeStack are corrupted"},
      {R"(<RelationClass Name="R"><PathType Name="p"/></RelationClass>)", "RelationClass is not supported yet"},
  });
}

TEST(Path, ObsoleteTagsAreCheckErrorsInACheckedPackage) {
  struct Case {
    const char* member;
    HRESULT result;
    const char* checkError;
  };
  // Obsolete does not mean refused in each case: Lower is logged as a check error and the load
  // still succeeds, while the other three rows fail. The bars are escaped because they separate
  // fields in the log and would mean alternatives in the expression.
  const Case cases[] = {
      {R"(<SubRelationship Name="p"/>)", E_FAIL,
       R"(ObsoleteTagAndRecommendation\|Class .*A\|SubRelationship\|.*\|Path)"},
      {R"(<Path Name="p" Lower="1"/>)", S_OK, R"(ObsoleteTag\|Path .*A\.p\|Lower\|.*)"},
      {R"(<Path Name="p" RoleRef="00"/>)", E_FAIL, R"(ObsoleteTagAndLocation\|Path .*A\.p\|RoleRef\|.*)"},
      {R"(<Path Name="p" TargetRef="00"/>)", E_FAIL, R"(ObsoleteTag\|Path .*A\.p\|TargetRef\|.*)"},
  };
  Site site;
  site.checkPackages("P");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.member);
    // Each case writes package "P" anew. It declares its own "PathType" and "Root", so no base
    // package is needed.
    site.checkedPackage("P", R"(<PathType Name="PathType"/><Class Name="Root"/><Class Name="A" SuperName="Root">)" +
                                 std::string(test.member) + "</Class>");
    site.run([&] {
      EXPECT_EQ(loadChecked("P"), test.result);
      // The expression must match a whole line, but other lines may stand beside it in the log.
      EXPECT_THAT(loggedCheckErrors(), testing::Contains(testing::MatchesRegex(test.checkError)));
    });
  }
}

}  // namespace
