// What the handler does with the content of a file: skipped elements, text, comments, properties and identities.

#include <gmock/gmock.h>

#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicXMLParser/NyxDicXMLSAX2Handler.h"
#include "platform/xml/QAVIXMLSAX2Factory.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Checks what the handler makes of elements, text and attributes, by loading small packages and
// asking the model for the outcome. The helpers turn comments into plain text and can drive a
// handler directly with a string, which the last test uses to give one handler two documents.
// Several tests repeat the same load with a variable set, to show what the variable changes and
// what it must leave alone.
template <class Handle>
std::string freeTextOf(const Handle& comment) {
  // Tells a comment that does not exist from one that exists with empty text. The tests below
  // expect both.
  QAVUnicodeString text = "(none)";
  if (comment) comment->GetFreeText(&text);
  return text.str();
}

// The result of GetComment is not looked at: a handle that stays null comes out as '(none)'.
template <class Owner>
std::string commentOn(const Owner& owner) {
  QAVRef<WEMIDicComment> comment;
  owner->GetComment(comment.out());
  return freeTextOf(comment);
}

// Parses a string without going through a package load. The reader is new on each call, while the
// handler belongs to the caller and keeps its state from one call to the next. It is set as error
// handler too, so that it hears of faults in the XML.
HRESULT parseWith(NyxDicXMLSAX2Handler& handler, const std::string& text) {
  QAVIXMLSAX2Factory_var factory;
  QAVISAXXMLReader_var reader;
  QAVISAXInputSource_var source;
  CreateQAVIXMLSAX2Factory(CLSID_XMLParser_SAX, factory);
  factory->CreateXMLReader(reader);
  factory->CreateInputSourceFromString(text.c_str(), "", source);
  reader->SetContentHandler(&handler);
  reader->SetErrorHandler(&handler);
  return reader->Parse(source);
}

}  // namespace

TEST(Handler, SkipsSomeElementsWithAllTheyHold) {
  Site site;
  site.set("NYXDIC_ForgetBehaveDictionary");
  // Nonsense is an unknown element and would fail the load if it were read. One Category stands
  // inside another, so the skip must last until the outer one closes and not end at the first
  // closing tag of that name.
  site.package("A", R"(
    <Category><Class Name="Hidden"/><Nonsense><Category/></Nonsense></Category>
    <FlatTable Name="T"><Nonsense/></FlatTable>
    <Function><Nonsense/></Function>
    <Class Name="C">
      <InputParameters><Nonsense/></InputParameters>
      <Comment>unread</Comment>
      <OBRComment><Role>unread</Role></OBRComment>
      <Simple Name="S" Type="String"/>
    </Class>)");
  site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    EXPECT_FALSE(classNamed("Hidden"));
    // S comes after the skipped elements of C. Finding it there shows that reading went on at the
    // right level.
    EXPECT_TRUE(simpleNamed("C", "S"));
    // This load does not ask for comments, so the class has no comment object at all, not even an
    // empty one.
    EXPECT_EQ(commentOn(classNamed("C")), "(none)");
  });
}

TEST(Handler, ReadsCommentsAndRolesOnRequest) {
  Site site;
  site.package("A",
               "<Comment>of the package</Comment>"
               "<Class Name='C'>"
               "  <Comment>  a\tb\n </Comment>"
               "  <OBRComment><Role>role</Role><ShortRole>short</ShortRole></OBRComment>"
               "</Class>"
               "<Class Name='WithChild'><Comment>before<Property Name='p' Value='v'/>after</Comment></Class>");
  site.package("Misplaced", "<Class Name='D'><Role/></Class>");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadWithComments("A"), S_OK);
    EXPECT_EQ(commentOn(packageNamed("A")), "of the package");
    // By default the outer blanks, the tab and the newline are dropped: '  a\tb\n ' gives 'ab'.
    // The text of WithChild is lost around its child element, but the comment itself exists, hence
    // '' and not '(none)'.
    EXPECT_EQ(commentOn(classNamed("C")), "ab");
    EXPECT_EQ(commentOn(classNamed("WithChild")), "");

    QAVRef<WEMIDicOBRComment> forProgrammers;
    QAVRef<WEMIDicRole> role;
    QAVRef<WEMIDicShortRole> shortRole;
    // The handle is used right after this, so the run must not go on without it.
    ASSERT_EQ(classNamed("C")->GetOBRComment(forProgrammers.out()), S_OK);
    forProgrammers->GetRole(role.out());
    forProgrammers->GetShortRole(shortRole.out());
    EXPECT_EQ(freeTextOf(role), "role");
    EXPECT_EQ(freeTextOf(shortRole), "short");

    // Here Role stands directly in a class, not in an OBRComment, and cannot be created there.
    EXPECT_EQ(loadWithComments("Misplaced"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not create Role for 'Class Misplaced.D'"));

  // With this variable the text is kept as written, blanks included, and the two parts around the
  // child element are joined.
  site.set("NYXDIC_XMLParser_Forget_Characters_Optimize");
  site.run([] {
    ASSERT_EQ(loadWithComments("A"), S_OK);
    EXPECT_EQ(commentOn(classNamed("C")), "  a\tb\n ");
    EXPECT_EQ(commentOn(classNamed("WithChild")), "beforeafter");
  });
}

// A SAX parser may deliver one text in several pieces, above all around an entity or a child
// element. The second clause arrives as ' A ', '&' and ' B ' or smaller parts. Only the joined
// text may be trimmed, which gives 'A & B'; trimming each piece would give 'A&B'. The comment
// 'note' must not get into 'Red'.
TEST(Handler, AClauseGetsItsOwnTextWholeAndNoneOfASkippedChild) {
  Site site;
  site.package("A", R"(<Class Name="C"><Simple Name="S" Type="String"><Range>
                         <Equal>Red<Comment>note</Comment></Equal>
                         <Equal> A <Comment/>&amp; B </Equal>
                       </Range></Simple></Class>)");
  const auto scenario = [] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    QAVListValQAVUnicodeString values;
    simpleNamed("C", "S")->GetAuthorizedValues(values, false);
    EXPECT_THAT(values, ElementsAre("Red", "A & B"));
  };
  site.run(scenario);
  // The variable changes the text of comments, as seen above, but must not change the values of
  // clauses.
  site.set("NYXDIC_XMLParser_Forget_Characters_Optimize");
  site.run(scenario);
}

TEST(Handler, KeepsPropertiesAndPassesOverWhatIsNoLongerRead) {
  Site site;
  // Some package attributes have a meaning, such as xmlns and ModelerType. Note has none and is
  // kept as a property. Domain, Alias and DataRDB_OID are passed over, and so is Other on a
  // Property: none of them may appear in the lists below.
  site.package("A", R"(<Property Name="Owner" Value="me"/>
                       <Class Name="C" Alias="old"><Property Name="Colour" Value="red" Other="x"/></Class>)",
               R"(xmlns="urn:a" xmlns:xsi="urn:b" Domain="d" Alias="old" DataRDB_OID="7" ModelerType="Top" Note="n")");
  site.package("Twice", R"(<Class Name="D"><Property Name="p" Value="1"/><Property Name="p" Value="2"/></Class>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    const NyxDicPackage& package = *theDictionary().findPackage("A");
    EXPECT_EQ(package.getNamespace(), "urn:a");
    EXPECT_EQ(package.getModelerType(), "Top");
    QAVListValQAVUnicodeString names;
    QAVListValQAVUnicodeString values;
    package.getPropertyNamesAndValues(names, values);
    // This call appends to the lists that the package has already filled, so Colour follows Note
    // and Owner.
    theDictionary().getClass("C", false, false)->getPropertyNamesAndValues(names, values, false);
    EXPECT_THAT(names, ElementsAre("Note", "Owner", "Colour"));
    EXPECT_THAT(values, ElementsAre("n", "me", "red"));

    // One owner cannot have two properties of the same name. The message quotes the second value,
    // '2'.
    EXPECT_EQ(loadPackages("Twice"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not create Property p='2'; "));
}

TEST(Handler, DepreciatesUuidsWhenReferencesAreSolvedByName) {
  Site site;
  site.package("A", R"(
      <Class Name="C" Uuid="87654321-0000-0000-0000-0000000000AA"/>
      <Extension Name="E" Uuid="87654321-0000-0000-0000-0000000000BB"/>)");
  // Loads the package on each call. The second run calls it twice, and asking for a package that
  // is already there must succeed as well.
  const auto uuidOf = [](const char* name) {
    EXPECT_EQ(loadPackages("A"), S_OK);
    QAVDbBinary uuid;
    classNamed(name)->GetUuid(&uuid);
    return uuid.ComputeHexaDCE();
  };
  // The expected text has one dash fewer than the file: ComputeHexaDCE writes the last two groups
  // as one.
  site.run([&] { EXPECT_EQ(uuidOf("C"), "87654321-0000-0000-00000000000000AA"); });
  site.set("NYXDIC_SolveRefByName");
  site.run([&] {
    // Only the first four digits change, from 8765 to 1234, and only for the class. The extension
    // keeps its Uuid.
    EXPECT_EQ(uuidOf("C"), "12344321-0000-0000-00000000000000AA");
    EXPECT_EQ(uuidOf("E"), "87654321-0000-0000-00000000000000BB");
  });
}

TEST(Handler, ReadsANewDocumentAfterOneThatFailedHalfway) {
  Site site;
  site.run([] {
    const auto handler = QAVMakeRef<NyxDicXMLSAX2Handler>(theDictionary());
    // The text ends with three elements open, the innermost of them one that is skipped. Open
    // parents or a skip left over in the handler would spoil the next document.
    EXPECT_EQ(parseWith(*handler, "<Package Name='Broken'><Class Name='B'><Category>"), E_FAIL);
    const QAVString broken = "Broken";
    // No package load stands around this parse to undo it, so the test itself takes the half-built
    // package out.
    theDictionary().RemovePackage(&broken);

    // Nobody has said whether comments are wanted, so they are opened and build nothing.
    ASSERT_EQ(parseWith(*handler, packageText("A", "<OBRComment><Role>r</Role></OBRComment><Class Name='C'/>")), S_OK);
    EXPECT_TRUE(classNamed("C"));
    EXPECT_EQ(theDictionary().findPackage("A")->obrComment(), nullptr);
  });
}
