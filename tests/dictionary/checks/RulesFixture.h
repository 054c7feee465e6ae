/*
 * Sets up a site with an enumeration of roles and a package of semantic relations that uses it. A
 * test can add its own rules file with writeRules, then load a package and inspect it through the
 * pointer that loaded returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicError/AllConstraints.h"
#include "QAVPLMDictionary/NYXDicError/AllErrors.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

/// A site whose only role is "Known", and whose package P has three semantic relations: "Known" breaks the first rule
/// for them, "Odd" and "Other" the second.
class RulesFixture : public testing::Test {
 protected:
  RulesFixture() {
    site.package("RELATION_ENUMS", "<Enum Name='C_RoleEnum'><Enumerator Name='Known' Value='1'/></Enum>");
    // Known has both a target path and a context constraint, Odd lacks the constraint and Other
    // lacks the path.
    site.package("P", R"(
        <SemanticRelation Name='Known' Uuid='00000000-0000-0000-0000-00000000000a' AllowedTargetPath='Simple'>
          <SRContextConstraint Name='Context' ContextType='Explicit'/>
        </SemanticRelation>
        <SemanticRelation Name='Odd' Uuid='00000000-0000-0000-0000-00000000000b' AllowedTargetPath='Simple'/>
        <SemanticRelation Name='Other' Uuid='00000000-0000-0000-0000-00000000000c'>
          <SRContextConstraint Name='Context' ContextType='Explicit'/>
        </SemanticRelation>)",
                 "UseNames='RELATION_ENUMS'");
  }

  void writeRules(const std::string& content, const char* file = "PLMDictionaryDeclarationConstraints.xml") {
    site.write(file, "<Rules>" + content + "</Rules>");
  }

  // A failed load is recorded without stopping the test, and the lookup still runs.
  static NyxDicPackage* loaded(const char* name) {
    EXPECT_EQ(loadPackages(name), S_OK);
    return theDictionary().findPackage(name);
  }

  Site site;
};
