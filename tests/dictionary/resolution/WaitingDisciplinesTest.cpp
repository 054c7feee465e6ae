// A discipline may name a class that only a later load brings.

#include "tests/dictionary/resolution/ResolutionFixture.h"

namespace {

using namespace resolving;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kWaitingDiscipline[] = R"(<Discipline Name="Design" TypeNames="Part"/>)";

TEST(WaitingDisciplines, OutlastAFailedLoadInBothQueues) {
  Site site;
  site.package("Trades", kWaitingDiscipline);
  site.package("Faulty", R"(<Class Name="Part"/><Class Name="A" CreateInstName="Nowhere"/>)");
  site.package("Parts", R"(<Class Name="Part"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Trades"), S_OK);
    const WEMIDicDiscipline_var design = elementNamed("Trades", "Design");
    ASSERT_EQ(theDictionary().AddPendingReferenceByName("TypeNames", design.get(), "Part"), S_OK);
    EXPECT_EQ(theDictionary().SolvePendingReferences(), S_OK);
    EXPECT_EQ(loadPackages("Faulty"), E_FAIL);
    EXPECT_THAT(busyQueues(), ElementsAre("member.TypeNames.Obj", "_pendingRefBy_TypeNames_ObjList"));

    ASSERT_EQ(loadPackages("Parts"), S_OK);
    EXPECT_THAT(busyQueues(), IsEmpty());
    QAVListPtrIUnknown classes;
    design->GetClasses(&classes);
    EXPECT_THAT(takeNames(classes), ElementsAre("Part"));
  });
}

TEST(WaitingDisciplines, FailOnlyInAPackageThatIsBeingChecked) {
  Site site;
  site.checkPackages("Checked");
  site.checkedPackage("Unchecked", R"(<Discipline Name="Styling" TypeNames="Part"/>)");
  site.checkedPackage("Checked", kWaitingDiscipline);
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadChecked("Unchecked"), S_OK);
    EXPECT_EQ(theDictionary().solvePendingRefBy_TypeNames(), S_FALSE);
    EXPECT_EQ(loadChecked("Checked"), E_FAIL);
  });
  EXPECT_THAT(errorsOf(outcome), Contains("Could not solve pending references for 'Discipline Checked.Design'"));
}

}  // namespace
