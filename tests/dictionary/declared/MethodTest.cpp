/*
 * Loads methods declared inside classes and other owners, and checks how their references to
 * method types, usages and procedures are solved. Small helpers wrap a fragment in class Box; the
 * scenario loads it as package P and then inspects the first method, the cache text or the error
 * lines. The targets come from the Shapes and Geo files of GeometrySite. Removal and failed loads
 * are covered too, because solved objects and pending references must not outlive their package.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikProcedureForUsage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicUsage.h"
#include "platform/component/QAVRef.h"
#include "tests/dictionary/declared/DeclaredBehaviourFixture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// In the form that a cache has. Both methods end up with one name.
constexpr char kMeasureMethods[] = R"(<Method ImplementationType="Self">
<RealizeMethodType href="Shapes.meth#Measure"/>
<ProcedureForUsage FileLocation="Unused.KProc">
<Usage href="Shapes.meth#Area"/>
<UsedProcedure href="Geo.proc#ComputeArea"/>
</ProcedureForUsage>
<ProcedureForUsage FileLocation="ComputeVolume.KProc" Language="TLQ">
<Usage href="Shapes.meth#Volume"/>
</ProcedureForUsage>
</Method>
<Method>
<RealizeMethodType href="Shapes.meth#Measure"/>
</Method>
)";

std::string boxWith(const std::string& methods) { return R"(<Class Name="Box">)" + methods + "</Class>"; }

std::string boxWithUsage(const std::string& content) {
  return boxWith("<Method><ProcedureForUsage>" + content + "</ProcedureForUsage></Method>");
}

// Needs a loaded class Box with at least one method, since the first element is taken without a
// test for an empty list.
NyxDikMethod* firstMethodOfBox() {
  return nyx_element_cast<NyxDikMethod>(*implementationOf<NyxDicGenericClass>(classNamed("Box"))->getMethods().begin());
}

TEST(DeclaredMethod, ItIsBoundToItsTypeUsagesAndProcedures) {
  GeometrySite site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", boxWith(kMeasureMethods)), S_OK);
    const NyxDikMethod* method = firstMethodOfBox();
    NyxDicEmofElement* type = nullptr;
    ASSERT_EQ(method->getRealizeMethodType(&type), S_OK);
    EXPECT_EQ(type->getName().view(), "Measure");

    NyxDikProcedureForUsage* found = nullptr;
    // Usage names are compared with regard to case, and an unknown name gives S_FALSE, which the
    // FAILED macro does not treat as an error.
    EXPECT_EQ(method->getProcedureForUsage("area", &found), S_FALSE);
    for (const std::string usage : {"Area", "Volume"}) {
      ASSERT_EQ(method->getProcedureForUsage(usage, &found), S_OK);
      EXPECT_EQ(found->solveHref(), S_OK) << "solving again is harmless";
      EXPECT_EQ(found->getUsage()->getName().view(), usage);
      // The two usages reach their procedure by different ways. Area names it with UsedProcedure,
      // which wins over the file location "Unused.KProc"; Volume has only the location
      // "ComputeVolume.KProc", whose name without the extension is the procedure.
      EXPECT_EQ(found->getProcedure()->getName().view(), "Compute" + usage);
    }

    // After the loop `found` is the entry for Volume. Retaining it keeps the object alive, so that
    // its state can be read once the package is gone.
    const auto held = QAVRef<NyxDicObj>::retain(found);
    ASSERT_EQ(removePackage("P"), S_OK);
    EXPECT_TRUE(held->isNull());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DeclaredMethod, EveryKindOfOwnerCachesWhatWasRead) {
  GeometrySite site;
  const Outcome outcome = site.run([] {
    const std::string methods = kMeasureMethods;
    // The extension and the discipline refer to Box by name, so their texts declare an empty Box
    // first.
    for (const std::string& owner :
         {boxWith(methods), R"(<RelationClass Name="R">)" + methods + "</RelationClass>",
          boxWith("") + R"(<Extension Name="E" ScopeNames="Box">)" + methods + "</Extension>",
          boxWith("") + R"(<Discipline Name="D" TypeNames="Box">)" + methods + "</Discipline>"}) {
      ASSERT_EQ(loadText("P", owner), S_OK);
      EXPECT_THAT(cacheTextOf(packageNamed("P").get()), HasSubstr(methods));
      // Frees the package name and the class Box, which the next owner declares again.
      ASSERT_EQ(removePackage("P"), S_OK);
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DeclaredMethod, ItsTypeMayBeAnyElementOfAMethodFile) {
  GeometrySite site;
  const Outcome outcome = site.run([] {
    // Area is a usage and not a method type, yet the load succeeds: this reference is not checked
    // for the kind of its target, unlike those of Usage and UsedProcedure.
    ASSERT_EQ(loadText("P", boxWith(R"(<Method><RealizeMethodType href="Shapes.meth#Area"/></Method>)")), S_OK);
    NyxDicEmofElement* type = nullptr;
    firstMethodOfBox()->getRealizeMethodType(&type);
    EXPECT_TRUE(nyx_element_cast<NyxDicUsage>(type));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DeclaredMethod, BadMethodsFailTheLoad) {
  // The cases go from the form of the declaration to its targets: an attribute value in the wrong
  // case, an href with two '#' signs, an empty href, an unknown file, an unknown element in a
  // known file, and elements in a place where they are not allowed.
  const BadDeclaration cases[] = {
      {R"(<Method ImplementationType="self"/>)", "Failed to process attribute 'ImplementationType' for element '"},
      {R"(<Method><RealizeMethodType href="a.b.meth#x#y"/></Method>)",
       "File type is invalid in _realizeMethodTypeHref='a.b.meth#x#y'"},
      {R"(<Method><RealizeMethodType href=""/></Method>)", "_realizeMethodTypeHref data member is NULL"},
      {R"(<Method><RealizeMethodType href="None.meth#X"/></Method>)",
       "BehavePackage 'None.meth' was not found (_realizeMethodTypeHref='None.meth#X')"},
      {R"(<Method><RealizeMethodType href="Shapes.meth#X"/></Method>)", "getElementByID('X') failed !"},
      {R"(<Method><Usage href="Shapes.meth#Area"/></Method>)", "are corrupted !"},
      {R"(<Simple Name="S" Type="String"><Method/></Simple>)", "illegal parentObj 'Simple', named 'S',"},
  };
  GeometrySite site;
  for (const auto& bad : cases) EXPECT_THAT(site.errorsOfLoading(boxWith(bad.content)), HasSubstr(bad.errorLine));
}

TEST(DeclaredMethod, BadProceduresForUsageFailTheLoad) {
  // An href without a file part has the empty file type and is refused. The third case has neither
  // a used procedure nor a file location, so nothing names the procedure and the load fails.
  const BadDeclaration cases[] = {
      {R"(<Usage href="Area"/>)", "File type '' is invalid in _usageHref='Area'"},
      {R"(<Usage href="Shapes.meth#Measure"/>)", "' when a 'Usage' element is expected"},
      {R"(<Usage href="Shapes.meth#Area"/>)", "_fileLocation data member is NULL"},
      {R"(<Usage href="Shapes.meth#Area"/><UsedProcedure href="Geo.proc#AreaSig"/>)",
       "' when a 'Procedure' element is expected"},
      {R"(<Usage href="Shapes.meth#Area"/><UsedProcedure href="Geo"/>)", "is invalid in _usedProcedureHref='Geo'"},
  };
  GeometrySite site;
  for (const auto& bad : cases) EXPECT_THAT(site.errorsOfLoading(boxWithUsage(bad.content)), HasSubstr(bad.errorLine));
}

TEST(DeclaredMethod, EveryUnsolvedReferenceIsReportedAndNoneTroublesTheNextLoad) {
  GeometrySite site;
  site.checkPackages("P");
  // Neither First nor Second exists in Shapes, so one method carries two references that cannot be
  // solved; the failure of the first must not hide the second.
  site.checkedPackage("P", boxWith(R"(<Method><RealizeMethodType href="Shapes.meth#First"/>
    <ProcedureForUsage><Usage href="Shapes.meth#Second"/></ProcedureForUsage></Method>)"));
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadChecked("P"), E_FAIL);
    EXPECT_THAT(loggedCheckErrors(), Contains(testing::MatchesRegex("FailedOnObject\\|.*\\|Shapes.meth#Second")));
    // Q declares class Box again in the same scenario. It loads only if the failed P has left
    // neither its class nor its pending references behind.
    EXPECT_EQ(loadText("Q", boxWith(kMeasureMethods)), S_OK);
  });
  // The method has no name of its own in the declaration; it is called First after the part of its
  // href that follows the '#'.
  EXPECT_THAT(outcome.errors, HasSubstr("Could not solve pending references for 'Method P.Box.First'"));
  EXPECT_THAT(outcome.errors, HasSubstr("getElementByID('Second') failed !"));
}

}  // namespace
