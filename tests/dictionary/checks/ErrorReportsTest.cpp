// The collector and its three reports.

#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/dictionary/checks/RulesFixture.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// The constructor writes a rules file, a check then collects occurrences in the single AllErrors
// instance, and the report methods turn them into shell, XML and HTML output. Occurrences add up
// over several checks until reset() is called. Files written during a run are read back and
// compared after it. The package P of the base fixture supplies the violations: Odd and Other
// break the rule numbered W2, Known the one numbered E1.
class ErrorReports : public RulesFixture {
 protected:
  ErrorReports() {
    // The order matters, since reports follow the file: W2 comes before E1 although its rule has
    // the higher number. W2 doesn't set isWarning and is therefore a warning. The idle set finds
    // nothing but still gets a heading in the HTML report.
    writeRules(R"(
        <ConstraintSet name='relations' explanationURL='set.html' applyOn='SemanticRelation'>
          <Constraint name='SemanticRelationConstraint2' errorNo='W2' errorMSG='No role.' explanationURL='w2.html'/>
          <Constraint name='SemanticRelationConstraint1' errorNo='E1' errorMSG='No context.' isWarning='No'/>
        </ConstraintSet>
        <ConstraintSet name='idle' applyOn='Path'><Constraint name='ProcedureConstraint1'/></ConstraintSet>)");
  }

  // Fetches the instance on every call, so that no test keeps a reference to the old one across
  // reset().
  static AllErrors& errors() { return *AllErrors::getInstance(); }

  static void writeReports() {
    EXPECT_EQ(errors().writeShellReport(), S_OK);
    // The XML report takes a prefix to which a fixed file name is added, whereas the HTML report
    // takes the whole path.
    EXPECT_EQ(errors().writeXMLReport("out/"), S_OK);
    EXPECT_EQ(errors().writeHTMLReport("out/report.html"), S_OK);

    // Parsing the report again shows that it is well-formed, which matters most where names
    // contain markup.
    QAVIXMLSAX2Factory_var factory;
    QAVISAXXMLReader_var reader;
    CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
    factory->CreateXMLReader(reader);
    EXPECT_EQ(reader->ParseFile(kXMLReport), S_OK);
  }

  static constexpr char kXMLReport[] = "out/NYXDicCheckMetadataResults.xml";
  // Together with one more digit this makes a Uuid of 32 digits, such as that of P.Odd, which ends
  // in B.
  const std::string zeros = std::string(31, '0');
};

TEST_F(ErrorReports, ListTheOccurrencesRuleByRuleEvenOfARemovedPackage) {
  const Outcome outcome = site.run([] {
    EXPECT_EQ(errors().check(loaded("P"), false), S_FALSE);
    // Removed before any report is written, so the occurrences must hold the names and Uuids
    // themselves and not reach back to the deleted elements.
    ASSERT_EQ(removePackage("P"), S_OK);
    writeReports();
    // The shell report after the reset must add nothing: the output expected below has just the
    // three lines written before it.
    AllErrors::reset();
    errors().writeShellReport();
  });
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.output,
            "[WARNING W2] at ElementName = SemanticRelation P.Odd Uuid = " + zeros + "B File = P\n" +
                "[WARNING W2] at ElementName = SemanticRelation P.Other Uuid = " + zeros + "C File = P\n" +
                "[ERROR E1] at ElementName = SemanticRelation P.Known Uuid = " + zeros + "A File = P\n");
  EXPECT_EQ(site.read(kXMLReport), R"(<?xml-stylesheet type="text/xsl" href="PLMDictionaryErrors.xsl"?>
<AllErrors>
	<Error errorNo="W2" isWarning="Yes" uuid="0000000000000000000000000000000B"  metadata="P"  elementName="SemanticRelation P.Odd"/>
	<Error errorNo="W2" isWarning="Yes" uuid="0000000000000000000000000000000C"  metadata="P"  elementName="SemanticRelation P.Other"/>
	<Error errorNo="E1" isWarning="No" uuid="0000000000000000000000000000000A"  metadata="P"  elementName="SemanticRelation P.Known"/>
</AllErrors>)");
  // Only the start and the end are compared here; the heading with the help address in between has
  // its own test. E1 and the idle set have no explanationURL, so their links are empty.
  EXPECT_THAT(site.read("out/report.html"),
              AllOf(StartsWith("<html>"), EndsWith(R"(<hr><br><h3>Checking the <a href="set.html">relations</a></h3>
<b>[WARNING W2] No role.</b><br>
This <a href="w2.html">Warning</a> occured in the following file(s) :<br>
<ul>
<font size="-1"><li>Metadata Name:P, Element Name: SemanticRelation P.Odd, Uuid: 0000000000000000000000000000000B</li></font>
<font size="-1"><li>Metadata Name:P, Element Name: SemanticRelation P.Other, Uuid: 0000000000000000000000000000000C</li></font>
</ul>
<b>[ERROR E1] No context.</b><br>
This <a href="">Error</a> occured in the following file(s) :<br>
<ul>
<font size="-1"><li>Metadata Name:P, Element Name: SemanticRelation P.Known, Uuid: 0000000000000000000000000000000A</li></font>
</ul>
<br><h3>Checking the <a href="">idle</a></h3>
</body></html>)")));
}

TEST_F(ErrorReports, EscapeMarkupInEveryValueButNotInTheText) {
  // The parser turns these entities into <i>&" when it reads the rules file. The XML and HTML
  // reports have to escape the characters again, while the shell report prints them as they are.
  const std::string markup = "&lt;i&gt;&amp;&quot;";
  const std::string texts = "explanationURL='" + markup + "' errorMSG='" + markup + "' errorNo='" + markup + "'";
  writeRules("<ConstraintSet applyOn='SemanticRelation' name='" + markup + "' " + texts +
             "><Constraint name='SemanticRelationConstraint2' " + texts + "/></ConstraintSet>");
  site.run([] {
    // Files cannot give such a name to a package, and label tags lose some of its characters.
    const QAVString name = "<i>&\"";
    createPackage(name.ConvertToChar());
    NyxDicPackage* package = theDictionary().findPackage(name);
    NyxDicSemanticRelation* relation = nullptr;
    ASSERT_EQ(package->createSemanticRelation(&name, nullptr, &relation), S_OK);
    // The relation breaks a rule that is only a warning, so the result stays S_OK although there
    // is an occurrence to report.
    EXPECT_EQ(errors().check(package, false), S_OK);

    // Capturing starts just before the reports, so the text can be compared from its first to its
    // last character.
    testing::internal::CaptureStdout();
    writeReports();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(StartsWith("[WARNING <i>&\"]"), EndsWith("File = <i>&\"\n")));
  });
  EXPECT_THAT(site.read(kXMLReport), HasSubstr("metadata=\"" + markup + "\""));
  // No raw tag may appear anywhere in the page, as the name of the set, the text of the rule and
  // the name of the package all contain one.
  EXPECT_THAT(site.read("out/report.html"),
              AllOf(Not(HasSubstr("<i>")), HasSubstr("[WARNING " + markup + "] " + markup + "</b>")));
}

TEST_F(ErrorReports, TheHeadingLinksToTheHelpPageOfTheSettings) {
  // The address is passed as it should appear in the page, that is, already escaped.
  const auto heading = [](const std::string& address) {
    return "<body><h2><a href=\"" + address + "\">NYXDicCheckMetadata</a> results</h2>\n";
  };
  site.run([] { EXPECT_EQ(errors().writeHTMLReport("out/default.html"), S_OK); });
  EXPECT_THAT(site.read("out/default.html"), HasSubstr(heading("https://plm.example/help/metadata-check")));

  // The value contains further equals signs, so only the first one parts it from the name. The
  // ampersand and the quotation marks have to be escaped in the link.
  site.write("QAVPLMDictionarySettings.txt", "MetadataCheckHelpAddress = https://help.site/check?a=1&b=\"2\"\n");
  site.run([] { EXPECT_EQ(errors().writeHTMLReport("out/site.html"), S_OK); });
  EXPECT_THAT(site.read("out/site.html"), HasSubstr(heading("https://help.site/check?a=1&amp;b=&quot;2&quot;")));

  // An empty value isn't taken as an address: the heading falls back to the default, and the error
  // text names the setting.
  site.write("QAVPLMDictionarySettings.txt", "MetadataCheckHelpAddress=\n");
  const Outcome outcome = site.run([] { EXPECT_EQ(errors().writeHTMLReport("out/empty.html"), S_OK); });
  EXPECT_THAT(site.read("out/empty.html"), HasSubstr(heading("https://plm.example/help/metadata-check")));
  EXPECT_THAT(outcome.errors, HasSubstr("Unable to process setting 'MetadataCheckHelpAddress='"));
}

// Known is an error and Odd only a warning, so the list of both gives S_FALSE. In the third list
// Known is checked before the null entry ends the work, and Odd after it is never reached.
// Positions in the messages count from one, so the null entry is number 2.
TEST_F(ErrorReports, AListIsCheckedUpToItsFirstFailure) {
  const Outcome outcome = site.run([] {
    NyxDicObj* known = loaded("P")->getElement("Known");
    NyxDicObj* odd = loaded("P")->getElement("Odd");
    EXPECT_EQ(errors().check(QAVListPtrNyxDicObj{}, false, 1), S_OK);
    EXPECT_EQ(errors().check(QAVListPtrNyxDicObj{known, odd}, false, 1), S_FALSE);
    EXPECT_EQ(errors().check(QAVListPtrNyxDicObj{known, nullptr, odd}, false, 1), E_FAIL);
    EXPECT_EQ(errors().check(QAVListPtrNyxDicObj{odd}, false, 3), E_FAIL);
    // With this namespace the check that is given no version fails, and it adds no occurrence.
    loaded("P")->setNamespace("PLMDictionaryTopV2");
    EXPECT_EQ(errors().check(loaded("P"), false), E_FAIL);
    errors().writeShellReport();
  });
  // The expression has to match the whole output. It allows one line for Odd, from the second
  // call, and two for Known, from the second and third, grouped by rule and not by call.
  EXPECT_THAT(outcome.output, testing::MatchesRegex("[^\n]*P.Odd[^\n]*\n([^\n]*P.Known[^\n]*\n){2}"));
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("objsToVerify[2] is null"), HasSubstr("checking objsToVerify[1] failed")));
}

TEST_F(ErrorReports, GoExactlyWhereTheyAreToldOrFail) {
  const Outcome outcome = site.run([] {
    // The prefix is joined to the file name without a separator, so "out" gives
    // outNYXDicCheckMetadataResults.xml beside the directory and not inside it.
    EXPECT_EQ(errors().writeXMLReport("out"), S_OK);
    EXPECT_EQ(errors().writeXMLReport(""), E_FAIL);
    EXPECT_EQ(errors().writeHTMLReport("absent/report.html"), E_FAIL);
    // On Linux this device can be opened, but writing to it fails as on a full disk. The report
    // must therefore notice failed writes and not only a failed open.
    EXPECT_EQ(errors().writeHTMLReport("/dev/full"), E_FAIL);
    // Writes only the part about the rules, without the opening of the page, so the file begins
    // with the heading of a set.
    EXPECT_EQ(AllConstraintsRec::getInstance()->writeHTMLReport("bare.html"), S_OK);
  });
  // Nothing was checked in this run, and the report is still a complete document with an empty
  // root element.
  EXPECT_THAT(site.read("outNYXDicCheckMetadataResults.xml"), EndsWith("<AllErrors>\n</AllErrors>"));
  EXPECT_THAT(site.read("bare.html"), StartsWith("<br><h3>"));
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("Could not open the file absent/report.html"), HasSubstr("Could not write the report")));
}

}  // namespace
