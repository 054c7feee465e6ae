#pragma once

#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

/// A site with one method file and one procedure file for packages to refer to.
class GeometrySite : public Site {
 public:
  GeometrySite() {
    write("metadata/methods/Shapes.meth", R"(<MethodPackage xmlns="PLMDictionaryMethod" Name="Shapes">
      <MethodType id="Measure"><Usage Name="Area" id="Area"/><Usage Name="Volume" id="Volume"/></MethodType>
    </MethodPackage>)");
    write("metadata/procedures/Geo.proc", R"(<ProcedurePackage xmlns="PLMDictionaryProcedure" Name="Geo">
      <Procedure Name="ComputeArea" id="ComputeArea"/>
      <Signature id="AreaSig"/>
    </ProcedurePackage>)");
  }

  /// The error lines of a load that must fail.
  std::string errorsOfLoading(const std::string& content) {
    return run([&] { EXPECT_EQ(loadText("P", content), E_FAIL); }).errors;
  }
};

struct BadDeclaration {
  const char* content;
  const char* errorLine;
};
