/*
 * Checks the XML reader whose expected elements, attributes and contents are declared with >>
 * before parse runs. Bindings made with start fill variables during the parse, while
 * ForeachWithContext calls noteElement for matching elements. The notes string that callback
 * appends to shows which elements were reported, in which order and with what values. The
 * remaining tests cover failing input and the reported place of an error.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLBuffer.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLFile.h"
#include "tests/support/process/Installation.h"

namespace {

using mqxml::Attribute;
using mqxml::content;
using mqxml::NyxDicSubXML;
using mqxml::NyxDicXMLBuffer;
using mqxml::start;

HRESULT noteElement(QAVUnicodeString* notes, NyxDicSubXML& xml) {
  // The initial value shows that a missing attribute empties the variable: the nameless package is
  // noted as "=;", not with the former value.
  QAVUnicodeString name = "former value";
  QAVUnicodeString text;
  xml >> Attribute("NAME", name) >> content(text);
  *notes += name + "=" + text + ";";
  return name == "bad" ? E_INVALIDARG : S_OK;
}

TEST(DeclarativeReader, CallbacksReadTheirOwnElementInAnyLetterCase) {
  NyxDicXMLBuffer xml(
      "<Kernel name='k'><PACKAGE Name='a'>1</PACKAGE> <package/><x><package name='deep'/></x></Kernel>");
  QAVUnicodeString notes;
  // Inside start, the callback matches direct children, so the package within x is not noted.
  // After end, the second callback applies to the root, whose note comes first.
  xml >> start("KERNEL") >> mqxml::ForeachWithContext("Package", noteElement, &notes) >> mqxml::end >>
      mqxml::ForeachWithContext("kernel", noteElement, &notes);
  EXPECT_EQ(xml.parse(false), S_OK);
  EXPECT_EQ(notes, "k=;a=1;=;");
  EXPECT_EQ(xml.fileLocation(), "from string buffer");
}

TEST(DeclarativeReader, ChildrenAndIndentationLeaveTheParentsBindingsAlone) {
  NyxDicXMLBuffer xml("<a name='parent'>text<b name='child'/>\n  <b/>\n</a>");
  QAVUnicodeString name;
  QAVUnicodeString text;
  xml >> start("a") >> Attribute("name", name) >> content(text);
  EXPECT_EQ(xml.parse(false), S_OK);
  EXPECT_EQ(name, "parent");
  EXPECT_EQ(text, "text");
}

TEST(DeclarativeReader, TextThatArrivesInPiecesIsGathered) {
  // Feeds the handler directly, which fixes where the text is split: three Characters calls must
  // end up as the one text "x & y".
  struct PiecemealSource : mqxml::NyxDicXML {
    PiecemealSource() : NyxDicXML("pieces") {}
    HRESULT parse(bool) override {
      QAVISAXContentHandler_var handler;
      getHandler(handler);
      handler->StartElement("", "a", "a", NULL_var);
      for (const char* piece : {"x ", "&", " y"}) handler->Characters(piece);
      return handler->EndElement("", "a", "a");
    }
  } xml;
  QAVUnicodeString notes;
  xml >> mqxml::ForeachWithContext("a", noteElement, &notes);
  EXPECT_EQ(xml.parse(false), S_OK);
  EXPECT_EQ(notes, "=x & y;");
}

TEST(DeclarativeReader, AFailingCallbackOrAMissingBoundAttributeFailsTheParse) {
  const char* document = "<a><b name='bad'/><b name='later'/></a>";
  QAVUnicodeString notes;
  NyxDicXMLBuffer withCallback(document);
  withCallback >> start("a") >> mqxml::ForeachWithContext("b", noteElement, &notes);
  // The callback's E_INVALIDARG comes out of parse as E_FAIL, and the element after the bad one is
  // not visited.
  EXPECT_EQ(withCallback.parse(false), E_FAIL);
  EXPECT_EQ(notes, "bad=;");

  NyxDicXMLBuffer withBinding(document);
  withBinding >> start("a") >> Attribute("name", notes);
  EXPECT_EQ(withBinding.parse(false), E_FAIL);
  EXPECT_EQ(notes, "");
}

TEST(DeclarativeReader, AMalformedFileIsReportedWithItsPlace) {
  Installation site;
  site.write("broken.xml", "<a>\n<b></a>");
  // Both messages are collected from the run's error output, and the expression expects them in
  // the order of these calls.
  const Outcome outcome = site.run([] {
    EXPECT_EQ(mqxml::NyxDicXMLFile("broken.xml").parse(false), E_FAIL);
    EXPECT_EQ(mqxml::NyxDicXMLFile("absent.xml").parse(false), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, testing::ContainsRegex("Fatal error: .*'broken.xml', line 2, column 8.*absent.xml"));
}

}  // namespace
