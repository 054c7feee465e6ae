// A list of names may name types that only a later load brings, from a package that uses the one that declares it.

#include "tests/dictionary/resolution/ResolutionFixture.h"
#include "tests/support/model/FixedLocator.h"

namespace {

using namespace resolving;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Near stands in this package but Late does not, so the lists below start with a gap. The sub
// clause has Late in the first place, Reach and Craft in the second, so both positions have to be
// filled later. The third name of the sub clause, "all", belongs to no type of this test.
constexpr char kEarly[] = R"(
  <Class Name="Near"/>
  <RelationClass Name="Joins"><SubClause Name="to" TargetName="Late;Near;all"/></RelationClass>
  <PathType Name="Reach" TargetNames="Near;Late"/>
  <Discipline Name="Craft" TypeNames="Near;Late"/>)";

WEMIDicSubClause_var joinsTo() {
  WEMIDicRelationClass_var joins;
  theManager()->GetRelationClass("Joins", joins, false);
  QAVListValWEMIDicSubClause_var ends;
  joins->GetSubClauses(ends, false);
  // Joins declares a single sub clause and index 1 gives it: these lists count from 1.
  return ends[1];
}

/// What each list gives, as a caller reads it.
const struct {
  const char* list;
  // The lambdas capture nothing, so a plain function pointer holds them. Each asks the manager
  // afresh, and one entry can be read both before and after a load.
  Texts (*read)();
} kLists[] = {
    {"targets of a sub clause",
     [] {
       QAVListValWEMIDicGenericClass_var targets;
       joinsTo()->GetTargetClasses(targets);
       return namesOf(targets);
     }},
    {"first target of a sub clause",
     [] {
       QAVUnicodeString first;
       joinsTo()->GetTargetElementName(first);
       return Texts{first.ConvertToChar()};
     }},
    {"targets of a relation end",
     [] {
       QAVListValWEMIDicElement_var targets;
       theManager()->GetTargetListByRelationClassSubClause("Joins", "to", targets, WEMDicUNDEF);
       return namesOf(targets);
     }},
    {"written sub clause", [] { return Texts{xmlTextOf(joinsTo().get())}; }},
    {"written path type", [] { return Texts{xmlTextOf(elementNamed("Early", "Reach").get())}; }},
    {"classes of a discipline",
     [] {
       WEMIDicDiscipline_var craft;
       theManager()->GetDiscipline("Craft", craft);
       QAVListPtrIUnknown classes;
       craft->GetClasses(&classes);
       return takeNames(classes);
     }},
};

void printLists() {
  for (const auto& [list, read] : kLists) {
    // An empty list prints no line and answers keep their order, so comparing two whole outputs
    // compares the length, order and content of the lists.
    for (const std::string& answer : read()) std::cout << list << ": " << answer << "\n";
  }
}

/// As a caller may, before the later load.
void askEarly() {
  // The answers are dropped. Asking while Late is missing must leave nothing behind, such as a
  // shortened list, that a question after the load would get.
  for (const auto& [list, read] : kLists) read();
}

// Later names Early in UseNames, so loading Later alone brings both packages. The second run loads
// Early, asks, and then loads Later; it must print the same as the first.
TEST(LaterNames, AreBoundWhenTheLoadThatBringsThemComes) {
  Site site;
  site.package("Early", kEarly);
  site.package("Later", R"(<Class Name="Late"/>)", R"(UseNames="Early")");
  const Outcome together = site.run([] {
    ASSERT_EQ(loadPackages("Later"), S_OK);
    printLists();
  });
  const Outcome inTurn = site.run([] {
    ASSERT_EQ(loadPackages("Early"), S_OK);
    askEarly();
    ASSERT_EQ(loadPackages("Later"), S_OK);
    EXPECT_THAT(busyQueues(), IsEmpty()) << "nothing waits for \"all\", which no type bears";
    printLists();
  });
  // Equal outputs would not be enough, as both runs could lose Late in the same way. These two
  // lines pin that it is bound and written back.
  EXPECT_THAT(together.output, HasSubstr("targets of a sub clause: Late\n"));
  EXPECT_THAT(together.output, HasSubstr(R"(TargetNames="Near;Late")"));
  EXPECT_EQ(inTurn.output, together.output);
}

// Loading on demand, the first question looks for the missing targets; the loads that come later bind those that they
// bring, and a removal lets the next question look again, but a package that failed is not tried after every load.
TEST(LaterNames, AreLookedForOnDemandOnceAndAgainOnlyAfterARemoval) {
  Site site;
  site.set("NYXDIC_TSTProviderIncrementalLoading");
  site.package("Early", R"(<Class Name="Near"/>
    <RelationClass Name="Joins"><SubClause Name="to" TargetName="Near;Late;Gone"/></RelationClass>)");
  // NoGlobal is declared nowhere, so a load of Broken fails and Late stays missing.
  site.package("Broken", R"(<Class Name="Late"><ReuseGlobalSimple Name="NoGlobal"/></Class>)");
  site.package("Going", R"(<Class Name="Gone"/>)");
  for (const char* other : {"Other", "Third", "Fourth"}) site.package(other);
  const Outcome outcome = site.run([] {
    const FixedLocator index{{"Late", "Broken"}, {"Gone", "Going"}};
    theDictionary().disableAdmin();
    ASSERT_EQ(loadPackages("Early"), S_OK);
    const auto targets = [] {
      QAVListValWEMIDicElement_var targets;
      theManager()->GetTargetListByRelationClassSubClause("Joins", "to", targets, WEMDicUNDEF);
      return namesOf(targets);
    };
    // The question is put again after each unrelated load. Another try of Broken would add a
    // second error line, which the count at the end would catch.
    for (const char* other : {"Other", "Third"}) {
      EXPECT_EQ(targets(), (Texts{"Near", "Gone"}));
      ASSERT_EQ(loadPackages(other), S_OK);
    }
    EXPECT_EQ(targets(), (Texts{"Near", "Gone"}));
    // Marks a place in the error output. What is written after the removal is left out of the
    // count below.
    std::cerr << "before the removal" << std::endl;

    // Gone leaves with its package, so finding it again below means that the question loaded Going
    // anew.
    ASSERT_EQ(removePackage("Going"), S_OK);
    ASSERT_EQ(loadPackages("Fourth"), S_OK);
    EXPECT_EQ(targets(), (Texts{"Near", "Gone"}));
  });
  Outcome beforeRemoval = outcome;
  // Without the marker, find gives npos; min then keeps the whole text, where a resize to npos
  // would throw.
  beforeRemoval.errors.resize(std::min(outcome.errors.find("before the removal"), outcome.errors.size()));
  EXPECT_THAT(errorsOf(beforeRemoval), ElementsAre("Could not solve all pending references after XML parsing"));
}

}  // namespace
