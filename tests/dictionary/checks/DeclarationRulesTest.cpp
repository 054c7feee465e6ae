// The six rules, and the file that arranges them.

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofPackage.h"
#include "tests/dictionary/checks/RulesFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Rules are tried in two ways. violations() creates a single rule by name and applies it to one
// declaration, which is either read from a file or, for relationships, made in memory by
// relationship(). The later tests write a rules file and let AllConstraints, AllConstraintsRec or
// AllErrors read it, to see which rules it yields and how they are arranged. The rules file and
// the package files have to be written before the run, because they are read inside it.
class DeclarationRules : public RulesFixture {
 protected:
  // Lies outside the range of counts, so a rule that can't judge an element differs from one that
  // finds nothing.
  static constexpr int kFails = -1;

  /// How many violations a new error-level rule finds in the declaration.
  static int violations(const char* ruleName, NyxDicEmofObject* declaration) {
    Constraint* created = nullptr;
    EXPECT_EQ(AllConstraints::createNewConstraint(ruleName, &created), S_OK);
    // The new rule belongs to the caller, so it is owned here and freed on return.
    const std::unique_ptr<Constraint> rule(created);
    // A rule is a warning unless told otherwise, and warnings leave the result at S_OK. Only at
    // error level does S_FALSE go together with recorded occurrences, as expected below.
    rule->setAttribute("isWarning", "No");
    const HRESULT rc = rule->check(declaration);
    EXPECT_EQ(rc == S_FALSE, !rule->occurrences().empty());
    // S_FALSE is a success code, so FAILED() is true only when the rule could not judge the
    // declaration.
    return FAILED(rc) ? kFails : static_cast<int>(rule->occurrences().size());
  }

  /// Package files can hardly declare relationships, so they are made here. `target` is a class, a type word or empty.
  static NyxDicAttribute* relationship(const char* owner, const std::string& name, const char* target) {
    NyxDictionary& dictionary = theDictionary();
    NyxDicAttribute* created = nullptr;
    dictionary.getClass(owner, false, false)->create(NyxDicIdentity(name.c_str()), WEMDicRELATIONSHIP, &created);
    // Type words are tried before classes. An empty target matches neither branch and leaves the
    // relationship without any type, which the tests use to make a rule fail.
    if (const auto type = NyxDicPrimitive::codeOf(target)) {
      created->setPrimitive(*dictionary.getPrimitive(type));
    } else if (*target) {
      created->setTarget(dictionary.getClass(target, false, false));
    }
    return created;
  }

  /// The names in a tree of rules, the children of each set in brackets.
  static std::string outline(const ConstraintSet& set) {
    std::string text;
    for (const auto& child : set.constraints()) {
      // Only sets get brackets, so an empty set named First is written as First[] and can't be
      // mistaken for a rule.
      const auto* nested = dynamic_cast<const ConstraintSet*>(child.get());
      text += (text.empty() ? "" : " ") + child->getName().str() + (nested ? "[" + outline(*nested) + "]" : "");
    }
    return text;
  }

  // There are two separate chains: Derived below Base for the owners of relationships, and Low
  // below Middle below High for their targets.
  static constexpr char kClasses[] = R"(
      <Class Name='Base'/><Class Name='Derived' SuperName='Base'/>
      <Class Name='High'/><Class Name='Middle' SuperName='High'/><Class Name='Low' SuperName='Middle'/>)";
};

// Base always declares the relationship with the target Middle, and Derived declares one of the
// same name. Middle itself and Low, which is below it, are accepted. High lies above Middle and
// would widen the target, so it counts as one violation. AnyObject is accepted, and a missing
// target makes the rule fail.
TEST_F(DeclarationRules, ARedefinedRelationshipNarrowsItsTarget) {
  site.package("Classes", kClasses);
  site.run([] {
    loaded("Classes");
    const std::pair<const char*, int> cases[] = {
        {"Low", 0}, {"Middle", 0}, {"High", 1}, {"AnyObject", 0}, {"", kFails}};
    for (const auto& [target, expected] : cases) {
      // All rows share one dictionary, so each needs a name of its own, such as toLow, that Base
      // and Derived have in common.
      const std::string name = std::string("to") + target;
      EXPECT_EQ(violations("RelationshipConstraint1", relationship("Base", name, "Middle")), 0);
      EXPECT_EQ(violations("RelationshipConstraint1", relationship("Derived", name, target)), expected) << target;
    }
    // Base has no relationship of this name, so there is nothing to narrow and even High is
    // accepted.
    EXPECT_EQ(violations("RelationshipConstraint1", relationship("Derived", "notInherited", "High")), 0);
  });
}

// Rule 3 judges the scopes INTERNAL and PATH, rule 4 EXTERNAL and VAULT. Each finds nothing in the
// scopes of the other, even where the target is missing. Rule 3 wants an object as target and no
// explicit tags. A String without tags therefore counts 1, a class with tags counts 1, and a
// String with tags counts 2. Rule 4 turns this round: String and Binary are accepted, the class
// High is not.
TEST_F(DeclarationRules, TheTargetOfARelationshipFitsItsScope) {
  site.package("Classes", kClasses);
  site.run([] {
    loaded("Classes");
    const struct {
      WEMDicSCOPE scope;
      const char* target;
      bool marksTags;
      int ofRule3, ofRule4;
    } cases[] = {
        {WEMDicSCOPE_INTERNAL, "High", false, 0, 0},   {WEMDicSCOPE_PATH, "AnyObject", false, 0, 0},
        {WEMDicSCOPE_PATH, "String", false, 1, 0},     {WEMDicSCOPE_INTERNAL, "High", true, 1, 0},
        {WEMDicSCOPE_INTERNAL, "String", true, 2, 0},  {WEMDicSCOPE_INTERNAL, "", false, kFails, 0},
        {WEMDicSCOPE_EXTERNAL, "String", false, 0, 0}, {WEMDicSCOPE_VAULT, "Binary", false, 0, 0},
        {WEMDicSCOPE_VAULT, "Clob", true, 0, 1},       {WEMDicSCOPE_EXTERNAL, "Integer", true, 0, 1},
        {WEMDicSCOPE_EXTERNAL, "High", false, 0, 1},   {WEMDicSCOPE_VAULT, "", false, 0, kFails},
    };
    int number = 0;
    for (const auto& [scope, target, marksTags, ofRule3, ofRule4] : cases) {
      SCOPED_TRACE(++number);
      // The row number keeps the names apart, since all the links are made on the same class.
      NyxDicAttribute* link = relationship("Base", "link" + std::to_string(number), target);
      link->SetScope(scope);
      // These calls mark the two tags as if the declaration had spelled them out. Although two are
      // added, rule 3 counts them as one violation.
      if (marksTags) link->addExplicitParameter(NyxDicAttribute::ExplicitType);
      if (marksTags) link->addExplicitParameter(NyxDicAttribute::ExplicitTargetRef);
      EXPECT_EQ(violations("RelationshipConstraint3", link), ofRule3);
      EXPECT_EQ(violations("RelationshipConstraint4", link), ofRule4);
    }
  });
}

TEST_F(DeclarationRules, ProceduresAreWrittenInTheKnowledgeLanguage) {
  // A procedure without any implementation is accepted, and so is one written only in TLQ. Mixed
  // has two implementations that aren't marked TLQ but counts once, as the violation is recorded
  // for the procedure.
  site.write("metadata/procedures/Tools.proc", R"(<ProcedurePackage Name='Tools'>
      <Procedure Name='Empty'/>
      <Procedure Name='Script'><Implementation Name='a' Language='TLQ'/></Procedure>
      <Procedure Name='Mixed'>
        <Implementation Name='a' Language='TLQ'/><Implementation Name='b' Language='C'/><Implementation Name='c'/>
      </Procedure></ProcedurePackage>)");
  writeRules(
      "<ConstraintSet applyOn='Procedure'><Constraint name='ProcedureConstraint1' isWarning='No'/></ConstraintSet>");
  const Outcome outcome = site.run([] {
    NyxDicEmofPackage* package = nullptr;
    ASSERT_EQ(theDictionary().getProcedurePackage("Tools.proc", package), S_OK);
    QAVListPtrNyxDicEmofObject procedures;
    package->getNestedDeclarations(procedures);
    std::vector<int> found;
    // Each call uses a rule of its own, so these occurrences stay out of the report written below,
    // which covers only what AllErrors has checked.
    for (NyxDicEmofObject* procedure : procedures) found.push_back(violations("ProcedureConstraint1", procedure));
    EXPECT_THAT(found, ElementsAre(0, 0, 1));

    EXPECT_EQ(AllErrors::getInstance()->check(package, false, 1), S_FALSE);
    AllErrors::getInstance()->writeShellReport();
  });
  EXPECT_THAT(outcome.output,
              testing::ContainsRegex("ERROR CXXX. at ElementName = Procedure Mixed Uuid = .* File = Tools\n"));
}

// The package is the wrong kind of element for all six rules. They have to fail on it, as on null,
// because an answer of "no violations" would hide that nothing was judged.
TEST_F(DeclarationRules, EachFailsOnAnotherKindOfElement) {
  site.run([] {
    for (const char* rule : {"RelationshipConstraint1", "RelationshipConstraint3", "RelationshipConstraint4",
                             "SemanticRelationConstraint1", "SemanticRelationConstraint2", "ProcedureConstraint1"}) {
      EXPECT_EQ(violations(rule, loaded("P")), kFails) << rule;
      EXPECT_EQ(violations(rule, nullptr), kFails) << rule;
    }
  });
}

// The rule finds a violation in P, so the results differ only through the file. By default it is a
// warning and doesn't count, but isWarning='true' does, since that value doesn't make it a
// warning. An inner set without applyOn works on the relations of the outer one. Inside a set for
// Class, the set for relations finds nothing. Outside any set the rule meets the package itself
// and fails.
TEST_F(DeclarationRules, TheFileDecidesWhatRunsAndWhatCounts) {
  const auto forRelations = [](const std::string& content) {
    return "<ConstraintSet applyOn='SemanticRelation'>" + content + "</ConstraintSet>";
  };
  const std::string rule = "<Constraint name='SemanticRelationConstraint1' ";
  const struct {
    std::string rules;
    // The run-time check takes only rules marked with checkAtRuntime, so even the rule that fails
    // in full gives S_OK there.
    HRESULT inFull, atRunTime;
  } cases[] = {
      {forRelations(rule + "/>"), S_OK, S_OK},
      {forRelations(rule + "isWarning='true'/>"), S_FALSE, S_OK},
      {forRelations("<ConstraintSet>" + rule + "isWarning='No' checkAtRuntime='Yes'/></ConstraintSet>"), S_FALSE,
       S_FALSE},
      {"<ConstraintSet applyOn='Class'>" + forRelations(rule + "isWarning='No'/>") + "</ConstraintSet>", S_OK, S_OK},
      {rule + "/>", E_FAIL, S_OK},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.rules);
    writeRules(testCase.rules);
    site.run([&] {
      EXPECT_EQ(AllConstraintsRec::getInstance()->check(loaded("P"), false), testCase.inFull);
      EXPECT_EQ(AllConstraintsRec::getInstance()->check(loaded("P"), true), testCase.atRunTime);
    });
  }
}

// An unknown or nameless rule is skipped alone, whereas a set with an unknown applyOn is dropped
// with its content, so RelationshipConstraint3 is missing below. An element of another name is
// passed over but its children are kept, which puts RelationshipConstraint4 directly into A. The
// unclosed element at the end stops the parser, and what was read before it stays.
TEST_F(DeclarationRules, AFaultyElementOfTheFileLeavesTheOthersInPlace) {
  writeRules(R"(
      <ConstraintSet name='A'>
        <Constraint name='RelationshipConstraint1'/><Constraint name='Unknown'/><Constraint/>
        <ConstraintSet name='B' applyOn='Gadget'><ConstraintSet/><Constraint name='RelationshipConstraint3'/></ConstraintSet>
        <Other><Constraint name='RelationshipConstraint4'/></Other>
      </ConstraintSet>
      <Constraint name='ProcedureConstraint1'/><NotClosed>)");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(outline(AllConstraints(1)), "A[RelationshipConstraint1 RelationshipConstraint4] ProcedureConstraint1");
  });
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Could not create the Constraint : Unknown"),
                                    HasSubstr("Could not get the name attribute"),
                                    HasSubstr("unknown element type Gadget"), HasSubstr("Failed to parse '")));
}

TEST_F(DeclarationRules, EachVersionReadsItsFirstFileOnThePath) {
  // No rules file exists yet. The check then has no rule to apply and succeeds, and only the error
  // text tells of the missing file.
  EXPECT_THAT(site.run([] { EXPECT_EQ(AllErrors::getInstance()->check(loaded("P"), false), S_OK); }).errors,
              HasSubstr("Could not find the XML File"));

  writeRules("<ConstraintSet name='First'/>", "first/PLMDictionaryDeclarationConstraints.xml");
  writeRules("<ConstraintSet name='Second'/>");
  writeRules("<ConstraintSet name='V2'/>", "PLMDictionaryDeclarationConstraintsV2.xml");
  // The directories are searched in this order. First therefore hides Second, while the file of
  // version 2 is found in the second directory because the first has none. Version 3 gets the same
  // rules as version 1.
  site.set("QAVDictionaryPath", site.path("first") + ";" + site.path());
  site.run([] {
    EXPECT_EQ(outline(AllConstraints(1)), "First[]");
    EXPECT_EQ(outline(AllConstraints(2)), "V2[]");
    EXPECT_EQ(outline(AllConstraints(3)), "First[]");
  });
}

}  // namespace
