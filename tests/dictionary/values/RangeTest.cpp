/*
 * Checks the range of an attribute: reading its clauses, listing them as values, writing them out
 * and taking parts of it away. loadRange puts the clauses under test into the attribute Size of
 * the class Part, and the other helpers find the range and its clauses again from there by name
 * and position. A clause may hold bounds, which are clauses too. Lists of elements come with a
 * reference for each entry, which takeClauses turns into handles.
 */
#include <functional>

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRange.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicRangeClause.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Loads a package whose one attribute has a range with these clauses.
QAVHandle<WEMIDicRange> loadRange(const std::string& clauses, const char* packageAttributes = "") {
  const std::string part = R"(<Class Name="Part"><Simple Name="Size" Type="String"><Range Name="ignored">)" + clauses +
                           "</Range></Simple></Class>";
  EXPECT_EQ(loadText("Shop", part, packageAttributes), S_OK);
  const WEMIDicSimple_var size = simpleNamed("Part", "Size");
  // After a failed load there may be no attribute to ask; the failure then gives an empty handle
  // in place of a call on null.
  return receive<WEMIDicRange>([&](auto out) { return size ? size->GetRange(out) : E_FAIL; });
}

std::vector<QAVHandle<WEMIDicRangeClause>> takeClauses(const QAVListPtrIUnknown& list) {
  std::vector<QAVHandle<WEMIDicRangeClause>> clauses;
  for (IUnknown* clause : list) {
    // The handle takes a reference of its own before the one that came with the list is given
    // back. The other way round, the clause could be destroyed in between.
    clauses.emplace_back(clause);
    clause->Release();
  }
  return clauses;
}

constexpr char kMixedClauses[] = R"(
  <Equal>a&lt;b</Equal>
  <Between><Min Name="ignored">1</Min><MaxEqual>5</MaxEqual></Between>
  <Program Name="Check" Argument="x&amp;y"/>)";

TEST(Range, HandsOutItsClausesAsDeclared) {
  Site().run([] {
    QAVListPtrIUnknown list;
    ASSERT_EQ(loadRange(kMixedClauses)->GetRangeClauseList(list), S_OK);
    const auto clauses = takeClauses(list);
    ASSERT_EQ(clauses.size(), 3u);

    QAVUnicodeString text;
    clauses[0]->GetValue(text);
    EXPECT_EQ(text, "a<b");
    EXPECT_EQ(clauses[0]->GetProgramName(text), E_FAIL);

    QAVListPtrIUnknown bounds;
    clauses[1]->GetRangeSubClauseList(bounds);
    EXPECT_THAT(takeNames(bounds), ElementsAre("Min", "MaxEqual"));

    clauses[2]->GetTag(text);
    EXPECT_EQ(text, "Program");
    clauses[2]->GetProgramName(text);
    EXPECT_EQ(text, "Check");
    clauses[2]->GetProgramArgument(text);
    EXPECT_EQ(text, "x&y");
    EXPECT_EQ(implementationOf<NyxDicRangeClause>(clauses[2])->setAttribute("Name", "Other"), E_FAIL);
    EXPECT_EQ(implementationOf<NyxDicRangeClause>(clauses[2])->getAttribute("Absent", text), S_FALSE);

    ASSERT_EQ(removePackage("Shop"), S_OK);
    // The handles keep the clauses alive beyond their package, but these calls now fail or hand
    // out nothing.
    EXPECT_EQ(clauses[0]->GetNLSTag(text), E_FAIL);
    EXPECT_EQ(clauses[0]->GetProgramName(text), E_FAIL);
    clauses[1]->GetRangeSubClauseList(bounds);
    EXPECT_TRUE(bounds.empty());
  });
}

QAVHandle<WEMIDicRange> rangeOfSize() {
  const WEMIDicSimple_var size = simpleNamed("Part", "Size");
  return receive<WEMIDicRange>([&](auto out) { return size->GetRange(out); });
}

QAVHandle<WEMIDicRangeClause> clauseOfSize(std::size_t position) {
  QAVListPtrIUnknown list;
  rangeOfSize()->GetRangeClauseList(list);
  // Positions count from 0, so 1 is the Between clause of kMixedClauses.
  return takeClauses(list).at(position);
}

// As other components of the platform may, through the exported class. With no handle left on it, the element is
// destroyed at once, so its owner must have let it go.
TEST(Range, AClauseOrARangeRemovedAloneLeavesItsOwnerAtOnce) {
  struct Case {
    const char* removed;
    // Gives a bare pointer: the handles used to find the element are gone when this returns, and
    // only the owner keeps it.
    std::function<NyxDicObj*()> element;
    std::function<void()> expectForgotten;
  };
  const Case cases[] = {
      {"a clause", [] { return implementationOf<NyxDicObj>(clauseOfSize(1)); },
       [] {
         QAVListPtrIUnknown list;
         ASSERT_EQ(rangeOfSize()->GetRangeClauseList(list), S_OK);
         EXPECT_THAT(takeNames(list), ElementsAre("Equal", "Program"));
         EXPECT_THAT(cacheTextOf(rangeOfSize()), Not(HasSubstr("Between")));
       }},
      {"a bound of a clause",
       [] {
         QAVListPtrIUnknown bounds;
         clauseOfSize(1)->GetRangeSubClauseList(bounds);
         return implementationOf<NyxDicObj>(takeClauses(bounds).at(1));
       },
       [] {
         QAVListPtrIUnknown bounds;
         clauseOfSize(1)->GetRangeSubClauseList(bounds);
         EXPECT_THAT(takeNames(bounds), ElementsAre("Min"));
       }},
      {"the range",
       [] {
         const WEMIDicSimple_var size = simpleNamed("Part", "Size");
         return implementationOf<NyxDicObj>(receive<WEMIDicRange>([&](auto out) { return size->GetRange(out); }));
       },
       [] {
         const WEMIDicSimple_var size = simpleNamed("Part", "Size");
         EXPECT_FALSE(receive<WEMIDicRange>([&](auto out) { return size->GetRange(out); }));
         EXPECT_THAT(cacheTextOf(size), Not(HasSubstr("Range")));
       }},
  };
  for (const Case& removal : cases) {
    SCOPED_TRACE(removal.removed);
    const Outcome outcome = Site().run([&] {
      ASSERT_TRUE(loadRange(kMixedClauses));
      NyxDicObj* const element = removal.element();
      ASSERT_NE(element, nullptr);
      // The element may be destroyed by this call, so its pointer is not used afterwards; the
      // checks look it up again from the attribute.
      EXPECT_EQ(element->RemoveFromDictionary(), S_OK);
      removal.expectForgotten();
      EXPECT_EQ(removePackage("Shop"), S_OK);
    });
    EXPECT_EQ(outcome.errors, "");
  }
}

TEST(Range, OnlyEqualClausesMakeAListOfValues) {
  Site site;
  site.write("Shop.QAVNls", R"(Shop.Part.Size.Range.Equal.S_M="Small or medium";)");
  site.run([] {
    const QAVHandle<WEMIDicRange> handle = loadRange("<Equal>S/M</Equal><Equal>L</Equal>");
    NyxDicRange* range = implementationOf<NyxDicRange>(handle);
    ASSERT_TRUE(range);
    // This first call has to come before LessThan is added, since the last check of the test is
    // about the answer it leaves behind.
    EXPECT_TRUE(range->isEnumeration());

    QAVListValQAVUnicodeString values = {"stale"};
    // 'stale' must be gone afterwards: a successful call replaces what the list held.
    EXPECT_EQ(range->getAuthorizedCDATA(values), S_OK);
    EXPECT_THAT(textsOf(values), ElementsAre("S/M", "L"));
    EXPECT_EQ(range->getAuthorizedValues(values, true), S_OK);
    // The label of S/M is found under the key S_M, with an underscore for the slash. L has no
    // label and stands for itself.
    EXPECT_THAT(textsOf(values), ElementsAre("Small or medium", "L"));

    NyxDicRangeClause* bound = nullptr;
    ASSERT_EQ(range->createRangeClause(NyxDicIdentity("LessThan"), bound), S_OK);
    EXPECT_EQ(range->getAuthorizedValues(values, false), E_FAIL);
    // The failed call leaves the list as the one before filled it.
    EXPECT_THAT(textsOf(values), ElementsAre("Small or medium", "L"));
    EXPECT_TRUE(range->isEnumeration()) << "the first answer stands";
  });
}

TEST(Range, BothWrittenFormsKeepValuesAndAttributes) {
  Site().run([] {
    const QAVHandle<WEMIDicRange> range = loadRange(kMixedClauses);
    // The cache form has no indentation and ends with a line break; the other indents and begins
    // with one. The names given to Range and Min are left out, while the Name of Program is kept.
    EXPECT_EQ(cacheTextOf(range), R"(<Range>
<Equal>a&lt;b</Equal>
<Between>
<Min>1</Min>
<MaxEqual>5</MaxEqual>
</Between>
<Program Name="Check" Argument="x&amp;y"></Program>
</Range>
)");
    EXPECT_EQ(xmlTextOf(range), R"(
<Range>
  <Equal>a&lt;b</Equal>
  <Between>
    <Min>1</Min>
    <MaxEqual>5</MaxEqual>
  </Between>
  <Program Name="Check" Argument="x&amp;y"></Program>
</Range>)");
  });
}

TEST(Range, AnUnsafePackageEscapesValuesOnceWithTheSitesEscapes) {
  Site site;
  site.write("EscapeToXML.txt", "% &#37;\n");
  site.run([] {
    // The value is held as a plain less-than sign, a 5 and a percent sign. Each sign is escaped
    // once: the escapes put in are not escaped again, which would turn &#37; into &amp;#37;.
    EXPECT_EQ(cacheTextOf(loadRange("<Equal>&lt;5%</Equal>", R"(IsXMLUnsafe="Yes")")),
              "<Range>\n<Equal>&lt;5&#37;</Equal>\n</Range>\n");
  });
}

TEST(Range, AMisplacedElementFailsTheLoad) {
  const std::pair<std::string, const char*> cases[] = {
      {"<Range/><Range/>", "Could not create Range for Simple Shop.Part.Size"},
      {"<Range><Range/></Range>", "Internal error: parentObj (Range Range) should be a Simple"},
      {"<Equal>1</Equal>", "Internal error: parentObj (Simple Size) should be a Range"},
      {"<Range><Min>1</Min></Range>", "Internal error: parentObj (Range Range) should be a RangeClause"},
      {R"(<Range><Equal Note="">1</Equal></Range>)",
       "Failed to process attribute 'Note' for element 'Equal Shop.Part.Size.Range.Equal'"},
  };
  Site site;
  for (const auto& refused : cases) {
    // Put together here and not by loadRange, which would wrap every case in a Range and expects
    // the load to succeed.
    const std::string part =
        R"(<Class Name="Part"><Simple Name="Size" Type="String">)" + refused.first + "</Simple></Class>";
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadText("Shop", part), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr(refused.second));
  }
}

}  // namespace
