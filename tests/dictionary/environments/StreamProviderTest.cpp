/*
 * Checks loading through the factory from a stream instead of files. A small test server plays the
 * stream: the factory asks it for the metadata, then for the environments, and it parses its texts
 * into the handlers it is given. It also records the requests, so the tests can check their order
 * and number. Environments are registered one after another, and the first broken one ends the
 * load.
 */
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/dictionary/environments/FactorySite.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The ampersand is escaped as XML requires, so the package is known as "R&D" once parsed. The
// environment lists have to escape it in the same way.
constexpr char kServerModel[] = R"(
  <QAVPLMDictionaryStream>
    <Package Name="Parts" ModelerType="Top"><Class Name="Part"><Property Name="DMCDerivable" Value="Yes"/></Class></Package>
    <Package Name="R&amp;D" ModelerType="Custo" UseNames="Parts"><Class Name="Probe" SuperName="Part"/></Package>
  </QAVPLMDictionaryStream>)";

/// A server that sends two texts.
class TextServer : public WEMIDicStream {
 public:
  // The tests pass bare environment elements, possibly several. The added root makes them one
  // well-formed document.
  TextServer(const char* metadata, const std::string& environments)
      : _metadata(metadata), _environments("<environments>" + environments + "</environments>") {}

  // Passes this object as the source, so the factory calls back into the two methods below before
  // this call returns.
  HRESULT load() {
    WEMIDicMgr_var manager;
    return NYXDictionaryFactory().GetDictionary(manager, *this);
  }

  HRESULT LoadMetadataStream(QAVISAXContentHandler_var& content, QAVISAXErrorHandler_var& errors) override {
    requests.push_back("metadata");
    // Asks the factory again while it is still waiting for this metadata. The inner call has to
    // succeed without requesting the stream anew, or it would recurse without end.
    if (asksTheFactoryItself) {
      EXPECT_EQ(load(), S_OK);
    }
    return send(_metadata, content, errors);
  }
  HRESULT LoadEnvironmentStream(QAVISAXContentHandler_var& content, QAVISAXErrorHandler_var& errors) override {
    requests.push_back("environments");
    return send(_environments, content, errors);
  }

  Texts requests;
  bool asksTheFactoryItself = false;

 private:
  // Both handlers have to be set before Parse, which drives them while it reads. Its result is
  // passed on, so a malformed text is reported to the factory as a failed request.
  static HRESULT send(const std::string& text, QAVISAXContentHandler_var& content, QAVISAXErrorHandler_var& errors) {
    QAVIXMLSAX2Factory_var factory;
    QAVISAXXMLReader_var reader;
    QAVISAXInputSource_var source;
    CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
    factory->CreateXMLReader(reader);
    factory->CreateInputSourceFromString(text.c_str(), "server", source);
    reader->SetContentHandler(content);
    reader->SetErrorHandler(errors);
    return reader->Parse(source);
  }

  std::string _metadata;
  std::string _environments;
};

}  // namespace

TEST(StreamProvider, RegistersEachEnvironmentExactlyAsReceivedWithItsOwnListsOnly) {
  const Outcome outcome = Site().run([] {
    // The first name holds the characters XML escapes and has to come back unescaped. The second
    // element names a package that does not exist; it is not registered, and the load still
    // succeeds.
    TextServer server(kServerModel, R"(
      <environment name="&lt;Lab> &quot;A&quot; &amp; 'B'">
        <authoringPLMPackage list="R&amp;D"/><usablePLMPackage list="Parts R&amp;D"/>
      </environment>
      <environment name=""><usablePLMPackage list="Absent"/></environment>
      <environment name="Guest"><usablePLMPackage list="Parts"/></environment>)");
    ASSERT_EQ(server.load(), S_OK);
    EXPECT_THAT(server.requests, ElementsAre("metadata", "environments"));

    constexpr char lab[] = R"(<Lab> "A" & 'B')";
    ASSERT_THAT(environmentNames(), ElementsAre(lab, "Guest"));
    EXPECT_THAT(authoringIn(lab), ElementsAre("R&D"));
    // Guest was sent without an authoring list. It must not inherit the one of the environment
    // before it, so the call fails.
    EXPECT_THAT(authoringIn("Guest"), ElementsAre("E_FAIL"));
    EXPECT_THAT(usableIn("Guest"), ElementsAre("Parts"));
    EXPECT_THAT(
        listedBy([&](auto& names) { return environmentNamed(lab)->GetUsableClassNames("Parts", "Part", names); }),
        ElementsAre("Probe", "Part"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(StreamProvider, AsksForNoEnvironmentAfterBrokenMetadata) {
  const Outcome outcome = Site().run([] {
    // The root element is not closed, so parsing fails at the end of the text.
    TextServer server("<QAVPLMDictionaryStream>", "");
    EXPECT_EQ(server.load(), E_FAIL);
    EXPECT_THAT(server.requests, ElementsAre("metadata"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("WEMIDicStream::LoadMetadataStream failed !"));
}

TEST(StreamProvider, ABrokenEnvironmentFailsTheLoadAndKeepsThoseBeforeIt) {
  // The third case puts a correct environment C behind the broken B. C is not registered either,
  // which shows that the load stops at the first failure.
  for (const std::string broken : {
           R"(<environment name="B"><usablePLMPackage list=""/></environment>)",
           R"(<environment name="B"><usablePLMPackage list="Absent"/></environment>)",
           R"(<environment name="B"><usablePLMPackage list="Absent"/></environment>
              <environment name="C"><usablePLMPackage list="Parts"/></environment>)",
       }) {
    SCOPED_TRACE(broken);
    const Outcome outcome = Site().run([&] {
      TextServer server(kServerModel,
                        R"(<environment name="A"><usablePLMPackage list="Parts"/></environment>)" + broken);
      EXPECT_EQ(server.load(), E_FAIL);
      EXPECT_THAT(environmentNames(), ElementsAre("A"));
    });
    EXPECT_THAT(outcome.errors, HasSubstr("NyxDicZ9Provider::loadEnvironmentStream failed !"));
  }
}

TEST(StreamProvider, AStreamThatAsksTheFactoryItselfIsNotAskedAgain) {
  Site().run([] {
    TextServer server(kServerModel, "");
    // Has to be set before load, because the flag is read while the metadata request is being
    // answered.
    server.asksTheFactoryItself = true;
    EXPECT_EQ(server.load(), S_OK);
    // Two loads ran, one inside the other, and the stream was still asked just once for each text.
    EXPECT_THAT(server.requests, ElementsAre("metadata", "environments"));
  });
}
