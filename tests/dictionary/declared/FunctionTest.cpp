/*
 * Loads declared functions and signatures from package text and checks them through the manager,
 * the dictionary and the text written for the cache. The good cases follow a function from its
 * declaration, through its solved signature reference, to its removal with the package. The bad
 * ones compare the error line with the expected fragment, since E_FAIL alone does not tell which
 * rule was broken. References to other files rely on the Shapes and Geo files that GeometrySite
 * provides.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikFunction.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikImplementation.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikParameter.h"
#include "QAVPLMDictionary/NYXDicBehave/declared/NyxDikSignature.h"
#include "platform/component/QAVRef.h"
#include "tests/dictionary/declared/DeclaredBehaviourFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// In the form that a cache has.
constexpr char kFunctions[] = R"(<Function Name="Sum">
<Implementation Name="Main" FileLocation="lib\R&amp;D.KProc" Language="TLQ"/>
<Signature href="SumSig"/>
</Function>
<Signature id="SumSig">
<Parameter Name="Few" Direction="in" DataType="Double" MultiValuated="Yes" Lower="0" Upper="5" Order="2"/>
<Parameter Name="Many" Direction="inout" DataType="PLMId" MultiValuated="Yes" Lower="2" Upper="-1" Order="1"/>
<Parameter Name="Any" MultiValuated="Yes"/>
</Signature>
<Signature id="NoParameters">
</Signature>
)";

TEST(DeclaredFunction, TheManagerFindsItAndItsCacheTextIsWhatWasRead) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("Other", ""), S_OK);
    ASSERT_EQ(loadText("P", kFunctions), S_OK);
    // The whole declaration must come back character for character, so the writer has to keep the
    // order of elements and attributes and escape the ampersand again.
    EXPECT_THAT(cacheTextOf(packageNamed("P").get()), HasSubstr(kFunctions));

    WEMIDicFunction_var sum;
    EXPECT_EQ(theManager()->GetFunction("Product", sum), E_FAIL);
    ASSERT_EQ(theManager()->GetFunction("Sum", sum), S_OK);
    EXPECT_TRUE(receive<WEMIDicFunction>([](auto out) { return theManager()->GetFunction("Sum", *out); }));
    // The href has no file part, so it names a signature of the same package; that signature is
    // declared after the function, so the reference cannot be solved while the function is being
    // read.
    EXPECT_EQ(implementationOf<NyxDikFunction>(sum)->getSignature()->Name(), "SumSig");

    WEMIDicImplementation_var implementation;
    ASSERT_EQ(sum->GetImplementation(implementation), S_OK);
    QAVString location, language;
    implementation->getFileLocation(location);
    implementation->getLanguage(language);
    // The value is held unescaped: `&amp;` in the declaration is a plain ampersand here, and the
    // backslash is untouched.
    EXPECT_EQ(location, "lib\\R&D.KProc");
    EXPECT_EQ(language, "TLQ");
    EXPECT_EQ(WEMIDicElement_var(implementation)->GetPackageName(&location), S_OK);
    EXPECT_EQ(location, "P");

    QAVListPtrIUnknown listed;
    EXPECT_EQ(theDictionary().GetFunctions(&listed), S_OK);
    // The list already holds the function, and getImplementations() appends to it, which gives
    // "Sum" and then "Main".
    EXPECT_EQ(sum->getImplementations(listed), S_OK);
    EXPECT_THAT(takeNames(listed), ElementsAre("Sum", "Main"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DeclaredFunction, ItsChildrenGoWithThePackage) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", kFunctions), S_OK);
    const NyxDikFunction* sum = theDictionary().getFunction("Sum");
    // The retained references keep both objects alive beyond the removal, so that isNull() can
    // still be asked of them.
    const auto implementation = QAVRef<NyxDicObj>::retain(sum->getImplementation());
    const auto parameter = QAVRef<NyxDicObj>::retain(*sum->getSignature()->getParameters().begin());
    ASSERT_EQ(removePackage("P"), S_OK);
    EXPECT_TRUE(implementation->isNull());
    EXPECT_TRUE(parameter->isNull());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(DeclaredFunction, ASignatureOfAProcedureFileIsCheckedButNotKept) {
  GeometrySite site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", R"(<Function Name="F"><Signature href="Geo.proc#AreaSig"/></Function>)"), S_OK);
    const NyxDikFunction* function = theDictionary().getFunction("F");
    // The reference was solved, or the load would have failed, but the function gives no signature
    // object for it; only the href remains, and it is written back below.
    EXPECT_FALSE(function->getSignature());

    QAVUnicodeString text;
    // A function without an implementation loads, but building its cache text reports failure. The
    // buffer is filled all the same, so a caller has to look at the result and not at the text.
    EXPECT_EQ(function->buildCacheBuffer(text), E_FAIL);
    EXPECT_EQ(text, "<Function Name=\"F\">\n<Signature href=\"Geo.proc#AreaSig\"/>\n</Function>\n");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("_implementation data member is NULL for '"));
}

TEST(DeclaredFunction, AParameterKeepsItsValueWhenANewOneIsRefused) {
  Site site;
  const Outcome outcome = site.run([] {
    const auto parameter = QAVMakeRef<NyxDikParameter>();
    QAVUnicodeString value;
    EXPECT_EQ(parameter->getAttribute("Direction", value), E_FAIL);

    // Each row has a tag, a value it takes and one it refuses. Lower starts at 0 and Order at 1,
    // while Upper also takes -1 but not -2. Case counts for Direction: "In" is refused, although
    // the declarations above use "in".
    const char* cases[][3] = {{"Lower", "0", "-1"}, {"Upper", "-1", "-2"},      {"Upper", "7", "many"},
                              {"Order", "1", "0"},  {"Direction", "out", "In"}, {"DataType", "Date", "Float"}};
    for (const auto& [tag, accepted, refused] : cases) {
      EXPECT_EQ(parameter->setAttribute(tag, accepted), S_OK) << tag;
      EXPECT_EQ(parameter->setAttribute(tag, refused), E_FAIL) << tag;
      // Reads the attribute after the refusal: with Upper at "7", the attempt to set "many" must
      // still leave "7".
      parameter->getAttribute(tag, value);
      EXPECT_EQ(value, accepted);
    }
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Unexpected value: Order=\"0\""));
}

TEST(DeclaredBehaviour, NamesAndUuidsAreCheckedAtBuildTime) {
  const BadDeclaration cases[] = {
      {R"(<Function Name="a b"/>)", " Invalid Name format for 'Function' a b"},
      {R"(<Signature id="a b"/>)", "Invalid Name format for Signature 'a b'; "},
      {R"(<Operation Name="a b"/>)", " Invalid Name format for Operation a b; "},
      {R"(<ApplicationService Name="A" Uuid="x"/>)", "Invalid Uuid format for ApplicationService 'A' [x]"},
      {R"(<Interface Name="I"><Service Name="a b"/></Interface>)", " Invalid Name format for Service 'a b' []"},
  };
  Site site;
  // Name and Uuid formats are examined for packages marked for checking, so P is marked once and
  // its content replaced for each case.
  site.checkPackages("P");
  for (const auto& bad : cases) {
    site.checkedPackage("P", bad.content);
    EXPECT_THAT(site.run([] { EXPECT_EQ(loadChecked("P"), E_FAIL); }).errors, HasSubstr(bad.errorLine));
  }
}

TEST(DeclaredFunction, BadDeclarationsFailTheLoad) {
  // The type of a referenced file is compared with regard to case, so 'PROC' fails where 'proc'
  // loads. ComputeArea does exist in Geo, but as a procedure, which shows that the kind of the
  // element found is checked as well as its presence.
  const BadDeclaration cases[] = {
      {R"(<Function Name="F"><Signature href="Geo.PROC#AreaSig"/></Function>)",
       "File type 'PROC' is invalid in _signatureHref='Geo.PROC#AreaSig'"},
      {R"(<Function Name="F"><Signature href="Geo.proc#ComputeArea"/></Function>)",
       "' when a 'Signature' element is expected"},
      {R"(<Function Name="F"><Implementation Name="A"/><Implementation Name="B"/></Function>)",
       "_implementation data member is already valuated for '"},
      {R"(<Function Name="F"><Parameter Name="X"/></Function>)", "are corrupted !; "},
      {R"(<Signature href="S"/>)", "are corrupted !"},
      {R"(<Signature id="S"><Parameter Name="X"/><Parameter Name="X"/></Signature>)",
       "Could not create 'Parameter X' element for '"},
  };
  GeometrySite site;
  // Each case has a run of its own, so a package that failed leaves nothing behind for the next
  // one.
  for (const auto& bad : cases) EXPECT_THAT(site.errorsOfLoading(bad.content), HasSubstr(bad.errorLine));
}

}  // namespace
