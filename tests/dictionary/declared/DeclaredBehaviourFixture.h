#pragma once

#include "tests/dictionary/behaviourfiles/BehaviourSite.h"

/// A site with one method file and one procedure file for packages to refer to.
class GeometrySite : public BehaviourSite {
 public:
  GeometrySite() {
    methods("Shapes", "<MethodType id='Measure'><Usage id='Area'/><Usage id='Volume'/></MethodType>");
    procedures("Geo", "<Procedure Name='ComputeArea'/><Signature id='AreaSig'/>");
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
