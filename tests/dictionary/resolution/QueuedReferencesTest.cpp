// The references that current files no longer make, queued by hand on the elements of a loaded package.

#include "tests/dictionary/resolution/ResolutionFixture.h"

namespace {

using namespace resolving;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives each test a loaded package P to work on. A scenario queues entries by hand, solves them,
// and looks at the bindings and at the queues that are still busy; run then returns the error
// lines for checks from outside. Settings are made on the site before run, so that they hold for
// the load as well as for the scenario.
class QueuedReferences : public testing::Test {
 protected:
  /// Loads the package and runs the scenario; gives its error lines.
  Texts run(const Installation::Scenario& scenario) {
    // Blue is the one enumerator but has the value 7, so an index of 7 in a test must be the value
    // and cannot be a position.
    site.package("P", withUuids(R"(
      <Enum Name="Colour" Uuid="#1"><Enumerator Name="Blue" Uuid="#2" Value="7"/></Enum>
      <Class Name="Part" Uuid="#3">
        <Simple Name="a" Uuid="#4" Type="String"/><Simple Name="b" Type="String"/><Simple Name="c" Type="String"/>
      </Class>
      <Class Name="PLMPort"><Relationship Name="V_Owner"/></Class>)"));
    return errorsOf(site.run([&] {
      // A failed load stops here, before the scenario asks for objects that are not there.
      ASSERT_EQ(loadPackages("P"), S_OK);
      scenario();
    }));
  }

  /// A tag that ends in "Name" or "Names" queues a name, and any other a uuid.
  static void queue(const std::string& element, const std::string& tag, const std::string& text) {
    NyxDicObj& source = objectNamed("P", element);
    const QAVUnicodeString value(withUuids(text));
    ASSERT_EQ(tag.find("Name") == tag.npos ? theDictionary().addPendingReference(tag, source, value)
                                           : theDictionary().addPendingXxxName(tag, source, value),
              S_OK);
  }

  static HRESULT solve() { return theDictionary().SolvePendingReferences(); }

  // The name must be that of an attribute, given as "Part.a". One without a target gives an empty
  // text, so a lost target shows as a failed comparison and not as a null access.
  static std::string targetOf(const std::string& attribute) {
    const NyxDicElement* target = nyx_element_cast<NyxDicAttribute>(&objectNamed("P", attribute))->getTarget();
    return target ? target->Name().str() : "";
  }

  Site site;
};

// Part.a is declared a String, so its default Blue fits only once TargetRef has made Colour its
// target, and that entry is queued after the default.
TEST_F(QueuedReferences, AreBoundByUuid) {
  EXPECT_THAT(run([] {
                queue("PLMPort", "SuperRef", "#3");
                queue("Part.a", "DefaultValueRef", "#2");
                queue("Part.a", "TargetRef", "#1");
                queue("PLMPort.V_Owner", "TargetRef", "#3");
                queue("Part", "Extents", "#1");
                ASSERT_EQ(solve(), S_OK);
                EXPECT_EQ(superOf("PLMPort"), "Part");
                EXPECT_EQ(targetOf("PLMPort.V_Owner"), "Part");
                QAVUnicodeString value;
                int index = 0;
                simpleNamed("Part", "a")->GetDefaultValue(value, &index);
                EXPECT_EQ(index, 7);

                // A relationship takes the word AnyObject in the place of a uuid. The second solve
                // replaces the target Part that the first one bound.
                queue("PLMPort.V_Owner", "TargetRef", "AnyObject");
                ASSERT_EQ(solve(), S_OK);
                EXPECT_EQ(targetOf("PLMPort.V_Owner"), "AnyObject");
                EXPECT_THAT(busyQueues(), IsEmpty());
              }),
              IsEmpty());
}

// Part.a has a uuid that nothing bears beside a valid name, and the name decides. Part.b has a
// uuid alone, which is still followed. UniqueRefs and SimpleRef also point at nothing, but they
// are dropped without an error.
TEST_F(QueuedReferences, ByNameTheNameWinsAndObsoleteFormsAreDropped) {
  site.set("NYXDIC_SolveRefByName");
  EXPECT_THAT(run([] {
                queue("Part.a", "TargetRef", "#9");
                queue("Part.a", "TargetName", "Colour");
                // The uuid is read from the object and not written as "#1", so the entry holds the
                // one that Colour bears in this mode.
                queue("Part.b", "TargetRef", objectNamed("P", "Colour").getUuid().ComputeHexaDCE().str());
                queue("PLMPort.V_Owner", "TargetName", "Part");
                queue("Part", "UniqueRefs", "#9");
                queue("Part", "SimpleRef", "#9");
                ASSERT_EQ(solve(), S_OK);
                EXPECT_EQ(targetOf("Part.a"), "Colour");
                EXPECT_EQ(targetOf("Part.b"), "Colour");
                EXPECT_EQ(targetOf("PLMPort.V_Owner"), "Part");
                EXPECT_THAT(busyQueues(), IsEmpty());
              }),
              IsEmpty());
}

TEST_F(QueuedReferences, AFailedStepKeepsItsQueueAndSaysWhy) {
  // One entry for each case. "#9" is borne by no object; others find an object of the wrong kind,
  // such as SuperRef "#1", which offers an Enum as the super of a class; others use a tag that the
  // element does not take.
  const struct {
    const char *element, *tag, *text, *line;
  } cases[] = {
      {"Part", "SuperRef", "#9", "Could not solve SuperRef attribute for Class P.Part"},
      {"Part", "SuperRef", "#1", "a_RefObj->bind_Interface(WEMDicCLASS,...) failed for "},
      {"Colour", "SuperRef", "#3", "Invalid usage of SuperRef attribute in element "},
      {"Colour", "SuperName", "Part", "- solveSuperName is not available for Enum P.Colour"},
      {"Part", "ScopeRefs", "#3", "Oops, unexpected reference_by_Uuid was found while processing 'Class P.Part'"},
      {"Part", "ScopeNames", "Part",
       "Processing ScopeNames attribute of element 'Class P.Part' is not implemented yet"},
      {"Part.a", "TargetRef", "#3", "TargetObj->bind_Interface(WEMDicENUM,...) failed for "},
      {"Part.a", "TargetRef", "AnyObject", "Invalid usage of TargetRef attribute in element "},
      {"Part", "TargetRef", "#3", "Unexpected usage of TargetRef attribute in 'Class P.Part'"},
      {"Part", "RoleRef", "#3", "Oops, unexpected obsolete tag was found!"},
      {"Part", "HelpRef", "#1", "Invalid usage of HelpRef attribute in element "},
      {"Part", "Extents", "#9", "Could not solve Extents attribute for "},
      {"Part.a", "DefaultValueName", "Blue", "member.DefaultValueRef.Uuid[1] is NULL"},
      {"Part.a", "DefaultValueRef", "#1", "'DefaultValueRef' refers to "},
      {"Part", "SimpleRef", "#4", "Invalid usage of SimpleRef attribute in element "},
      {"Part", "AttributeUuids", "#4", "Oops, member.AttributeUuids_xxx lists are unexpectedly NOT empty !"},
  };
  const Texts errors = run([&] {
    for (const auto& [element, tag, text, line] : cases) {
      queue(element, tag, text);
      EXPECT_EQ(solve(), E_FAIL) << line;
      // Exactly one busy queue means that the failed step kept its entry and that nothing else was
      // left over.
      EXPECT_EQ(busyQueues().size(), 1u) << line;
      // Drops the kept entry, which would otherwise make the next case fail for the wrong reason.
      theDictionary().ResetPendingReferences();
    }
    // UniqueRefs stands outside the table because it differs: the solve fails, yet no queue is
    // busy afterwards.
    queue("Part", "UniqueRefs", "#4");
    EXPECT_EQ(solve(), E_FAIL);
    EXPECT_THAT(busyQueues(), IsEmpty());
  });
  for (const auto& refusal : cases) EXPECT_THAT(errors, Contains(HasSubstr(refusal.line)));
}

// Only b points at a missing uuid. Taken last first, c is bound to Colour, then b misses and the
// step stops before a.
TEST_F(QueuedReferences, TargetsAreTakenLastFirstAndAMissingOneMayWait) {
  const auto solveWithAGap = [] {
    queue("Part.a", "TargetRef", "#1");
    queue("Part.b", "TargetRef", "#9");
    queue("Part.c", "TargetRef", "#1");
    return solve();
  };
  run([&] {
    EXPECT_EQ(solveWithAGap(), E_FAIL);
    // "String" is the declared type of a, which the step did not reach.
    EXPECT_EQ(targetOf("Part.a"), "String");
    EXPECT_EQ(targetOf("Part.c"), "Colour");
    // The entries of a and b remain; the one of c is gone.
    EXPECT_EQ(theDictionary().pendingReferences()[NyxDicQueue::TargetRef].size(), 2u);
  });

  // Under this setting a miss does not fail the step: it goes on past b and binds a, while b waits
  // for a load that brings an Enum with its uuid.
  site.set("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  run([&] {
    EXPECT_EQ(solveWithAGap(), S_OK);
    EXPECT_EQ(targetOf("Part.a"), "Colour");
    EXPECT_EQ(loadText("Later", withUuids(R"(<Enum Name="Size" Uuid="#9"/>)")), S_OK);
    EXPECT_EQ(targetOf("Part.b"), "Size");
    EXPECT_THAT(busyQueues(), IsEmpty());
  });
}

// SuperRef leads to Part while SuperName says Other. At first the uuid is followed in spite of the
// name; in build-time mode the two must agree. The same pair is queued both times, so the mode
// makes the difference.
TEST_F(QueuedReferences, AtBuildTimeTheNameMustFitTheUuid) {
  const Texts errors = run([] {
    const auto solveSuper = [] {
      queue("PLMPort", "SuperRef", "#3");
      queue("PLMPort", "SuperName", "Other");
      return solve();
    };
    EXPECT_EQ(solveSuper(), S_OK);
    theDictionary().setBuildTimeMode();
    EXPECT_EQ(solveSuper(), E_FAIL);
    EXPECT_THAT(busyQueues(), ElementsAre("member.SuperRef"));
  });
  EXPECT_THAT(errors, Contains("member.SuperRef refers to Part while Obj->getName() is set to Other"));
}

// The ClassName entry cannot be solved, so it serves as a probe: had the TargetName step tried it,
// there would be a failure or an additional error line.
TEST_F(QueuedReferences, ASingleStepTouchesItsOwnQueueOnly) {
  const Texts errors = run([] {
    NyxDictionary& dictionary = theDictionary();
    // The name is queued through the attribute itself here, not through the helper of the fixture.
    nyx_element_cast<NyxDicAttribute>(&objectNamed("P", "Part.a"))->deferTargetName("Colour");
    dictionary.addPendingRefBy_ClassName(objectNamed("P", "Part"));
    EXPECT_EQ(dictionary.solvePendingRefBy_TargetName(), S_OK);
    EXPECT_EQ(targetOf("Part.a"), "Colour");
    // Now its own step runs and fails, and the entry stays in the queue.
    EXPECT_EQ(dictionary.solvePendingRefBy_ClassName(), E_FAIL);
    EXPECT_THAT(busyQueues(), ElementsAre("_pendingRefBy_ClassName_ObjList"));
  });
  EXPECT_THAT(errors, ElementsAre("Unexpected usage of ClassName attribute for elementClass P.Part"));
}

}  // namespace
