// Interfaces, owners, properties and the written frame: what every kind of element inherits.

#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicLabelFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicFile.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "platform/system/QAVMsgCatalog.h"
#include "tests/dictionary/registry/Model.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Gives one attribute to each kind of owner, plus a global one that no type owns, so that a test
// can compare what the owner changes.
constexpr char kOneOfEachOwner[] = R"(
  <GlobalSimple Name="Shared" Type="String"/>
  <Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>
  <Extension Name="Stocked" ScopeNames="Part"><Simple Name="Shelf" Type="String"/></Extension>
  <RelationClass Name="Uses"><Simple Name="Count" Type="Integer"/></RelationClass>)";

// Looks in package P, which the caller must have loaded. The result of GetSimple is dropped, so a
// wrong name shows up in what the caller does with the handle.
WEMIDicSimple_var memberOf(const char* type, const char* name) {
  WEMIDicSimple_var member;
  WEMIDicWithAttributes_var(elementNamed("P", type))->GetSimple(name, member);
  return member;
}

/// An element whose nested declarations are whatever a test gives it.
struct ElementWithGivenChildren : NyxDicElement {
  // The kind passed to the base is why these elements are written with an Enum tag.
  explicit ElementWithGivenChildren(const char* name) : NyxDicElement(WEMDicENUM) { Init(NyxDicIdentity(name)); }

  // Hands the list on unchanged, null entries included, so that the code that writes an element
  // meets exactly what the test put there.
  HRESULT getNestedDeclarations(QAVListPtrNyxDicEmofObject& declarations) const override {
    declarations.Append(children);
    return S_OK;
  }

  // Filled from raw pointers: a test keeps its own references to the children for as long as the
  // list is in use.
  QAVListPtrNyxDicEmofObject children;
};

TEST(Binding, NeverHandsOutAnotherInterfaceThanTheOneWanted) {
  Site site;
  site.package("P", kOneOfEachOwner);
  site.set("DICO_ISOLATE_EXTENSION");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const auto originOf = [](const WEMIDicSimple_var& member) {
      return nameOf(receive<WEMIDicClass>([&](auto out) { return member->GetOrigin(out); }));
    };
    EXPECT_EQ(originOf(memberOf("Part", "Mass")), "Part");
    EXPECT_EQ(originOf(memberOf("Stocked", "Shelf")), "Stocked") << "although it refuses a query for a class";
    // A relation class is no WEMIDicClass, so the origin comes back empty instead of as a pointer
    // of the wrong type, and the refusal is logged as the last check of this test expects.
    EXPECT_EQ(originOf(memberOf("Uses", "Count")), "");

    WEMIDicSimple_var shared;
    ASSERT_EQ(theManager()->GetGlobalSimple("Shared", shared, false), S_OK);
    // A global attribute has no owning type, so an empty origin is the right answer here and not a
    // refused one.
    EXPECT_EQ(originOf(shared), "");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not bind element RelationClass P.Uses into WEMIDicClass"));
}

TEST(Binding, ByKindFollowsTheTableOfKinds) {
  Site site;
  site.package("P", kOneOfEachOwner);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const NyxDicObj* mass = implementationOf<NyxDicObj>(memberOf("Part", "Mass"));
    void* bound = nullptr;
    // Three kinds that an attribute cannot be bound as, then 63, which the log reports as a
    // corrupted type. Each must fail and leave the pointer null, since a caller may look at the
    // pointer alone.
    for (const int refused : {int{WEMDicRELATIONSHIP}, int{WEMDicMETHOD}, int{WEMDicCLASS}, 63}) {
      EXPECT_TRUE(FAILED(mass->bind_Interface(static_cast<WEMDicTYPE>(refused), &bound))) << refused;
      EXPECT_EQ(bound, nullptr);
    }
    // WEMDicUNDEF asks for no particular kind and binds the element as what it is. That makes the
    // cast from void* to WEMIDicSimple below valid for this attribute.
    ASSERT_EQ(mass->bind_Interface(WEMDicUNDEF, &bound), S_OK);
    EXPECT_EQ(WEMIDicSimple_var::adopt(static_cast<WEMIDicSimple*>(bound))->GetPrimitiveType(), WEMDicPRIMITIVE_DOUBLE);

    // The relation goes one way: an extension passes as a class, but a class does not pass as an
    // extension.
    EXPECT_TRUE(mq::nyx_safe_cast(WEMDicCLASS, elementNamed("P", "Stocked")));
    EXPECT_FALSE(mq::nyx_safe_cast(WEMDicEXTENSION, classNamed("Part")));
    EXPECT_FALSE(mq::nyx_cast<NyxDicElement*>(packageNamed("P")));

    QAVListPtrNyxDicObj children;
    implementationOf<NyxDicPackage>(packageNamed("P"))->getElements(WEMDicUNDEF, children);
    // With isExact false a kind also admits the kinds that count as it, so WEMDicCLASS keeps Part
    // and Stocked; with true it keeps Part alone. WEMDicUNDEF filters nothing out, even when
    // exact.
    const auto kept = [&](WEMDicTYPE kind, unsigned char isExact) {
      Texts names;
      for (const NyxDicObj* element : mq::filter_iterator(QAVOmxIter<NyxDicObj>(children.items()), kind, isExact))
        names.emplace_back(element->getName().view());
      return names;
    };
    EXPECT_EQ(kept(WEMDicCLASS, false), (Texts{"Part", "Stocked"}));
    EXPECT_EQ(kept(WEMDicCLASS, true), Texts{"Part"});
    EXPECT_EQ(kept(WEMDicEXTENSION, false), Texts{"Stocked"});
    EXPECT_EQ(kept(WEMDicUNDEF, true).size(), children.size());
  });
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("What am I supposed to do with an element of type=5"),
                                    HasSubstr("Cannot handle this type=7"), HasSubstr("is corrupted , type=63"),
                                    HasSubstr("rc=E_FAIL, this='Simple P.Part.Mass'")));
}

// Climbs from the attribute Count to Uses and on to package P, then turns the address of Uses back
// into the same element.
TEST(Element, ItsOwnersLeadToThePackageAndItsAddressBackToItself) {
  Site site;
  site.package("P", kOneOfEachOwner);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    WEMIDicElement_var owner, package;
    ASSERT_EQ(memberOf("Uses", "Count")->GetOwnedBy(owner), S_OK);
    EXPECT_EQ(nameOf(owner), "Uses");
    ASSERT_EQ(owner->GetOwnedBy(package), S_OK);
    EXPECT_EQ(package->Type(), WEMDicPACKAGE);
    EXPECT_EQ(WEMIDicPackage_var(package), packageNamed("P"));
    // GetOwnedBy has just delivered the package in an element handle, yet converting a package
    // handle into an element handle gives an empty one. Code that climbs the owners must therefore
    // ask for the type and not rely on this conversion.
    EXPECT_FALSE(WEMIDicElement_var(packageNamed("P")));

    // The second variable is left empty, and SetUuid must refuse it before the real value is set.
    const QAVDbBinary uuid = model::uuidOf('u'), tooShort;
    EXPECT_EQ(owner->SetUuid(&tooShort), E_INVALIDARG);
    ASSERT_EQ(owner->SetUuid(&uuid), S_OK);
    QAVDbBinary url;
    ASSERT_EQ(owner->GetURL(url), S_OK);
    // The address has 80 bytes: the package name padded with blanks to 40 (here "P" and 39
    // blanks), the 16 bytes of the uuid, then 24 bytes of 0xFF. The lookup below depends on this
    // layout.
    EXPECT_EQ(std::string(url.data(), url.data() + url.size()),
              "P" + std::string(39, ' ') + std::string(16, 'u') + std::string(24, '\xFF'));
    EXPECT_EQ(receive<WEMIDicElement>([&](auto out) { return theManager()->GetElementByURL(url, out); }), owner);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Element, KeepsUnknownAttributesAsPropertiesAndTheFirstValueOfEach) {
  const Outcome outcome = Site().run([] {
    NyxDicClass& part = model::addClass(model::addPackage("P"), "a b:c-d");
    NyxDicElement& comment =
        *implementationOf<NyxDicElement>(receive<WEMIDicComment>([&](auto out) { return part.CreateComment(out); }));
    // In the tag the blank and the colon of "a b:c-d" become underscores while the hyphen stays;
    // the name itself is not changed, as the comment's generated name shows further down.
    EXPECT_EQ(part.GetXNLSTag(), "Class P.a_b_c-d");

    QAVListValQAVUnicodeString names, values;
    // Without any property the call fails instead of succeeding with empty lists.
    EXPECT_EQ(comment.getPropertyNamesAndValues(names, values, false), E_FAIL);
    EXPECT_EQ(comment.setAttribute("Author", "first"), S_OK);
    // The two ways to add a property differ on a duplicate: setAttribute fails and is logged,
    // createProperty answers S_FALSE. Both leave the value "first" in place.
    EXPECT_EQ(comment.setAttribute("Author", "second"), E_FAIL);
    EXPECT_EQ(comment.createProperty("Author", "third", nullptr), S_FALSE);
    // S_FALSE does not mean that nothing was made: Blank is in the lists read below, with an empty
    // value.
    EXPECT_EQ(comment.createProperty("Blank", "", nullptr), S_FALSE);
    EXPECT_EQ(comment.createProperty("", "nameless", nullptr), E_FAIL);
    EXPECT_EQ(comment.getPropertyNamesAndValues(names, values, false), S_OK);
    EXPECT_EQ(textsOf(names), (Texts{"Author", "Blank"}));
    EXPECT_EQ(textsOf(values), (Texts{"first", ""}));

    QAVUnicodeString value;
    // The result tells an empty value (S_FALSE) from an absent property (E_FAIL); the text alone
    // would not.
    EXPECT_EQ(comment.getPropertyValue("Blank", value, false), S_FALSE);
    EXPECT_EQ(comment.getPropertyValue("Absent", value, false), E_FAIL);
    // A comment gets no name from its caller. It is named after its owner, followed by an
    // underscore and 32 hexadecimal digits.
    EXPECT_THAT(comment.getPropertyValue("Name").str(), testing::MatchesRegex("a b:c-d_[0-9A-Fa-f]{32}"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Failed to process tag/Property Author='second'"));
}

TEST(Element, WithdrawnOperationsChangeNothingAndVisibilityIsReportedWhereChecked) {
  Site site;
  // Of the two packages just this one is registered for checking, so the same calls on Part and on
  // Tool must be reported in different places.
  site.checkPackages("Checked");
  site.checkedPackage("Checked", R"(<Class Name="Part"/>)");
  site.checkedPackage("Other", R"(<Class Name="Tool"/>)");
  site.set("NYXDIC_EnableTraces");
  site.set("NYXDIC_TRACE_LEVEL", "1");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadChecked("Checked"), S_OK);
    ASSERT_EQ(loadChecked("Other"), S_OK);
    for (const char* name : {"Part", "Tool"}) {
      SCOPED_TRACE(name);
      const WEMIDicClass_var type = classNamed(name);
      QAVUnicodeString alias = "kept";
      EXPECT_EQ(type->GetAlias(&alias), S_FALSE);
      EXPECT_EQ(type->SetAlias(&alias), S_FALSE);
      EXPECT_EQ(alias, "kept");
      EXPECT_EQ(type->SetVisibility(WEMDicVISIBILITY_PRIVATE), S_OK);
      // Starts as private so that reading public proves two things: GetVisibility wrote its
      // argument, and the accepted SetVisibility changed nothing.
      auto visibility = WEMDicVISIBILITY_PRIVATE;
      EXPECT_EQ(type->GetVisibility(&visibility), S_OK);
      EXPECT_EQ(visibility, WEMDicVISIBILITY_PUBLIC);
    }
    std::vector<std::string> deprecated = loggedCheckErrors();
    // Drops the other check errors, so that the test does not depend on what else the checks say
    // about these packages. One entry has to remain, for Part; the call on Tool shows up in the
    // error output instead.
    std::erase_if(deprecated, [](const std::string& error) { return !error.starts_with("DeprecatedTag|"); });
    EXPECT_EQ(deprecated, std::vector<std::string>{"DeprecatedTag|Class Checked.Part|Visibility"});
  });
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("--- DEPRECATED METHOD ---  was called on Class Checked.Part"),
                                    HasSubstr(" was called on 'Class Other.Tool', Visibility=Private")));
}

TEST(ElementWriting, AFailedChildFailsTheExportAndLeavesItWellFormed) {
  const Outcome outcome = Site().run([] {
    const auto parent = QAVMakeRef<ElementWithGivenChildren>("Parent");
    const auto good = QAVMakeRef<ElementWithGivenChildren>("Good");
    const auto unwritable = QAVMakeRef<NyxDicNamed>(WEMDicENUM);
    // The bad child stands between two good ones. Writing stops at it, so Good appears once and
    // not twice, but the parent's closing tag is still written. The result is that of the failing
    // child, or E_FAIL for a null entry.
    const std::pair<NyxDicObj*, HRESULT> cases[] = {{unwritable.get(), E_NOTIMPL}, {nullptr, E_FAIL}};
    for (const auto& [bad, expected] : cases) {
      parent->children = {good.get(), bad, good.get()};
      QAVUnicodeString text;
      NyxDicTagWriter writer(text, 0, NyxDicTagWriter::Layout::Indented);
      EXPECT_EQ(parent->writeXML(writer), expected);
      EXPECT_EQ(text, "\n<Enum Name=\"Parent\">\n  <Enum Name=\"Good\"/>\n</Enum>");
    }
  });
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("BuildXMLFile failed for nested element [2] of element Enum Parent#"),
                                    HasSubstr("nestedDeclarations[2] is NULL")));
}

TEST(ElementWriting, BothTagsAgreeOnAnElementThatHasOnlyAProperty) {
  Site site;
  site.run([] {
    auto* element = NyxDicObjCreate<ElementWithGivenChildren>(NyxDicIdentity("E"), model::addPackage("P"), "E");
    const NyxDicFile file("tags.xml", NyxDicFile::Create);
    // In the first pass the element is empty: the open call writes a complete <Enum/> and the
    // close call adds nothing. In the second pass the property makes the open call leave the tag
    // open and the close call end it. Both must use the same test for emptiness, or the file would
    // hold an unmatched tag.
    for (const bool hasProperty : {false, true}) {
      if (hasProperty) element->setAttribute("Note", "x");
      EXPECT_EQ(element->BuildXMLFileOpenTag(file.descriptor(), 1), S_OK);
      EXPECT_EQ(element->BuildXMLFileCloseTag(file.descriptor(), 1), S_OK);
    }
    element->RemoveFromDictionary();
  });
  EXPECT_EQ(site.read("tags.xml"), "\n  <Enum Name=\"E\"/>\n  <Enum Name=\"E\">\n  </Enum>");
}

TEST(ElementWriting, ALabelLineReadsBackWhateverItsText) {
  Site().run([] {
    // Holds the characters that could end or alter a quoted label line: a quote, a semicolon, a
    // backslash before an n and one at the very end.
    constexpr char label[] = R"(a 3" pipe; in C:\new\)";
    NyxDicFile file("Written.QAVNls", NyxDicFile::Create);
    // addLine is static and is given no descriptor, so this object has to exist while lines are
    // added.
    const NyxDicLabelFile labels(file.descriptor());
    NyxDicLabelFile::addLine("Class", 1, "P.Pipe", label);
    // Closed before the catalogue is read, so that the whole line is in the file by then.
    ASSERT_EQ(file.close(), S_OK);
    EXPECT_EQ(QAVMsgCatalog::BuildMessage("Written", "P.Pipe"), label);
  });
}

}  // namespace
