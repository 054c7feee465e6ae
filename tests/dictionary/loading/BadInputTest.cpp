// A load that fails says why and where, and leaves the dictionary as it was.

#include <gmock/gmock.h>

#include <sstream>

#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "platform/host/QAVHost.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Feeds faulty packages to a site and checks two things: the text of the errors, and that the
// dictionary holds what it held before the load. A table of rows drives one parameterised test,
// which puts the content of the row behind a sound class in the package 'Bad' and loads it on top
// of 'Base'. The separate tests cover a package whose name differs from its file, the message box,
// and the error marker on the lines of a report. Model checks run inside the callable given to the
// site; error texts are read from the outcome once the run is over.
struct BadPackage {
  const char* name;
  const char* content;
  // Each entry must occur somewhere in the errors. Their order is not checked.
  std::vector<const char*> messages;
  // A row that gives its own attributes replaces this default as a whole, so MissingPrerequisite
  // has to repeat Base and Helper before it adds Absent.
  const char* attributes = R"(UseNames="Base;Helper")";
};

// GoogleTest finds this by the type of its argument, and PrintToStringParamName builds the test
// names from it. The name of a row must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const BadPackage& package, std::ostream* out) { *out << package.name; }

class BadInput : public testing::TestWithParam<BadPackage> {};

const BadPackage kBadPackages[] = {
    {"MissingPrerequisite",
     "",
     {"Could not load Package 'Absent', used by Package 'Bad': no file Absent.metadata in '"},
     R"(UseNames="Base;Helper;Absent")"},
    {"MalformedXml",
     R"(<Class Name="X"><Simple></Class>)",
     {"Fatal error was found ! File: ", "Bad.metadata. Line: 3. Column: ", "[MetadataLoadingError_ParserException]",
      "An error occured while parsing file "}},
    {"UnknownElement",
     R"(<Class Name="X"><class Name="Y"/></Class>)",
     {" Unknown element: iLocalName=class, iQualifiedName=class iURI= location='",
      "Bad.metadata [line:3;column:", "'class Y'", "'Class Bad.X'", "[MetadataLoadingError_FailedToProcessDefinedIn]",
      "Package 'Bad', Class 'X'", "getParentStackTags()='['Package','Class']'"}},
    {"FaultInsideAnElementThatOpensNoParent",
     R"(<Class Name="X"><Method ImplementationType="None"><RealizeMethodType href="M.meth#T"><Nonsense/>
        </RealizeMethodType></Method></Class>)",
     {" Unknown element: iLocalName=Nonsense"}},
    {"PrefixedElement",
     R"(<p:Class xmlns:p="urn:p" Name="X"/>)",
     {"iLocalName=Class, iQualifiedName=p:Class iURI=urn:p"}},
    {"MisplacedElement",
     R"(<Class Name="X"><Package Name="Bad"/></Class>)",
     {"Internal stack_ParentStack and _ParentTypeStack are corrupted !  location="}},
    {"RefusedAttribute",
     R"(<Class Name="X"><Simple Name="S" Type="String" Protection="Odd"/></Class>)",
     {"Failed to process attribute 'Protection' for element 'Simple Bad.X.S';  location='", "[line:3;"}},
    {"RefusedPackageAttribute",
     "",
     {"Failed to process attribute 'ModelerType' for element 'Package Bad'; ",
      "[MetadataLoadingError_FailedToProcess]"},
     R"(ModelerType="Odd")"},
    {"DuplicateName", R"(<Class Name="Screw"/>)", {"NyxDicPackage::createClass('Screw') failed ! "}},
    {"DuplicateUuid",
     R"(<Class Name="X" Uuid="00000000-0000-0000-0000-0000000000AA"/>)",
     {"NyxDicPackage::createClass('X') failed ! "}},
    {"UnknownSuperClass",
     R"(<Class Name="X" SuperName="Nowhere"/>)",
     {"named 'Nowhere'. Failed to solve 'SuperName' for 'Class Bad.X'",
      "Could not solve all pending references after XML parsing"}},
    {"CircularSuperClasses",
     R"(<Class Name="X" SuperName="Y"/><Class Name="Y" SuperName="X"/>)",
     {"cannot be derived from"}},
};

// Base is loaded beforehand and must survive. Helper is drawn in by Bad in the rows that use it,
// so it has to go away together with Bad. At the end the same names are loaded once more without
// the fault.
TEST_P(BadInput, FailsTheLoadAndLeavesNothingOfIt) {
  // This class stands before the fault, so part of Bad can already be built when the load fails.
  // Its Uuid ends in BB and does not clash with the AA of Part, which lets the final load succeed.
  const std::string sound = R"(<Class Name="Screw" SuperName="Part" Uuid="00000000-0000-0000-0000-0000000000BB"/>)";
  Site site;
  site.package("Base", R"(<Class Name="Part" Uuid="00000000-0000-0000-0000-0000000000AA">
                            <Simple Name="Mass" Type="Double"/>
                          </Class>)");
  site.package("Helper", R"(<Class Name="Washer" SuperName="Part"/>)", R"(UseNames="Base")");
  site.package("Bad", sound + "\n" + GetParam().content, GetParam().attributes);

  const Outcome outcome = site.run([&] {
    // A failed ASSERT leaves only this lambda, so the messages are still compared after the run.
    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_EQ(loadPackages("Bad"), E_FAIL);

    EXPECT_THAT(loadedPackages(), ElementsAre("Base"));
    EXPECT_FALSE(classNamed("Screw"));
    EXPECT_FALSE(classNamed("Washer"));
    ASSERT_TRUE(simpleNamed("Part", "Mass"));
    // Screw and Washer both derive from Part. A link to either one left behind in Part would show
    // up here, even with the classes themselves gone from the look-up by name.
    QAVListValWEMIDicClass_var subClasses;
    classNamed("Part")->GetSubClasses(subClasses);
    EXPECT_EQ(subClasses.Size(), 0);

    // Same package name, class name and Uuid as in the failed load: anything still registered
    // under them would make this one fail. Mass is then found on both classes only if their link
    // to Part was made anew.
    EXPECT_EQ(loadText("Bad", sound, R"(UseNames="Base;Helper")"), S_OK);
    EXPECT_TRUE(simpleNamed("Screw", "Mass"));
    EXPECT_TRUE(simpleNamed("Washer", "Mass"));
  });
  for (const char* message : GetParam().messages) EXPECT_THAT(outcome.errors, HasSubstr(message));
}

// The empty first argument leaves out the prefix, so a test is called
// BadInput.FailsTheLoadAndLeavesNothingOfIt/DuplicateName, for example.
INSTANTIATE_TEST_SUITE_P(, BadInput, testing::ValuesIn(kBadPackages), testing::PrintToStringParamName());

TEST(LoadingError, APackageMustBeNamedAfterItsFile) {
  Site site;
  site.package("Other", R"(<Class Name="Kept"/>)");
  // Written directly, because the name in the package has to differ from the name of the file.
  site.write("metadata/A.metadata", packageText("Other"));
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Other"), S_OK);
    EXPECT_EQ(loadPackages("A"), E_FAIL);
    // The refused file calls itself Other. Undoing its load by that name would take away the
    // package Other that was loaded before, and Kept with it.
    EXPECT_TRUE(classNamed("Kept"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Package name [Other] is different from file name [A] location="));
}

TEST(LoadingError, IsShownToAUserWithItsPlaceAndTheParsersWholeMessage) {
  Site site;
  // In XML a reference such as &b has to end with a semicolon. The blank after it makes the parser
  // stop and say what it expected.
  site.package("A", R"(<Class Name="C"><Property Name="p" Value="a&b c"/></Class>)");
  const auto boxOfFailedLoad = [] {
    std::string shown;
    // The hook holds a reference to the local string and appends to it, so the texts of several
    // boxes would be joined. The title is not kept.
    QAVHost::current().messageBox = [&](const QAVUnicodeString&, const QAVUnicodeString& text) { shown += text.str(); };
    EXPECT_EQ(loadPackages("A"), E_FAIL);
    // The hook must go before the function returns, or a later box would write to a string that no
    // longer exists.
    QAVHost::current().messageBox = nullptr;
    return shown;
  };
  site.run([&] { EXPECT_EQ(boxOfFailedLoad(), ""); });

  // Without this variable the same failed load showed no box at all.
  site.set("NYXDIC_ForceDisplayMsgBox");
  site.run([&] {
    const std::string shown = boxOfFailedLoad();
    EXPECT_THAT(shown, HasSubstr("expecting ';'"));
    EXPECT_THAT(shown, HasSubstr("A.metadata'"));
    // The newline on both sides makes sure that the place has a line of its own in the box.
    EXPECT_THAT(shown, HasSubstr("\nPackage 'A', Class 'C'\n"));
  });
}

/// The lines of a report that do not carry the error marker.
std::vector<std::string> unmarkedLines(const std::string& report) {
  std::vector<std::string> unmarked;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // An empty line has no marker either and is returned as well. An empty report gives an empty
    // list.
    if (line.find("]: *** ERROR *** - ") == std::string::npos) unmarked.push_back(line);
  }
  return unmarked;
}

// Both faults give a message of more than one line. In the first the place follows on a line of
// its own. In the second the reference &#10; puts a newline into the attribute value, so the
// message breaks after 'Odd' and goes on with 'Value'; a plain newline would have been turned into
// a blank by the XML parser.
TEST(LoadingError, WritesEachLineOfItsReportAsAnErrorLine) {
  const struct {
    const char* content;
    const char* continuedLine;
  } faults[] = {
      {R"(<Class Name="X"><class Name="Y"/></Class>)", "*** ERROR *** - Package 'Bad', Class 'X'\n"},
      {R"(<Class Name="X"><Simple Name="S" Type="String" Protection="Odd&#10;Value"/></Class>)",
       "*** ERROR *** - Value' while processing 'Simple Bad.X.S'\n"},
  };
  for (const auto& [content, continuedLine] : faults) {
    Site site;
    site.package("Bad", content);
    const auto failedLoad = [] { EXPECT_EQ(loadPackages("Bad"), E_FAIL); };
    const std::string errors = site.run(failedLoad).errors;
    EXPECT_THAT(errors, HasSubstr(continuedLine));
    // An empty report would pass this check too. The check before it makes sure that there is
    // something to look at.
    EXPECT_THAT(unmarkedLines(errors), IsEmpty());

    // The same load is run again with a trace file, as the lines written there need the marker
    // just as much as those in the errors.
    site.set("NYXDIC_TRACE_ON_FILE", site.path("traces"));
    site.run(failedLoad);
    const std::string traces = site.read("traces");
    EXPECT_THAT(traces, HasSubstr(continuedLine));
    EXPECT_THAT(unmarkedLines(traces), IsEmpty());
  }
}
