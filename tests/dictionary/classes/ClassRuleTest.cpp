/*
 * Loads a class rule from XML and reads it back through the interfaces, from its exported text and
 * from the cache text of its package. Each scenario runs on a new Site, and the errors collected
 * in the Outcome are examined after it ends.
 */
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

// B stands before A so that a sorted result would be noticed. Both the attribute Ignored and the
// Uuid with the value "ignored" have to disappear from the export, and the search for "gnored"
// covers the two at once.
constexpr const char* kRule = R"(
  <ClassRule Name="Rule" Ignored="x">
    <SemanticRelation Name="Link" Uuid="11111111-2222-3333-4444555566667777"/>
    <SRPatternConstraint Name="Pattern"/>
    <ClassPatternConstraint Name="B" IdCode="7" ValidityCheck="a &lt; b" RelationsPattern="x*" Uuid="ignored"/>
    <ClassPatternConstraint Name="A"/>
    <Property Name="Note" Value="n"/>
  </ClassRule>)";

WEMIDicClassRule_var loadedRule() {
  WEMIDicClassRule_var rule;
  theManager()->GetClassRule("Rule", rule);
  return rule;
}

TEST(ClassRule, KeepsThreeFamiliesOfChildrenAndReadsBackFromItsExport) {
  const Outcome outcome = Site().run([] {
    ASSERT_EQ(loadText("Rules", kRule), S_OK);
    const std::string exported = xmlTextOf(loadedRule().get());
    // The export groups the children by family, with the semantic relation last although it was
    // declared first. A has no IdCode and gets an empty one.
    EXPECT_THAT(exported,
                testing::ContainsRegex(R"(<Property.*Name="A" IdCode=""/>.*<SRPatternConstraint.*<SemanticRelation)"));
    EXPECT_THAT(exported, testing::Not(testing::HasSubstr("gnored")));
    // The original is removed before its export is loaded, so everything below is read from the
    // exported text.
    ASSERT_EQ(removePackage("Rules"), S_OK);
    ASSERT_EQ(loadText("Rules", exported), S_OK);

    const auto rule = loadedRule();
    QAVListPtrIUnknown children;
    EXPECT_EQ(rule->GetSemanticRelationList(&children), S_OK);
    EXPECT_EQ(takeNames(children), Texts{"Link"});
    WEMIDicSRPatternConstraint_var pattern;
    // Link is a child of the rule but belongs to another family, so it is not found as a pattern
    // constraint.
    EXPECT_EQ(rule->GetPatternConstraint("Link", pattern), S_FALSE);
    EXPECT_EQ(rule->GetPatternConstraint("Pattern", pattern), S_OK);

    QAVListValWEMIDicClassPatternConstraint_var constraints;
    EXPECT_EQ(rule->GetClassPatternConstraintList(constraints), S_OK);
    ASSERT_EQ(namesOf(constraints), (Texts{"B", "A"}));
    QAVString text;
    // These lists count from 1, so this is B, whose escaped "<" has survived the round trip.
    EXPECT_EQ(constraints[1]->GetValidityCheck(text), S_OK);
    EXPECT_EQ(text, "a < b");
    EXPECT_EQ(constraints[1]->GetRelationsPattern(text), S_OK);
    EXPECT_EQ(text, "x*");
    EXPECT_EQ(constraints[2]->GetRelationsPattern(text), S_FALSE);
    EXPECT_EQ(constraints[2]->GetIdCode(text), E_FAIL);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(ClassRule, IsLeftOutOfTheCacheTextOfItsPackage) {
  const Outcome outcome = Site().run([] {
    // Kept stands outside the rule and shows that the rest of the package is still cached.
    ASSERT_EQ(loadText("Rules", std::string(kRule) + R"(<SemanticRelation Name="Kept"/>)"), S_OK);
    const std::string cached = cacheTextOf(packageNamed("Rules").get());
    EXPECT_THAT(cached, testing::HasSubstr("Kept"));
    EXPECT_THAT(cached, testing::Not(testing::HasSubstr("Constraint")));
  });
  EXPECT_THAT(outcome.errors, testing::HasSubstr("cache persistency is not implemented for element '"));
}

TEST(ClassRule, RefusesAnUnknownAttributeAndARepeatedName) {
  const std::pair<std::string, const char*> cases[] = {
      {R"(<ClassPatternConstraint Name="A" Colour="red"/>)",
       "Failed to process attribute Colour for element ClassPatternConstraint A\n"},
      {R"(<ClassPatternConstraint Name="A"/><ClassPatternConstraint Name="A"/>)",
       " Could not create ClassPatternConstraint A element\n"},
  };
  for (const auto& faulty : cases) {
    const Outcome outcome = Site().run(
        [&] { EXPECT_EQ(loadText("Rules", "<ClassRule Name='Rule'>" + faulty.first + "</ClassRule>"), E_FAIL); });
    EXPECT_THAT(outcome.errors, testing::HasSubstr(faulty.second));
  }
}

}  // namespace
