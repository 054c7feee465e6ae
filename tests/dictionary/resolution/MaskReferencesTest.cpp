// The references of masks. A file can only give an entry its attribute mask; the others are queued by hand.

#include "tests/dictionary/resolution/ResolutionFixture.h"

namespace {

using namespace resolving;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Turns "#1" and the like into uuids, leaves other text such as "Blue" as it is, and queues the
// entry on an object of package P, which must be loaded by then. The tests then solve the queues
// themselves. A failed ASSERT ends this helper but not the scenario that called it.
void queueForMask(const char* mask, const char* tag, const char* text) {
  ASSERT_EQ(theDictionary().addPendingReference(tag, objectNamed("P", mask), QAVUnicodeString(withUuids(text))), S_OK);
}

// Good gets its Default entry before its TargetRef entry. Taken in the order of queueing, Blue
// would be checked with no target at hand; solving the target first gives paint, its Enum Colour,
// and so the enumerator Blue.
TEST(MaskReferences, TheTargetComesBeforeTheDefaultThatIsCheckedAgainstIt) {
  Site site;
  site.package("P", withUuids(R"(
    <Enum Name="Colour"><Enumerator Name="Red" Value="1"/><Enumerator Name="Blue" Value="2"/></Enum>
    <Class Name="Part" Uuid="#1"><Simple Name="paint" Uuid="#2" TargetName="Colour"/></Class>
    <Mask Name="Edit"/><AttributeMask Name="Good"/><AttributeMask Name="Bad"/>)"));
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    queueForMask("Edit", "TargetRef", "#1");
    queueForMask("Good", "Default", "Blue");
    queueForMask("Good", "TargetRef", "#2");
    ASSERT_EQ(theDictionary().SolvePendingReferences(), S_OK);

    const WEMIDicMask_var mask = elementNamed("P", "Edit");
    // The getter hands its result out through a parameter; receive supplies that parameter and
    // returns what was put there.
    EXPECT_EQ(nameOf(receive<WEMIDicClass>([&](auto out) { return mask->GetTarget(out); }).get()), "Part");
    QAVUnicodeString value;
    QAVHandle<WEMIDicAttributeMask>(elementNamed("P", "Good"))->GetDefaultValue(value, nullptr, false);
    EXPECT_EQ(value, "Blue");

    // The target resolves, but Green is no enumerator of Colour, so the failure comes from the
    // Default and the error line names that attribute.
    queueForMask("Bad", "Default", "Green");
    queueForMask("Bad", "TargetRef", "#2");
    EXPECT_EQ(theDictionary().SolvePendingReferences(), E_FAIL);
  });
  EXPECT_THAT(errorsOf(outcome), Contains(HasSubstr("Could not solve Default attribute for ")));
}

// HelpRef names a whole Enum, whose enumerators become the help values of a String attribute.
// DefaultRef names a single Enumerator, which becomes the default of the mask on paint.
TEST(MaskReferences, HelpValuesAndADefaultEnumeratorAreBoundByUuid) {
  Site site;
  site.package("P", withUuids(R"(
    <Enum Name="Colour" Uuid="#1"><Enumerator Name="Red" Value="1"/><Enumerator Name="Blue" Uuid="#2" Value="2"/></Enum>
    <Class Name="Part">
      <Simple Name="paint" Uuid="#3" TargetName="Colour"/><Simple Name="note" Uuid="#4" Type="String"/>
    </Class>
    <AttributeMask Name="Paint"/><AttributeMask Name="Note"/>)"));
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    queueForMask("Note", "HelpRef", "#1");
    queueForMask("Note", "TargetRef", "#4");
    queueForMask("Paint", "DefaultRef", "#2");
    queueForMask("Paint", "TargetRef", "#3");
    ASSERT_EQ(theDictionary().SolvePendingReferences(), S_OK);

    QAVListValQAVUnicodeString help;
    QAVHandle<WEMIDicAttributeMask>(elementNamed("P", "Note"))->GetHelpValues(help);
    EXPECT_THAT(help, ElementsAre("Red", "Blue"));
    const QAVHandle<WEMIDicAttributeMask> paint = elementNamed("P", "Paint");
    // This form of GetDefaultValue gives the Enumerator itself, not its text as in the test
    // before.
    EXPECT_EQ(nameOf(receive<WEMIDicEnumerator>([&](auto out) { return paint->GetDefaultValue(out); }).get()), "Blue");
  });
  EXPECT_EQ(outcome.errors, "");
}

// No object bears the uuid of '9', so the lookup by uuid misses and the name of the mask is tried:
// "DefaultAttrMask_Part.mass" leads to the attribute mass of class Part.
TEST(MaskReferences, AnAttributeMaskWithAnUnknownTargetTriesItsOwnName) {
  Site site;
  site.package("P", R"(<Class Name="Part"><Simple Name="mass" Type="Double"/></Class>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const auto targetOfMaskNamed = [](const QAVString& name) {
      const auto mask = receive<WEMIDicAttributeMask>(
          [&](auto out) { return packageNamed("P")->CreateAttributeMask(&name, nullptr, out); });
      theDictionary().addPendingReference("TargetRef", *implementationOf<NyxDicObj>(mask), QAVUnicodeString(uuid('9')));
      const HRESULT rc = theDictionary().SolvePendingReferences();
      // A failed solve may keep its entry, which would then make the solve for the next name fail
      // too.
      theDictionary().ResetPendingReferences();
      // An empty text stands for a failed solve, so the checks below can compare it like a name.
      return FAILED(rc) ? "" : nameOf(receive<WEMIDicSimple>([&](auto out) { return mask->GetTarget(out); }).get());
    };
    EXPECT_EQ(targetOfMaskNamed("DefaultAttrMask_Part.mass"), "mass");
    // Three different misses, each with its own message: Plain gives no class and attribute, Tool
    // is no class, and Part has no attribute size.
    for (const char* name : {"Plain", "Tool.mass", "Part.size"}) EXPECT_EQ(targetOfMaskNamed(name), "");
  });
  EXPECT_THAT(errorsOf(outcome),
              AllOf(Contains(HasSubstr(". Could not guess intent from name Plain")),
                    Contains("Could not get Class Tool"), Contains("Could not get Attribute size in Class Part")));
}

// P loads although it lacks the uuid that "use" points at, and the entry waits. It has to outlive
// two failed loads: one brings an object of the wrong type under that uuid, the other brings the
// right mask but fails for another reason.
TEST(MaskReferences, AnEntryWaitsUntilALoadThatBringsItsTargetSucceeds) {
  const std::string target = withUuids(R"(<AttributeMask Name="Narrow" Uuid="#1"/>)");
  Site site;
  site.package("P", withUuids(R"(<Mask Name="Edit"><UsingAttributeMask Name="use" TargetRef="#1"/></Mask>)"));
  const Outcome outcome = site.run([&] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_EQ(loadText("Later", withUuids(R"(<Class Name="NoMask" Uuid="#1"/>)")), E_FAIL);
    // Narrow is the awaited mask, but A asks for a class Nowhere that does not exist, so the load
    // is refused. The entry must go back to waiting, or "use" would keep a target from a refused
    // load.
    EXPECT_EQ(loadText("Later", target + R"(<Class Name="A" CreateInstName="Nowhere"/>)"), E_FAIL);
    EXPECT_THAT(busyQueues(), ElementsAre("member.TargetRefMask"));
    // The same mask without A: the load succeeds and the waiting entry is bound.
    ASSERT_EQ(loadText("Later", target), S_OK);
    EXPECT_THAT(busyQueues(), IsEmpty());
  });
  EXPECT_THAT(errorsOf(outcome), Contains("Could not solve TargetRef attribute for UsingAttributeMask 'use' of Mask "
                                          "P.Edit: Uuid=" +
                                          uuid('1') +
                                          " names Class Later.NoMask, which is not "
                                          "an AttributeMask"));
}

}  // namespace
