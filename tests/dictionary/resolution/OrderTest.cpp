// What one load resolves, in which order, and what a failing step leaves.

#include "tests/dictionary/resolution/ResolutionFixture.h"

namespace {

using namespace resolving;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The "#" marks must go through withUuids before the text is loaded. Blue has a name, a uuid and
// the value 2, so it can be referred to in more than one way. Small belongs to another Enum, and a
// reset value of Colour that points at it finds an Enumerator, but of the wrong Enum.
constexpr char kColours[] = R"(
  <Enum Name="Colour" Uuid="#1"><Enumerator Name="Red" Value="1"/><Enumerator Name="Blue" Uuid="#2" Value="2"/></Enum>
  <Enum Name="Size"><Enumerator Name="Small" Uuid="#3" Value="1"/></Enum>)";

/// The error lines of a load of the one package, which has to fail and leave nothing.
Texts errorsOfRefused(Site& site, const std::string& content) {
  // P is written anew on each call, so a test can call this in a loop with other content.
  site.package("P", withUuids(content));
  return errorsOf(site.run([] {
    EXPECT_EQ(loadPackages("P"), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_THAT(busyQueues(), IsEmpty());
  }));
}

// Screw stands before its super Part, while Colour, Note and Usage come from Base, which UseNames
// brings in. The scenario runs once as it is and once with NYXDIC_SolveRefByName, and must bind
// the same objects without an error line.
TEST(ResolutionOrder, ReferencesMayPointForwardsAndIntoPrerequisitesInEitherMode) {
  Site site;
  site.package("Base", withUuids(kColours) + R"(<GlobalSimple Name="Note" Type="String"/><Class Name="Usage"/>)");
  site.package("Shop", withUuids(R"(
    <Class Name="Screw" SuperName="Part" CreateInstName="Usage;Ignored"><ReuseGlobalSimple Name="Note"/></Class>
    <Class Name="Part">
      <Simple Name="Paint" DefaultValueName="Blue" TargetName="Colour" ResetValueRef="#2"/>
    </Class>)"),
               R"(UseNames="Base")");
  const auto scenario = [] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    EXPECT_THAT(busyQueues(), IsEmpty());

    QAVListPtrIUnknown used;
    packageNamed("Shop")->GetUsedPackages(&used);
    EXPECT_THAT(takeNames(used), ElementsAre("Base"));
    WEMIDicClass_var instanceClass;
    classNamed("Screw")->GetCreateInstanceClass(instanceClass);
    // The first name of "Usage;Ignored" decides: Ignored is declared nowhere, yet the load
    // succeeds.
    EXPECT_EQ(nameOf(instanceClass.get()), "Usage");
    QAVListValWEMIDicSimple_var simples;
    classNamed("Screw")->GetSimples(simples, true);
    // Note is reused by Screw itself and Paint is inherited, so this also shows that the super is
    // bound.
    EXPECT_THAT(namesOf(simples), ElementsAre("Note", "Paint"));

    QAVUnicodeString value;
    int index = 0;
    simpleNamed("Screw", "Paint")->GetDefaultValue(value, &index);
    // 2 is the Value that kColours gives to Blue.
    EXPECT_EQ(index, 2);
    simpleNamed("Screw", "Paint")->GetResetValue(value);
    EXPECT_EQ(value, "Blue");
  };
  EXPECT_EQ(site.run(scenario).errors, "");
  site.set("NYXDIC_SolveRefByName");
  EXPECT_EQ(site.run(scenario).errors, "");
}

// The derived class comes first in the file. If system attributes were given out before the supers
// are bound, PLMHistoryEntry would look like a class without a super and could get a "reserved" of
// its own.
TEST(ResolutionOrder, SystemAttributesWaitForTheSuper) {
  Site site;
  site.package("P", R"(<Class Name="PLMHistoryEntry" SuperName="PLMMigration"/><Class Name="PLMMigration"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_TRUE(theDictionary().getClass("PLMMigration", false, false)->ownAttribute("reserved"));
    EXPECT_FALSE(theDictionary().getClass("PLMHistoryEntry", false, false)->ownAttribute("reserved"));
  });
}

TEST(ResolutionOrder, OnlyTheEarliestFaultIsReportedWhereverItStands) {
  // From the last step to the first, so that the order of the file is no help.
  const std::pair<std::string, std::string> faults[] = {
      {R"(<Class Name="B" CreateInstName="NoInstance"/>)", "NoInstance"},
      {R"(<Class Name="C"><Simple Name="c" TargetName="Colour" ResetValueRef="#9"/></Class>)", uuid('9')},
      {R"(<Class Name="D"><Simple Name="d" TargetName="Colour" DefaultValueName="NoValue"/></Class>)", "NoValue"},
      {R"(<Class Name="E"><Simple Name="e" TargetName="NoEnum"/></Class>)", "NoEnum"},
      {R"(<Class Name="F" SuperName="NoSuper"/>)", "NoSuper"},
  };
  Site site;
  std::string content = kColours;
  const std::string* previous = nullptr;
  // The content grows by one fault a round, each from an earlier step than the one before. In the
  // second round B and C are both wrong, and the report must name the uuid of '9' but not
  // NoInstance.
  for (const auto& [declaration, missing] : faults) {
    const Texts errors = errorsOfRefused(site, content += declaration);
    EXPECT_THAT(errors, Contains(HasSubstr(missing)));
    if (previous) {
      EXPECT_THAT(errors, Not(Contains(HasSubstr(*previous))));
    }
    // The name missing refers into the array of faults, which outlives the loop, so this pointer
    // is still valid in the next round.
    previous = &missing;
  }
}

TEST(ResolutionErrors, SayWhatIsWrongAndThenWhere) {
  const auto reset = [](const std::string& attributes) {
    return kColours + (R"(<Class Name="A"><Simple Name="a" )" + attributes + "/></Class>");
  };
  const char* const resetLine = "Could not solve ResetValueRef attribute for ";
  const char* const instanceLine = "Could not solve 'CreateInstName' attribute for element 'Class P.A'";
  // Each case gives the cause and the line that names the place. "B;A" fails although A exists, as
  // the first name decides, and ";" has an empty first name. The reset cases use an Enumerator of
  // another Enum, an Enum itself, an Enumerator on a String attribute, and a value given both as
  // text and as a reference.
  const struct {
    std::string content, what, where;
  } cases[] = {
      {R"(<Class Name="A" CreateInstName="B;A"/>)", "No Class was found for Name=B", instanceLine},
      {R"(<Class Name="A" CreateInstName=";"/>)", "No Class was found for Name=", instanceLine},
      {reset(R"(TargetName="Colour" ResetValueRef="#3")"), " which does not belong to ", resetLine},
      {reset(R"(TargetName="Colour" ResetValueRef="#1")"), ", when it should be referring to an Enumerator", resetLine},
      {reset(R"(Type="String" ResetValueRef="#2")"), " does not refer to any Enum", resetLine},
      {reset(R"(TargetName="Colour" ResetValue="Red" ResetValueRef="#2")"),
       "Invalid usage of ResetValue and ResetValueRef attributes", resetLine},
  };
  Site site;
  for (const auto& [content, what, where] : cases) {
    const Texts errors = errorsOfRefused(site, content);
    // The two lines are read by index next, so a shorter report has to end the test here.
    ASSERT_GE(errors.size(), 2u) << content;
    EXPECT_THAT(errors[0], HasSubstr(what));
    EXPECT_THAT(errors[1], HasSubstr(where));
  }
}

// Binding A to B is fine by itself; binding B to A closes the circle, so the refusal names B. The
// second setting words the same refusal differently.
TEST(ResolutionErrors, ACircleOfSupersIsRefusedInEitherMode) {
  const char* const circle = R"(<Class Name="A" SuperName="B"/><Class Name="B" SuperName="A"/>)";
  Site site;
  EXPECT_THAT(errorsOfRefused(site, circle), Contains("'Class P.B' cannot be derived from 'Class P.A'"));
  site.set("NYXDIC_SolveRefByName");
  EXPECT_THAT(errorsOfRefused(site, circle),
              AllOf(Contains("(((NyxDicClass*)a_Obj)->setSuperClass failed"),
                    Contains("Could not solve SuperName attribute for element Class P.B")));
}

// No package Absent is written. A missing used package or scope fails the load, but with
// ModelerType "Resources" the missing scope is passed over, and the empty queues show that it is
// not left waiting.
TEST(ResolutionErrors, WithoutPrerequisitesOnlyAResourcePackageMayLackItsScope) {
  Site site;
  site.set("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  site.package("User", "", R"(UseNames="Absent")");
  site.package("Scoped", "", R"(UseScopes="Absent")");
  site.package("Labels", "", R"(ModelerType="Resources" UseScopes="Absent")");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadPackages("User"), E_FAIL);
    EXPECT_EQ(loadPackages("Scoped"), E_FAIL);
    EXPECT_EQ(loadPackages("Labels"), S_OK);
    EXPECT_THAT(busyQueues(), IsEmpty());
  });
  EXPECT_THAT(errorsOf(outcome), AllOf(Contains("Package 'Absent' is NOT loaded !"),
                                       Contains("No Package found for Name=Absent', this='Package Scoped'")));
}

// NotYet is declared nowhere, which fails a load without this setting, as NoInstance does above.
// Here the load succeeds and the entry stays queued.
TEST(ResolutionOrder, LoadingByPackageLeavesCreateInstanceClassesForLater) {
  Site site;
  site.set("NYXDIC_BuildStreamCacheByPackage");
  site.package("P", R"(<Class Name="A" CreateInstName="NotYet"/>)");
  site.run([] {
    EXPECT_EQ(loadPackages("P"), S_OK);
    EXPECT_THAT(busyQueues(), ElementsAre("member.CreateInstRef"));
  });
}

TEST(ResolutionOrder, TrackingNamesEachIdleObsoleteStepOnce) {
  Site site;
  site.set("NYXDIC_TrackObsoleteTag");
  site.package("P");
  site.package("Q");
  // S_OK is zero, so the combined value equals it just when both loads succeed.
  const Outcome outcome = site.run([] { EXPECT_EQ(loadPackages("P") | loadPackages("Q"), S_OK); });
  // Nine lines in all for two loads: a step that was reported once is not reported again.
  EXPECT_EQ(errorsOf(outcome), Texts(9, "This method is most likely NOT useful anymore !"));
}

}  // namespace
