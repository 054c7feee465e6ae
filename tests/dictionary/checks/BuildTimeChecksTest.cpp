// What the build-time checks find in packages and classes.

#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicCheckError.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Each test writes package files into `site`, names the packages to be checked, and then loads
// them inside `site.run()`, whose Outcome carries the error text. Findings are compared as text,
// the kind first, then the element and the details, parted by bars. The constructor sets the
// variable that makes loading run the checks, so a test without checks has to unset it before its
// run. Files and settings have to be in place before the run that reads them. The later tests use
// the example installation instead of small packages, and also compare the messages that a user
// reads.
class BuildTimeChecks : public testing::Test {
 protected:
  BuildTimeChecks() { site.set("NYXDIC_REMEMBER_checkBuildTime"); }

  /// No finding fails the load. `result` is what the package's own check answers.
  Outcome expectFindings(const char* package, const Texts& findings, HRESULT result) {
    // Has to come before the run, since the checks happen while the package loads inside it.
    site.checkPackages(package);
    return site.run([&] {
      // A failed ASSERT leaves only the lambda, so the lookup below is skipped while the Outcome
      // still reaches the caller.
      ASSERT_EQ(loadChecked(package), S_OK);
      // Read before the direct call below, so that only what loading has logged is compared.
      EXPECT_EQ(loggedCheckErrors(), findings);
      // The answer is given separately because it doesn't follow from the findings: a package
      // without CustomerExposition is reported and still answers S_OK.
      EXPECT_EQ(theDictionary().findPackage(package)->checkBuildTime(), result);
    });
  }

  void copyExample() {
    site.copy("examples/installation");
    site.checkPackages("PLMGlobalFunctions;Foundation;RELATION_ENUMS;Products;Documents;BikeShop");
  }

  // Replaces the first occurrence only. A text that isn't found leaves the file as it was.
  void plant(const char* file, const std::string& original, const std::string& mistake) {
    std::string text = site.read(file);
    if (const auto at = text.find(original); at != text.npos)
      site.write(file, text.replace(at, original.size(), mistake));
  }

  // The space at the end lets further attributes be appended directly.
  const std::string uuid = "Uuid='0123abcd-0000-0000-0000-0000000000af' ";
  Site site;
};

// The names in UseNames are compared with the packages that the content really needs, whatever
// their order. C needs B and D needs A, so both 'B;A' and 'A;B' pass. 'B;A;Resources' names one
// too many, and the finding ends with the needed list, A;B. Without any content nothing is needed,
// so the list at the end of that finding is empty.
TEST_F(BuildTimeChecks, OfThePackageDeclaration) {
  const std::string top = "ModelerType='Top' CustomerExposition='None' ";
  const std::string special = uuid + "ModelerType='Specialization' ";
  const std::string derived = "<Class Name='C' SuperName='InB'/><Class Name='D' SuperName='InA'/>";
  // The row with 'REDozaDaredud' lacks a Uuid as well, yet only UseNames is reported, so a row
  // expects one finding at most.
  const struct {
    std::string attributes, content;
    Texts findings;
    HRESULT result;
  } cases[] = {
      {uuid + top, "", {}, S_OK},
      {top, "", {"MissingTag|Package P|Uuid"}, E_FAIL},
      {top + "UseNames='REDozaDaredud'", "", {"InvalidValue|Package P|UseNames|"}, E_FAIL},
      {uuid + "ModelerType='Top'", "", {"MissingTag|Package P|CustomerExposition"}, S_OK},
      {special + "CustomerExposition='Programmer'", "", {"UselessTag|Package P|CustomerExposition"}, E_FAIL},
      {special + "UseNames='B;A'", derived, {}, S_OK},
      // A discipline asks its package for the exposition, which from then on has one without having declared it.
      {special + "UseNames='A;B'", derived + "<Discipline Name='Welding' TypeNames='InA'/>", {}, S_OK},
      {special + "UseNames='B;A;Resources'", derived, {"InvalidValue|Package P|UseNames|A;B"}, E_FAIL},
  };
  // InA and InB are specializable because P derives from them as a specialization, which would
  // otherwise be a finding of its own.
  site.checkedPackage("A", "<Class Name='InA' Specializable='Yes'/>", "ModelerType='Core'");
  site.checkedPackage("B", "<Class Name='InB' Specializable='Yes'/>", "ModelerType='Top'");
  site.checkedPackage("REDozaDaredud");
  for (const auto& [attributes, content, findings, result] : cases) {
    SCOPED_TRACE(attributes + content);
    // P is written anew for each row, and each run has to show the findings of its own row alone.
    site.checkedPackage("P", content, attributes);
    expectFindings("P", findings, result);
  }
}

// In this namespace it is the ModelerType that matters: P with 'Top' is refused, while RIDIZOZ,
// which declares none, passes although its class has neither an exposition nor a method.
TEST_F(BuildTimeChecks, OfTheNamespace) {
  // The schema declares nothing but the Package element, and its target namespace is the one that
  // both packages name.
  site.write("metadata/PLMDictionaryTop.xsd", R"(
    <xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="PLMDictionaryTop">
      <xs:element name="Package"/>
    </xs:schema>)");
  site.package("P", "", "xmlns='PLMDictionaryTop' ModelerType='Top'");
  site.package("RIDIZOZ", "<Class Name='NeedsNoExpositionAndNoMethod'/>", "xmlns='PLMDictionaryTop'");
  EXPECT_THAT(expectFindings("P", {"InvalidXsd|Package P|PLMDictionaryTop"}, E_FAIL).errors,
              AllOf(HasSubstr("'Top' Package should now be NewTyping compliant"),
                    HasSubstr("checkBuildTime() failed for Package 'P'")));
  EXPECT_EQ(expectFindings("RIDIZOZ", {}, S_OK).errors, "");

  // Without an xmlns attribute the package has no namespace object, which the check reports as an
  // internal error instead of failing on the null pointer.
  site.package("Bare");
  site.run([] {
    ASSERT_EQ(loadPackages("Bare"), S_OK);
    EXPECT_EQ(theDictionary().findPackage("Bare")->checkBuildTime(), E_FAIL);
    // Unlike in expectFindings(), the log is read after the direct call, so it includes what that
    // call adds.
    EXPECT_THAT(loggedCheckErrors(), ElementsAre("InternalError|Package Bare|_Namespace data member is NULL"));
  });
}

// Each row declares one class or extension in P on top of the classes of Base. A finding names the
// element and the attribute, and for a conflict also the two declarations that disagree. With an
// exposition of 'None' on the package, for example, 'ProgrammerOnly' on the class is accepted, but
// 'Programmer' conflicts with the package.
TEST_F(BuildTimeChecks, OfClassesAndExtensions) {
  const std::string top = "ModelerType='Top' CustomerExposition='None'";
  const std::string custo = "ModelerType='Custo' CustomerExposition='None'";
  const std::string special = "ModelerType='Specialization'";
  // Classes of a 'Top' package have to realize ExportScope, so rows about other rules include this
  // method to keep MissingMethodElement out of their result. The rows for 'Custo',
  // 'Specialization' and a new discipline pass without it.
  const std::string method =
      "<Method ImplementationType='None'><RealizeMethodType href='M.meth#ExportScope'/></Method>";
  const auto type = [&](const std::string& attributes, const std::string& content) {
    return "<Class Name='C' " + attributes + ">" + content + "</Class>";
  };
  // Ends in an open attribute, so the quoted name of the super class has to follow: hidden +
  // "'Open'" gives CustomerExposition='None' SuperName='Open'.
  const std::string hidden = "CustomerExposition='None' SuperName=";
  // An empty `finding` stands for a declaration without fault. The same super class can be right
  // or wrong depending on the package: Craft may be derived from in a 'Specialization' package but
  // not in a 'Top' one, and Plain the other way round.
  const struct {
    std::string package, content, finding;
  } cases[] = {
      {top, type(hidden + "'Plain'", method), ""},
      {top, type("SuperName='Plain'", method), "MissingTag|Class P.C|CustomerExposition"},
      {top, "<Extension Name='E' ScopeNames='Plain'/>", "MissingTag|Extension P.E|CustomerExposition"},
      {top, type("CustomerExposition='ProgrammerOnly' SuperName='Plain'", method), ""},
      {top, type("CustomerExposition='Programmer' SuperName='Plain'", method),
       "InconsistentDeclaration|Class P.C|CustomerExposition|Class P.C|Package P"},
      {special, type(hidden + "'Open'", ""), "UselessTag|Class P.C|CustomerExposition"},
      {top, type(hidden + "'Open' CustomerExtensible='No'", method),
       "InconsistentDeclaration|Class P.C|CustomerExtensible|Class P.C|Class Base.Open"},
      {custo, type(hidden + "'Open'", ""), ""},
      {custo, type(hidden + "'Plain'", ""), "IllegalCustomization|Class P.C|SuperName|Class P.C|Class Base.Plain"},
      {special, type("SuperName='Plain'", ""), "IllegalSpecialization|Class P.C|SuperName|Class P.C|Class Base.Plain"},
      {top,
       type(hidden + "'Plain'", method + "<Simple Name='s' Type='String' Protection='Private' OBRExposition='L1'/>"),
       "JustAMessage|Simple P.C.s|Please refer to ERROR messages in the log file"},
      {top,
       type(hidden + "'Plain'", "<Method ImplementationType='None'><RealizeMethodType href='M.meth#Other'/></Method>"),
       "MissingMethodElement|Class P.C|ExportScope"},
      {top, type(hidden + "'Plain' Discipline='Yes'", ""), ""},
      {top, type(hidden + "'Craft'", method), "IllegalSpecialization_1|Class P.C|SuperName|Class P.C|Class Base.Craft"},
      {special, type("SuperName='Craft'", ""), ""},
      {top, type(hidden + "'Plain' Structured='Yes'", method), "InvalidTag|Class P.C|Structured"},
      {top, type(hidden + "'Link' Structured='Yes'", method), ""},
      {top, type(hidden + "'Link' Structured='No'", method),
       "InconsistentDeclaration|Class P.C|Structured|Class P.C|Class Base.Link"},
  };
  // Both method types exist, so the row that realizes M.meth#Other fails because ExportScope is
  // missing and not because of a broken reference.
  site.write("metadata/methods/M.meth",
             "<MethodPackage Name='M'><MethodType id='ExportScope'/><MethodType id='Other'/></MethodPackage>");
  // Each class supports particular rows. Plain allows neither specialization nor customization,
  // while Open allows both. Craft is a discipline. Link descends from PLMConnection and is
  // structured, so a class below it may repeat Structured='Yes' but not change it to 'No', whereas
  // below Plain the attribute is invalid altogether.
  site.checkedPackage("Base", R"(
      <Class Name='Plain'/>
      <Class Name='Open' Specializable='Yes' CustomerExtensible='Yes'><Property Name='DMCDerivable' Value='Yes'/></Class>
      <Class Name='Craft' SuperName='Plain' Discipline='Yes' Specializable='Yes'/>
      <Class Name='PLMConnection'/>
      <Class Name='Link' SuperName='PLMConnection' Structured='Yes'/>)",
                      "ModelerType='Top'");
  for (const auto& [package, content, finding] : cases) {
    SCOPED_TRACE(package + content);
    // UseNames can be the same in each row because each one refers to a class of Base; a row that
    // didn't would get a finding about UseNames.
    site.checkedPackage("P", content, uuid + "UseNames='Base' " + package);
    // Every finding on a class or extension in this table makes the package's check fail, unlike
    // the missing CustomerExposition of a package above.
    expectFindings("P", finding.empty() ? Texts{} : Texts{finding}, finding.empty() ? S_OK : E_FAIL);
  }
}

TEST_F(BuildTimeChecks, RunOnlyWhenTheyAreAskedFor) {
  site.checkedPackage("P");
  site.unset("NYXDIC_REMEMBER_checkBuildTime");
  // Nothing is logged during loading, but the package's own check answers E_FAIL instead of
  // claiming success for checks that didn't run.
  expectFindings("P", {}, E_FAIL);
}

TEST_F(BuildTimeChecks, FindNothingInTheExampleInstallation) {
  copyExample();
  // Only BikeShop is loaded by name. The next test gets a finding in Documents from the same call,
  // so the packages it uses are checked along with it.
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadChecked("BikeShop"), S_OK);
    EXPECT_THAT(loggedCheckErrors(), IsEmpty());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(BuildTimeChecks, ExplainMistakesPlantedInTheExample) {
  copyExample();
  // Without the attribute Products.Assembly can't be specialized, so the fault shows up in
  // BikeShop, at the class that derives from it.
  plant("metadata/Products.metadata", R"( Specializable="Yes")", "");
  // A9 isn't among the allowed values A2, A3 and A4. The finding only says that there is a
  // problem; the list of values goes to the error log, which is why the outcome is inspected as
  // well.
  plant("metadata/Documents.metadata", R"(DefaultValue="A3")", R"(DefaultValue="A9")");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadChecked("BikeShop"), S_OK);
    Texts messages;
    for (const NyxDicCheckError* finding : theDictionary().getCheckErrors())
      messages.push_back(finding->getNlsMessage().str());
    EXPECT_THAT(
        messages,
        ElementsAre(
            HasSubstr("'Class BikeShop.Bicycle' names 'Class Products.Assembly', which may not be specialized."),
            HasSubstr("There is a problem with 'Simple Documents.Drawing.Sheet'.")));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Default value should be one of the following: [A2,A3,A4]"));
}

TEST_F(BuildTimeChecks, TheExampleSchemaTellsLineAndColumnOfEachViolation) {
  copyExample();
  site.package("P", "<Class Name='C' Abstract='True'>\n<Enumerator Name='Misplaced'/></Class>",
               "xmlns='RODIvoviriradOzuvoru'");
  site.package("Q", "<Class/>", "xmlns='RODIvoviriradOzuvoru'");
  site.checkPackages("P;Q");
  site.run([] {
    // Violations of this schema fail the load, in contrast to the findings in the tests above.
    EXPECT_EQ(loadChecked("P"), E_FAIL);
    EXPECT_EQ(loadChecked("Q"), E_FAIL);
    Texts messages;
    for (const NyxDicCheckError* finding : theDictionary().getCheckErrors())
      messages.push_back(finding->getNlsError().str());
    // The pattern stops after the first digit of the column, so any column passes that doesn't
    // begin with zero.
    const auto at = [](const std::string& line) {
      return testing::ContainsRegex("line '" + line + "', column '[1-9]");
    };
    EXPECT_THAT(messages, ElementsAre(AllOf(at("2"), HasSubstr("'Abstract'")), AllOf(at("3"), HasSubstr("Enumerator")),
                                      AllOf(at("2"), HasSubstr("'Name'"))));
  });
}

}  // namespace
