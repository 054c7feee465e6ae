/*
 * Checks that procedures and method types survive the trip through the cache along with the
 * packages that refer to them. A server start writes the cache, a test may then damage or replace
 * one cached file, and a second run starts from what is there. Asking for the parameters of a
 * class's measuring procedure follows the whole chain from package to method type, usage,
 * procedure and signature, so a break in it shows in the answer.
 */
#include "tests/dictionary/behaviourfiles/BehaviourSite.h"
#include "tests/dictionary/caches/CacheFixture.h"

namespace {

// The procedure refers to a signature that follows it, so the reference can be resolved only after
// the procedure has been read.
constexpr char kGeoProcedures[] = R"(<ProcedurePackage Name="Geo">
  <Procedure Name="Area"><Signature href="S"/></Procedure>
  <Signature id="S"><Parameter Name="shape"/></Signature>
</ProcedurePackage>)";

constexpr char kMeasureTypes[] = R"(<MethodPackage Name="Shapes">
  <MethodType id="Measure"><Usage id="Flat"/></MethodType>
</MethodPackage>)";

// For "Late" this gives the class LateBox, which needs both Shapes.meth and Geo.proc. Its package
// cannot be loaded without them.
std::string packageThatMeasures(const std::string& name) {
  return packageText(name, "<Class Name='" + name + R"(Box'><Method ImplementationType="Self">
    <RealizeMethodType href="Shapes.meth#Measure"/>
    <ProcedureForUsage><Usage href="Shapes.meth#Flat"/><UsedProcedure href="Geo.proc#Area"/></ProcedureForUsage>
  </Method></Class>)");
}

/// The parameters of the procedure that measures a class, which is loaded if need be.
std::string measuringParametersOf(const char* className) {
  if (!canGetClass(className)) return "no class";
  return parametersOf(receive<WEMIDicProcedure>(
      [&](auto out) { return classNamed(className)->getProcedureForMethodUsage("Measure", "Flat", out); }));
}

void cacheMeasuringPackages(CachingSite& site, const std::string& starter, const std::string& procedures) {
  const std::string packages = starter + packageThatMeasures("Late") + procedures + kMeasureTypes;
  EXPECT_EQ(site.run([&] { EXPECT_EQ(startFromServer("1", packages), S_OK); }).errors, "");
}

TEST(CachedBehaviour, IsReadFromTheCacheDirectoryOnDemandAndNeverByHalves) {
  CachingSite site;
  cacheMeasuringPackages(site, packageText("Base"), kGeoProcedures);
  const auto warmStartGives = [&](const char* parameters) {
    return site.run([&] {
      becomeInteractive();
      ASSERT_EQ(startFromCache("1"), S_OK);
      EXPECT_EQ(measuringParametersOf("LateBox"), parameters);
    });
  };
  EXPECT_EQ(warmStartGives("shape ").errors, "");

  // Cut off after Area has begun. The start still succeeds, as Base does not need this file; the
  // failure comes when LateBox is asked for, and half a procedure must not count as found.
  site.write(site.cached("S_1.metadata_cache/Geo.proc"), "<ProcedurePackage Name='Geo'><Procedure Name='Area'>");
  EXPECT_THAT(warmStartGives("no class").errors, HasSubstr("BehavePackage 'Geo.proc' was not found"));
}

// The cached file is tried first and reported as broken in both rows. An installed copy then saves
// the start, and without one the start fails, but a package from the installation must load either
// way.
TEST(CachedBehaviour, ABrokenCachedMethodFileGivesWayToTheInstalledOneAndFailsNoLaterLoad) {
  const struct {
    bool isInstalled;
    HRESULT cacheLoad;
    const char* parameters;
  } cases[] = {{true, S_OK, "shape "}, {false, E_FAIL, "no class"}};
  for (const auto& [isInstalled, cacheLoad, parameters] : cases) {
    SCOPED_TRACE(isInstalled);
    CachingSite site;
    cacheMeasuringPackages(site, packageText("Base"), kGeoProcedures);
    site.write(site.cached("S_1.metadata_cache/Shapes.meth"), "<MethodPackage Name='Shapes'><MethodType id='M'>");
    if (isInstalled) site.write("metadata/methods/Shapes.meth", kMeasureTypes);
    site.package("Installed");
    // Copies, as clang before 16 does not let a lambda capture a structured binding.
    const Outcome outcome = site.run([&, cacheLoad = cacheLoad, parameters = parameters] {
      EXPECT_EQ(startFromCache("1"), cacheLoad);
      EXPECT_EQ(measuringParametersOf("LateBox"), parameters);
      EXPECT_EQ(loadPackages("Installed"), S_OK);
    });
    EXPECT_THAT(outcome.errors,
                HasSubstr("Parse failed for " + site.path(site.cached("S_1.metadata_cache/Shapes.meth"))));
  }
}

TEST(CachedBehaviour, OfTheStarterStreamIsNotReadAgainFromItsFile) {
  CachingSite site;
  cacheMeasuringPackages(site, packageThatMeasures("Base"), kGeoProcedures);
  // Not XML, so opening the file would leave an error. BaseBox belongs to the starter package,
  // whose stream already brings Geo, and LateBox has to make do with that copy.
  site.write(site.cached("S_1.metadata_cache/Geo.proc"), "not read");
  const Outcome outcome = site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(measuringParametersOf("BaseBox"), "shape ");
    EXPECT_EQ(measuringParametersOf("LateBox"), "shape ");
  });
  EXPECT_EQ(outcome.errors, "");
}

// Here the server sends no procedures; Base names the installed Geo file. The cache has to take
// over its signature too, or Area would come back without parameters.
TEST(CachedBehaviour, KeepsTheSignaturesOfAFileThatIsReadOnlyForTheStarterStream) {
  CachingSite site;
  site.write("metadata/procedures/Geo.proc", kGeoProcedures);
  site.run([] { EXPECT_EQ(startFromServer("1", packageText("Base", "", "UseProcedures='Geo'")), S_OK); });
  site.run([] {
    becomeInteractive();
    ASSERT_EQ(startFromCache("1"), S_OK);
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "shape ");
  });
}

// One stream breaks off inside a procedure, the other is well formed but refers to a signature
// that does not exist. Both must take back Geo and spare Shapes, which an earlier stream loaded.
TEST(CachedBehaviour, OfAStreamThatFailsLeavesNothingBehind) {
  const std::string failingStreams[] = {
      "<QAVPLMDictionaryStream><MethodPackage Name='Shapes'/><ProcedurePackage Name='Geo'><Procedure Name='Area'>",
      streamText("<ProcedurePackage Name='Geo'><Procedure Name='Area'><Signature "
                 "href='Lost'/></Procedure></ProcedurePackage>"),
  };
  for (const std::string& failing : failingStreams) {
    Site().run([&] {
      ASSERT_EQ(parseStream(streamText(kMeasureTypes)), S_OK);
      ASSERT_EQ(parseStream(failing), E_FAIL);
      EXPECT_THAT(loadedBehaviourFiles(), ElementsAre("Shapes.meth"));

      // Carries no method types of its own, so it also proves that Shapes is still usable, and
      // that Geo can be defined after the failure.
      ASSERT_EQ(parseStream(streamText(packageThatMeasures("P") + kGeoProcedures)), S_OK);
      EXPECT_EQ(parametersOf(procedureNamed("Area")), "shape ");
    });
  }
}

}  // namespace
