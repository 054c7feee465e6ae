/*
 * Checks semantic relations with their context and pattern constraints, and the paths of instances
 * inside the patterns. Declarations are loaded over a base model inside a PathSite, then read
 * through the interfaces, written back as export and cache text, or removed. The helpers go down
 * one level at a time, from relation to pattern to path of instances, and give a handle that tests
 * false when nothing is found. The last test lists declarations that must make the load fail, each
 * with the error it reports.
 */
#include "tests/dictionary/paths/PathFixture.h"

using testing::Not;

namespace {

/// Written the way it is exported, so that it is its own expectation.
constexpr char kMate[] = R"(
  <SemanticRelation Name="Mate" MinorSensitive="No" AllowedTargetPath="A/B">
    <Property Name="Note" Value="n"/>
    <SRContextConstraint Name="first" ContextType="Explicit" ContextDefinition="X" ValidityCheck="v"/>
    <SRContextConstraint Name="second" ContextType="UserDefined"><Property Name="Note" Value="n"/></SRContextConstraint>
    <SRPatternConstraint Name="steps" IdCode="7" ValidityCheck="w" LastAuthorizedTypeExpr="a&lt;b">
      <PathOfInstances MinDepth="0" MaxDepth="3" EndsWithAMovable="true">
        <InstancePath PositionInPath="2" AuthorizedTypeExpr="T"/>
        <InstancePath PositionInPath="-1" AuthorizedTypeExpr=""/>
      </PathOfInstances>
    </SRPatternConstraint>
    <SRPatternConstraint Name="begins" IdCode="">
      <PathOfInstances><BeginWithPath RelationDefinition="D" RemainingAuthorizedTypeExpr="U"/></PathOfInstances>
    </SRPatternConstraint>
  </SemanticRelation>)";

auto semanticRelationNamed(const char* name) {
  return receive<WEMIDicSemanticRelation>([&](auto out) { return theManager()->GetSemanticRelation(name, out); });
}

// Works for whatever handle offers GetPatternConstraint; the tests below pass a semantic relation,
// a path and a class rule.
template <class Owner>
auto patternOf(const Owner& owner, const char* name) {
  return receive<WEMIDicSRPatternConstraint>([&](auto out) { return owner->GetPatternConstraint(name, out); });
}

// The pattern has to exist, because the handle found for it is used without a check.
template <class Owner>
auto instancesOf(const Owner& owner, const char* pattern) {
  return receive<WEMIDicPathOfInstances>([&](auto out) { return patternOf(owner, pattern)->GetPathOfInstances(out); });
}

/// The text that an operation gives, or else the name of its result.
template <class Handle, class Getter>
std::string textOrResult(const Handle& handle, Getter getter) {
  // Keeps the two kinds of miss apart: S_FALSE is a success code, so a plain success test would
  // take it for an answer. Any result other than S_OK and S_FALSE comes out as E_FAIL.
  QAVString text;
  const HRESULT rc = (handle.get()->*getter)(text);
  return rc == S_OK ? text.str() : rc == S_FALSE ? "S_FALSE" : "E_FAIL";
}

TEST(SemanticRelation, AnswersItsConstraintsAndWritesThemBack) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadOverBase(kMate), S_OK);
    const auto relation = semanticRelationNamed("Mate");
    ASSERT_TRUE(relation);
    // The export and the cache must both give back the declaration itself, with differences in
    // line layout evened out.
    EXPECT_EQ(onOneLine(xmlTextOf(relation.get())), onOneLine(kMate));
    EXPECT_EQ(onOneLine(cacheTextOf(relation.get())), onOneLine(kMate));
    EXPECT_FALSE(relation->IsMinorSensitive());
    EXPECT_EQ(textOrResult(relation, &WEMIDicSemanticRelation::GetAllowedTargetPath), "A/B");

    using Context = WEMIDicSRContextConstraint;
    // Without a name, the call gives the first constraint declared.
    const auto first = receive<Context>([&](auto out) { return relation->GetContextConstraint(out); });
    const auto second = receive<Context>([&](auto out) { return relation->GetContextConstraint("second", out); });
    EXPECT_TRUE(first->IsExplicit() && second->IsUserDefined() && !second->IsImplicit());
    EXPECT_EQ(textOrResult(first, &Context::GetContextDefinition), "X");
    // A missing definition is an error for this user-defined context, whereas a missing validity
    // check is merely reported as absent.
    EXPECT_EQ(textOrResult(second, &Context::GetContextDefinition), "E_FAIL");
    EXPECT_EQ(textOrResult(second, &Context::GetValidityCheck), "S_FALSE");

    using Pattern = WEMIDicSRPatternConstraint;
    QAVListPtrIUnknown list;
    EXPECT_EQ(relation->GetPatternConstraintList(&list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("steps", "begins"));
    EXPECT_EQ(textOrResult(patternOf(relation, "steps"), &Pattern::GetIdCode), "7");
    EXPECT_EQ(textOrResult(patternOf(relation, "steps"), &Pattern::GetLastAuthorizedTypeExpr), "a<b");
    // This pattern declares IdCode with an empty value, which counts as not having one.
    EXPECT_EQ(textOrResult(patternOf(relation, "begins"), &Pattern::GetIdCode), "E_FAIL");

    // Starts at 9, so the 0 expected below must have been written by the call.
    int depth = 9;
    const auto steps = instancesOf(relation, "steps");
    EXPECT_EQ(steps->GetMinDepth(depth), S_OK);
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(steps->IsEndingWithAMovable());
    EXPECT_EQ(steps->GetInstancePathList(&list), S_OK);
    // The steps have no names of their own. They get the name of the pattern and a count in order
    // of declaration, regardless of their positions, which are 2 and -1.
    EXPECT_THAT(takeNames(list), ElementsAre("steps_1", "steps_2"));

    const auto begins = instancesOf(relation, "begins");
    // No maximum is declared here, and the call still writes -1 over the 0 left from before.
    EXPECT_EQ(begins->GetMaxDepth(depth), S_FALSE);
    EXPECT_EQ(depth, -1);
    const auto start = receive<WEMIDicBeginWithPath>([&](auto out) { return begins->GetBeginWithPath(out); });
    EXPECT_EQ(textOrResult(start, &WEMIDicBeginWithPath::GetRelationDefinition), "D");
    // The value declared as RemainingAuthorizedTypeExpr is read through GetAuthorizedTypeExpr.
    EXPECT_EQ(textOrResult(start, &WEMIDicBeginWithPath::GetAuthorizedTypeExpr), "U");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(SemanticRelation, AMissIsNoFailureExceptOnAPath) {
  PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<SemanticRelation Name="Bare"/>
      <ClassRule Name="Rule"><SemanticRelation Name="Inner"/><SRPatternConstraint Name="c"/></ClassRule>
      <Class Name="A" SuperName="Root"><Path Name="p"><SRPatternConstraint Name="c" Uuid="unread"/></Path></Class>)"),
              S_OK);
    const auto bare = semanticRelationNamed("Bare");
    WEMIDicSRContextConstraint* context = nullptr;
    QAVListPtrIUnknown list;
    // A relation that says nothing about it is minor sensitive.
    EXPECT_TRUE(bare->IsMinorSensitive());
    EXPECT_EQ(bare->GetContextConstraint(&context), S_FALSE);
    EXPECT_EQ(bare->GetContextConstraint("c", &context), S_FALSE);
    EXPECT_EQ(bare->GetContextConstraintList(&list), S_FALSE);
    // A null list is an error, unlike a relation without constraints, which gives S_FALSE.
    EXPECT_EQ(bare->GetContextConstraintList(nullptr), E_FAIL);
    // The same miss that a relation answers with S_FALSE is a failure on a path.
    EXPECT_EQ(pathNamed("A", "p")->GetContextConstraint("c", &context), E_FAIL);
    EXPECT_TRUE(patternOf(pathNamed("A", "p"), "c"));

    const WEMIDicClassRule_var rule = elementNamed("P", "Rule");
    EXPECT_TRUE(patternOf(rule, "c"));
    EXPECT_EQ(rule->GetSemanticRelationList(&list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("Inner"));
    // A relation nested in a class rule is listed by that rule, but the manager does not find it
    // by name.
    EXPECT_FALSE(semanticRelationNamed("Inner"));
  });
}

TEST(SemanticRelation, AnExportHasOneKindOfStepAndACacheAll) {
  PathSite().run([] {
    ASSERT_EQ(loadOverBase(R"(<SemanticRelation Name="R"><SRPatternConstraint Name="c">
      <PathOfInstances EndsWithAMovable="Yes"><InstancePath/><BeginWithPath/>
        <AllInstancesPath RemainingAuthorizedTypeExpr="T"/></PathOfInstances></SRPatternConstraint></SemanticRelation>)"),
              S_OK);
    const auto instances = instancesOf(semanticRelationNamed("R"), "c");
    // AllInstancesPath is declared last but written first, with its expression under the name
    // AuthorizedTypeExpr. The value "Yes" does not count as true, so EndsWithAMovable is not
    // written.
    const std::string start = R"(<PathOfInstances><AllInstancesPath AuthorizedTypeExpr="T"/>)";
    EXPECT_EQ(onOneLine(xmlTextOf(instances.get())), start + "</PathOfInstances>");
    // The cache goes on with the other two kinds and fills in what they did not declare: an empty
    // relation definition, position -1 and an empty expression.
    EXPECT_EQ(onOneLine(cacheTextOf(instances.get())),
              start + R"(<BeginWithPath RelationDefinition=""/>)"
                      R"(<InstancePath PositionInPath="-1" AuthorizedTypeExpr=""/></PathOfInstances>)");
  });
}

TEST(SemanticRelation, ConstraintsLeaveTheDictionaryWithTheirOwner) {
  PathSite().run([] {
    ASSERT_EQ(loadOverBase(std::string(kMate) + R"(<Class Name="A" SuperName="Root">
      <Path Name="p"><SRPatternConstraint Name="c"/></Path></Class>)"),
              S_OK);
    // These handles keep the relation and the path of instances usable after the package is
    // removed. What is checked then is whether the dictionary still finds the elements by their
    // identifiers.
    const auto relation = semanticRelationNamed("Mate");
    const auto instances = instancesOf(relation, "begins");
    std::vector<QAVUuid> uuids;
    for (const WEMIDicElement_var& element : std::initializer_list<WEMIDicElement_var>{
             patternOf(pathNamed("A", "p"), "c"), instances,
             receive<WEMIDicSRContextConstraint>([&](auto out) { return relation->GetContextConstraint(out); }),
             receive<WEMIDicBeginWithPath>([&](auto out) { return instances->GetBeginWithPath(out); })}) {
      uuids.push_back(implementationOf<NyxDicObj>(element)->getUuid());
      EXPECT_TRUE(theDictionary().search_Obj(uuids.back()));
    }
    ASSERT_EQ(removePackage("P"), S_OK);
    for (const QAVUuid& uuid : uuids) EXPECT_FALSE(theDictionary().search_Obj(uuid));
    // The relation is still there through its handle, but it has let go of its patterns.
    EXPECT_FALSE(patternOf(relation, "steps"));
  });
}

// As other components of the platform may, through the exported class. With no handle left on it, the step is destroyed
// at once, so its path of instances must have let it go.
TEST(SemanticRelation, AStepRemovedAloneLeavesItsPathOfInstancesAtOnce) {
  const Outcome outcome = PathSite().run([] {
    ASSERT_EQ(loadOverBase(kMate), S_OK);
    const auto instances = instancesOf(semanticRelationNamed("Mate"), "begins");
    // Asks anew each time and keeps no handle, since one left over would keep the step alive.
    const auto start = [&] {
      return receive<WEMIDicBeginWithPath>([&](auto out) { return instances->GetBeginWithPath(out); });
    };
    // The handle from start() ends with this statement, so from here on the pointer relies on the
    // dictionary. It must not be used once RemoveFromDictionary has returned.
    NyxDicObj* const removed = implementationOf<NyxDicObj>(start());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->RemoveFromDictionary(), S_OK);

    EXPECT_FALSE(start());
    EXPECT_THAT(cacheTextOf(instances.get()), Not(HasSubstr("BeginWithPath")));
    // Removing the package afterwards must not stumble over the step that has already gone.
    EXPECT_EQ(removePackage("P"), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(SemanticRelation, AFaultyDeclarationFailsTheLoad) {
  // The three wrappers build on each other, so a case spells out only the part that is wrong.
  const auto inRelation = [](const std::string& s) {
    return R"(<SemanticRelation Name="R">)" + s + "</SemanticRelation>";
  };
  const auto inPattern = [&](const std::string& s) {
    return inRelation(R"(<SRPatternConstraint Name="c">)" + s + "</SRPatternConstraint>");
  };
  const auto inInstances = [&](const std::string& s) {
    return inPattern("<PathOfInstances>" + s + "</PathOfInstances>");
  };
  // The first two cases put an element under a parent that cannot hold it. The next two repeat a
  // name within one relation, and two later ones repeat a child that may occur once. The rest use
  // an attribute the element does not take: PositionInPath, for instance, belongs to InstancePath
  // and is refused on BeginWithPath.
  expectRefusedOverBase({
      {R"(<Class Name="A"><SemanticRelation Name="R"/></Class>)", "ParentStackImpl and _ParentTypeStack are corrupted"},
      {inRelation("<PathOfInstances/>"), "ParentStackImpl and _ParentTypeStack are corrupted"},
      {inRelation(R"(<SRContextConstraint Name="c"/><SRContextConstraint Name="c"/>)"),
       " Could not create SRContextConstraint element"},
      {inRelation(R"(<SRPatternConstraint Name="c"/><SRPatternConstraint Name="c"/>)"),
       "Element 'c' already exists within '"},
      {inRelation(R"(<SRPatternConstraint Name="c" Colour="red"/>)"), "Failed to process attribute 'Colour'"},
      {inPattern("<PathOfInstances/><PathOfInstances/>"), " Could not create PathOfInstances element"},
      {inInstances("<BeginWithPath/><BeginWithPath/>"), "A BeginWithPath element has already been defined for "},
      {inInstances(R"(<AllInstancesPath Name="n"/>)"), "attribute 'Name' for element AllInstancesPath"},
      {inInstances(R"(<BeginWithPath PositionInPath="1"/>)"), "attribute 'PositionInPath' for element BeginWithPath"},
  });
}

}  // namespace
