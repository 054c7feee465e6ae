/*
 * Runs the SAX reader on ordinary, broken and oversized documents and compares what its callbacks
 * deliver as plain text. The recorder turns content callbacks into one event string and reported
 * problems into one error string, and the fixture sets it as both content and error handler of a
 * fresh reader. Parsing through the fixture empties both strings first, while calling the reader
 * directly lets them grow. Features, schemas and hooks set in a test stay in force for its later
 * parses, so the order of steps matters.
 */
#include <gmock/gmock.h>

#include "platform/component/QAVRef.h"
#include "platform/text/QAVOmxTextStream.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "platform/xml/QAVSAXDefaultHandler.h"
#include "tests/platform/ScratchDirectory.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Writes down what it is told.
struct Recorder : QAVSAXDefaultHandler {
  // Kept so that a test can ask for the place from within a callback and again after the parse.
  HRESULT SetDocumentLocator(const QAVISAXLocator_var& given) override {
    locator = given;
    return S_OK;
  }
  // An element in a namespace is written as its qualified name, the URI in braces and the local
  // name: p:a in P gives p:a{P}a. Without a URI the qualified name stands alone.
  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName, const QAVUnicodeString& name,
                       const QAVISAXAttributes_var& attributes) override {
    // The hook runs before the attributes are read, so a parse nested in it would show here if it
    // disturbed them. Its result is returned last, so a refused element is still recorded.
    const HRESULT result = onElement(name);
    events << '<' << (uri.empty() ? name : name + "{" + uri + "}" + localName);
    for (const auto& [attribute, value] : attributes->all()) events << ' ' << attribute << '=' << value;
    events << '>';
    return result;
  }
  HRESULT EndElement(const QAVUnicodeString&, const QAVUnicodeString&, const QAVUnicodeString&) override {
    events << "</>";
    return S_OK;
  }
  HRESULT Characters(const QAVUnicodeString& text) override {
    events << '[' << text << ']';
    return S_OK;
  }
  HRESULT EndDocument() override {
    // The dot marks a document that was read to its end; after a failure it must be absent.
    events << '.';
    return atEnd;
  }
  HRESULT Error(QAVSAXParseException* exception) override { return note("error", *exception, atError); }
  HRESULT Warning(QAVSAXParseException* exception) override { return note("warning", *exception, S_OK); }
  HRESULT FatalError(QAVSAXParseException* exception) override { return note("fatal", *exception, S_OK); }

  // Writes one line per problem, such as fatal doc:2:8 and the message, so that severity and place
  // can be matched as a prefix.
  HRESULT note(const char* severity, const QAVSAXParseException& exception, HRESULT result) {
    errors << severity << ' ' << exception.GetSystemId() << ':' << exception.GetLineNumber() << ':'
           << exception.GetColumnNumber() << ' ' << exception.GetMessage() << '\n';
    return result;
  }

  std::function<HRESULT(const QAVUnicodeString&)> onElement = [](const QAVUnicodeString&) { return S_OK; };
  HRESULT atEnd = S_OK;
  HRESULT atError = S_OK;
  QAVISAXLocator_var locator;
  QAVOmxTextStream events;
  QAVOmxTextStream errors;
};

// The methods can be const although they change the recorder, because they reach it through a
// handle. The handle is filled before the constructor body runs, so the recorder exists when it is
// set as handler.
struct Parser {
  Parser() {
    CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
    factory->CreateXMLReader(reader);
    reader->SetContentHandler(seen.get());
    reader->SetErrorHandler(seen.get());
  }

  // Every source made here has the system id doc, with which the expected error places begin.
  QAVISAXInputSource_var sourceOf(std::string text) const {
    QAVISAXInputSource_var source;
    factory->CreateInputSourceFromString(QAVUnicodeString(std::move(text)), "doc", source);
    return source;
  }
  HRESULT parse(std::string text) const {
    seen->events.clear();
    seen->errors.clear();
    return reader->Parse(sourceOf(std::move(text)));
  }
  // The schema namespace is the default one, so declarations need no prefix and the type int means
  // the built-in one. Qualified element forms put local elements into Shop too, where an
  // unprefixed child of a root with xmlns='Shop' also belongs.
  HRESULT preload(const std::string& declarations) const {
    return QAVIXMLSchemaLoader_var(reader)->PreloadSchema(
        "Shop", sourceOf("<schema xmlns='http://www.w3.org/2001/XMLSchema' targetNamespace='Shop' "
                         "elementFormDefault='qualified'>" +
                         declarations + "</schema>"));
  }
  const std::string& events() const { return seen->events.str(); }
  const std::string& errors() const { return seen->errors.str(); }

  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  QAVRef<Recorder> seen = QAVMakeRef<Recorder>();
};

std::string repeated(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

TEST(SAXReader, ReportsAttributesInDocumentOrderAndTextsWhole) {
  const Parser parser;
  // The text is broken up by an entity, a CDATA section and a comment, yet must arrive in a single
  // Characters call.
  const std::string document =
      R"(<p:a x="y='&amp;&lt;" xmlns:p="P" p:y = 'z' xmlns="Plain Name"><b/>1&amp;<![CDATA[<2>]]><!-- -->é</p:a>)";
  EXPECT_EQ(parser.parse(document), S_OK);
  EXPECT_EQ(parser.events(), "<p:a{P}a x=y='&< xmlns:p=P p:y=z xmlns=Plain Name><b{Plain Name}b></>[1&<2>é]</>.");
  EXPECT_EQ(parser.errors(), "");

  // Without this feature namespace declarations vanish from the attributes, but names are still
  // resolved.
  parser.reader->SetFeature(QAVSAXXMLReaderOptions::NamespacePrefixFeature, false);
  EXPECT_EQ(parser.parse("<a xmlns='N' x='1'/>"), S_OK);
  EXPECT_EQ(parser.events(), "<a{N}a x=1></>.");
  // With namespaces off, the undeclared prefix u is no error, and xmlns comes back as a plain
  // attribute although the prefix feature is still off.
  parser.reader->SetFeature(QAVSAXXMLReaderOptions::NamespacesFeature, false);
  EXPECT_EQ(parser.parse("<u:a xmlns='N'/>"), S_OK);
  EXPECT_EQ(parser.events(), "<u:a xmlns=N></>.");
}

TEST(SAXReader, TagsSurviveEveryBufferBoundary) {
  const Parser parser;
  // With this value each tag is 333 bytes long. That is odd, so the starts of 2000 tags pass
  // through every offset of a block of 1024 bytes.
  const std::string value(301, 'v');
  EXPECT_EQ(parser.parse("<r>" + repeated("<e a='" + value + "' xmlns:n='N' b='&#233;'/>", 2000) + "</r>"), S_OK);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both huge strings.
  EXPECT_TRUE(parser.events() == "<r>" + repeated("<e a=" + value + " xmlns:n=N b=é></>", 2000) + "</>.");
}

TEST(SAXReader, ReadsOtherEncodings) {
  const Parser parser;
  EXPECT_EQ(parser.parse("<?xml version='1.0' encoding='ISO-8859-1'?><a>" + repeated("\xE9", 9000) + "</a>"), S_OK);
  EXPECT_TRUE(parser.events() == "<a>[" + repeated("é", 9000) + "]</>.");
  // UTF-16, little endian, with a byte order mark. The length is given because the text holds zero
  // bytes, at the first of which a plain literal would end.
  EXPECT_EQ(parser.parse(std::string("\xFF\xFE<\0a\0/\0>\0", 10)), S_OK);
  EXPECT_EQ(parser.events(), "<a></>.");
}

TEST(SAXReader, TheLocatorIsLiveAndOutlastsTheParse) {
  const Parser parser;
  std::vector<std::pair<int, int>> places;
  parser.seen->onElement = [&](const QAVUnicodeString&) {
    places.emplace_back(parser.seen->locator->GetLineNumber(), parser.seen->locator->GetColumnNumber());
    return S_OK;
  };
  EXPECT_EQ(parser.parse("<a>" + std::string(70'000, '\n') + "  <b x='1'/></a>"), S_OK);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 3}, {70'001, 11}}));
  EXPECT_EQ(parser.seen->locator->GetLineNumber(), 70'001);
}

TEST(SAXReader, AFailingCallbackStopsTheParseWhereItIs) {
  const Parser parser;
  parser.seen->onElement = [](const QAVUnicodeString& name) { return name == "bad" ? E_INVALIDARG : S_OK; };
  EXPECT_EQ(parser.parse("<a>\n<bad/>" + repeated("\n<b/>", 9000) + "</a>"), E_INVALIDARG);
  EXPECT_EQ(parser.events(), "<a>[\n]<bad>");
  EXPECT_EQ(parser.errors(), "");
  EXPECT_EQ(parser.seen->locator->GetLineNumber(), 2);

  parser.seen->atEnd = E_UNEXPECTED;
  EXPECT_EQ(parser.parse("<a/>"), E_UNEXPECTED);
}

TEST(SAXReader, AHandlerMayStartAnotherParse) {
  const Parser outer;
  const Parser inner;
  // The inner document is never closed, so its parse has to fail; the hook turns that expected
  // failure into success for the outer one. The inner parse runs while the outer start tag is
  // being reported, before its attributes are recorded.
  outer.seen->onElement = [&](const QAVUnicodeString&) { return inner.parse("<i y='2'>") == E_FAIL ? S_OK : E_FAIL; };
  EXPECT_EQ(outer.parse("<a x='1'><b/></a>"), S_OK);
  EXPECT_EQ(outer.events() + outer.errors(), "<a x=1><b></></>.");
}

// One reader takes all the cases in turn, so it must also recover from each failure. A place
// ending in a colon leaves the column open. The last document is well-formed and is refused for
// its length alone.
TEST(SAXReader, BadInputGivesOneFatalErrorWithItsPlace) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "doc:1:1"},
      {"<a>\n<b></a>", "doc:2:8"},
      {"<a>\n\n<b x='1", "doc:3:"},
      {"<a x='1' x='2'/>", "doc:1:"},
      {"<a/>\n<b/>", "doc:2:1"},
      {std::string("<a/>\n\0<b/>", 10), "doc:2:1"},
      {"<u:a/>", "doc:1:"},
      {"<a>\n\xFF</a>", "doc:2:1"},
      {"<?xml version='1.0' encoding='nonsense'?><a/>", "doc:1:"},
      {"<?xml version='1.0' encoding='EUC-JP'?><a>" + std::string(500, '\n') + "\xFF\xFF</a>", "doc:501:"},
      {repeated("<a>", 100'000), "doc:1:"},
      {"<a>" + std::string(11'000'000, 'x') + "</a>", "doc:1:"},
  };
  const Parser parser;
  for (const auto& [document, place] : cases) {
    SCOPED_TRACE(document.substr(0, 50));
    // Problems may be told to the handler only, so nothing must appear on the standard error
    // stream.
    testing::internal::CaptureStderr();
    EXPECT_EQ(parser.parse(document), E_FAIL);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(parser.errors(), StartsWith(std::string("fatal ") + place));
    // Searching from the back and landing at 0 proves that there is no second fatal error.
    EXPECT_EQ(parser.errors().rfind("fatal"), 0u);
    EXPECT_FALSE(parser.events().ends_with('.'));
  }
}

TEST(SAXReader, BoundsTheAttributesOfOneElement) {
  // For the prefix n and a count of 2 this gives the attributes n0='u' and n1='u'; the numbers
  // keep the names distinct, so that no duplicate causes the failure.
  const auto tagWith = [](const std::string& prefix, int count) {
    std::string tag = "<a";
    for (int i = 0; i < count; ++i) tag += " " + prefix + std::to_string(i) + "='u'";
    return tag + "/>";
  };
  const Parser parser;
  EXPECT_EQ(parser.parse(tagWith("n", 10'000)), S_OK);
  // The limit lies exactly between 10,000 and 10,001. It also counts namespace declarations, and
  // holds for a tag that comes out of an entity.
  for (const std::string& document : {tagWith("n", 10'001), tagWith("n", 500'000), tagWith("xmlns:n", 500'000),
                                      "<!DOCTYPE r [<!ENTITY e \"" + tagWith("n", 500'000) + "\">]><r>&e;</r>"}) {
    SCOPED_TRACE(document.substr(0, 50));
    EXPECT_EQ(parser.parse(document), E_FAIL);
    EXPECT_THAT(parser.errors(), testing::HasSubstr("too many attributes"));
  }
}

TEST(SAXReader, ExpandsInternalEntitiesWithinBounds) {
  const Parser parser;
  EXPECT_EQ(parser.parse("<!DOCTYPE a [<!ENTITY e 'x&amp;'><!ENTITY m '<b/>&e;'>]><a v='&e;'>&m;&m;</a>"), S_OK);
  EXPECT_EQ(parser.events(), "<a v=x&><b></>[x&]<b></>[x&]</>.");

  // Each level refers ten times to the one below, so e12 stands for 10^12 uses of e0. As e0 is
  // empty, no text ever grows, and a limit on the size of the output alone would not end this.
  std::string nested = "<!ENTITY e0 ''>";
  for (int i = 1; i <= 12; ++i) {
    nested += "<!ENTITY e" + std::to_string(i) + " '" + repeated("&e" + std::to_string(i - 1) + ";", 10) + "'>";
  }
  // Used 5000 times, this comes to 250 million characters from a document of little more than
  // 100,000.
  const std::string wide = "<!ENTITY w '" + std::string(50'000, 'x') + "'>";
  for (const std::string& bomb :
       {nested + "]><a>&e12;</a>", nested + "]><a v='&e12;'/>",
        wide + "]><a>" + repeated("<b v='&w;'/>", 5000) + "</a>", std::string("<!ENTITY r '&r;'>]><a>&r;</a>")}) {
    EXPECT_EQ(parser.parse("<!DOCTYPE a [" + bomb), E_FAIL);
    // Each element with the wide value records about 50,000 characters, so the parse must stop
    // before the 40th.
    EXPECT_LT(parser.events().size(), 2'000'000u);
  }
}

TEST(SAXReader, ReadsNothingButItsInput) {
  const ScratchDirectory scratch;
  const std::string text = scratch.write("text", "secret");
  const std::string dtd = scratch.write("dtd", "<!ENTITY e 'secret'>");
  const Parser parser;
  // Validation would give the reader a reason to load an external DTD, which makes the refusals
  // below tell more.
  parser.reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, true);
  for (const std::string& doctype :
       {"[<!ENTITY e SYSTEM '" + text + "'>]", "SYSTEM '" + dtd + "'", "[<!ENTITY % p SYSTEM '" + dtd + "'>%p;]"}) {
    EXPECT_EQ(parser.parse("<!DOCTYPE a " + doctype + "><a>&e;</a>"), E_FAIL) << doctype;
    EXPECT_THAT(parser.events(), Not(HasSubstr("secret")));
  }
  // Naming an external DTD is no error in itself; the documents above fail because they use the
  // entity.
  EXPECT_EQ(parser.parse("<!DOCTYPE a SYSTEM 'absent.dtd'><a/>"), S_OK);

  // The included schema exists and is valid, so the failure comes from the include and not from a
  // missing file.
  const std::string other = scratch.write("other.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
  const std::string include = "<include schemaLocation='" + other + "'/>";
  EXPECT_EQ(parser.preload(include), E_FAIL);
}

TEST(SAXReader, ValidatesAgainstTheSchemaOfTheRootsNamespace) {
  const Parser parser;
  // A failed preload must leave the namespace free, as the next one loads a schema for the same
  // namespace.
  EXPECT_EQ(parser.preload("<element name='a' type='nonsense'/>"), E_FAIL);
  ASSERT_EQ(parser.preload("<element name='a'><complexType><sequence><element name='n' type='int' maxOccurs='9'/>"
                           "</sequence></complexType></element>"),
            S_OK);
  const std::string invalid = "<a xmlns='Shop'>\n<n>x</n>\n<n y='1'>2</n></a>";
  // Until validation is switched on, a loaded schema has no effect.
  EXPECT_EQ(parser.parse(invalid), S_OK);
  EXPECT_EQ(parser.errors(), "");

  parser.reader->SetFeature(QAVSAXXMLReaderOptions::ValidationFeature, true);
  for (const char* valid : {"<a xmlns='Shop'> <n>1</n> </a>", "<other xmlns='Unknown'/>"}) {
    EXPECT_EQ(parser.parse(valid), S_OK);
    EXPECT_EQ(parser.errors(), "");
  }
  EXPECT_EQ(parser.parse(invalid), S_OK);
  // The bad number is found once its end tag is read, at column 9 just behind it; the undeclared
  // attribute is found at the closing mark of its start tag, also column 9. Neither is fatal, so
  // the parse succeeds.
  EXPECT_THAT(parser.errors(), testing::AllOf(StartsWith("error doc:2:9"), HasSubstr("error doc:3:9")));

  parser.seen->atError = E_FAIL;
  EXPECT_EQ(parser.parse(invalid), E_FAIL);
  EXPECT_THAT(parser.errors(), Not(HasSubstr("doc:3")));
}

TEST(SAXReader, AFileSourceCanBeReadTwice) {
  const ScratchDirectory scratch;
  const Parser parser;
  QAVISAXInputSource_var source;
  ASSERT_EQ(parser.factory->CreateInputSourceFromFile(scratch.write("a.xml", "<a/>").c_str(), "a", source), S_OK);
  EXPECT_EQ(parser.reader->Parse(source), S_OK);
  EXPECT_EQ(parser.reader->Parse(source), S_OK);
  // The reader was called directly, so the events of both parses stand one after the other.
  EXPECT_EQ(parser.events(), "<a></>.<a></>.");
  EXPECT_EQ(parser.seen->locator->GetSystemId(), scratch.path("a.xml"));

  // This path is the directory itself. The failure must also empty the handle, which still held
  // the former source.
  EXPECT_EQ(parser.factory->CreateInputSourceFromFile(scratch.path("").c_str(), "a", source), E_FAIL);
  EXPECT_FALSE(source);
  EXPECT_EQ(parser.reader->ParseFile(scratch.path("absent.xml").c_str()), E_FAIL);
  EXPECT_THAT(parser.errors(), HasSubstr("absent.xml"));
}

}  // namespace
