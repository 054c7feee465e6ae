// Packages that point into each other in every way there is, and go in every order.

#include <algorithm>
#include <sstream>

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "platform/host/QAVHost.h"
#include "platform/knowledge/QAVKnowledge.h"
#include "tests/dictionary/registry/Model.h"
#include "tests/dictionary/roads/ModelAnswers.h"

namespace {

using HeldElements = std::vector<QAVRef<NyxDicObj>>;

/// "@" stands for the package itself, and "#" for the next one of the ring.
constexpr char kRingPackage[] = R"(
  <Enum Name="Colour@"><Enumerator Name="Red@" Value="1"/></Enum>
  <GlobalSimple Name="shared@" Type="String"/>
  <Class Name="Root@">
    <Simple Name="id@" Type="String" Protection="User"/>
    <Simple Name="colour@" TargetName="Colour#" DefaultValueName="Red#" Protection="User"/>
  </Class>
  <Class Name="Part@" SuperName="Root#" CreateInstName="Link#">
    <ReuseGlobalSimple Name="shared#"/>
    <IdentifierSet Name="Key@" IdentifierNames="id#"/>
    <Path Name="drawing@" Type="Way#"/>
  </Class>
  <Class Name="Leaf@" SuperName="Part#"/>
  <RelationClass Name="Link@"><SubClause Name="from" TargetName="Part#"/></RelationClass>
  <PathType Name="Way@" TargetNames="Part#"/>
  <Extension Name="Stocked@" ScopeNames="Part#"><Simple Name="shelf@" Type="String"/></Extension>
  <Extension Name="Priced@" SuperName="Stocked#"/>
  <Discipline Name="Trade@" TypeNames="Part#"/>
  <UniqueKey Name="Unique@" ClassName="Root#" AttributeNames="id#"/>
  <Operation Name="Create@">
    <ClassOperation TargetName="Root#"><AttributeOperation TargetName="id#"/></ClassOperation>
  </Operation>)";

/// The packages "A", "B" and "C", each of which uses the next.
class RingSite : public Site {
 public:
  // A step names a package and the one it uses. For "AB" the text becomes package A, in which
  // Colour@ reads ColourA and Colour# reads ColourB; "CA" closes the ring. UseNames makes the
  // loading of one package bring in the others.
  RingSite() {
    for (const std::string_view step : {"AB", "BC", "CA"}) {
      std::string content = kRingPackage;
      std::ranges::replace(content, '@', step[0]);
      std::ranges::replace(content, '#', step[1]);
      package(step.substr(0, 1), content, std::string("ModelerType='Top' UseNames='") + step[1] + "'");
    }
  }
};

/// Loads the ring, adds the links that only a caller can make, and holds every element of it.
HeldElements loadAndHoldRing() {
  // Only A is asked for; B and C come with it, and the loop below relies on that.
  EXPECT_EQ(loadPackages("A"), S_OK);
  // The references form a ring of their own, LeafA to LeafB to LeafC and back, and each leaf gets
  // a default mask. Neither is in the package text, so they have to be made anew after every load.
  for (const auto& [from, to] : {std::pair{"LeafA", "LeafB"}, {"LeafB", "LeafC"}, {"LeafC", "LeafA"}}) {
    EXPECT_EQ(classNamed(from)->SetReference(classNamed(to)), S_OK);
    EXPECT_EQ(classNamed(from)->BuildDefaultMask(), S_OK);
  }
  HeldElements held;
  for (const QAVRef<NyxDicObj>& element : theDictionary().registry().elements()) {
    // The resource package is not removed by the tests, so its elements are left out. The rest are
    // held by reference, which lets them be questioned after their removal.
    if (element->get_PackageName() != "Resources") held.push_back(element);
  }
  return held;
}

// Makes two outputs comparable when the same lines were printed in another order, while a missing,
// extra or changed line still shows.
Texts sortedLines(const std::string& text) {
  Texts lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::ranges::sort(lines);
  return lines;
}

// Unlike the elements held from the ring, these include the resource package and whatever has been
// loaded again since.
HeldElements registeredNow() {
  HeldElements held;
  for (const QAVRef<NyxDicObj>& element : theDictionary().registry().elements()) held.push_back(element);
  return held;
}

void printRing() {
  for (const char* name : {"A", "B", "C"}) printAnswersOf(name);
  printAnswersAboutUsers();
}

// A null answer passes, and so does one that is no dictionary element. The only failure is an
// element that has been removed, which isNull tells.
void expectLoaded(const IUnknown* answer) {
  const auto* element = answer ? dynamic_cast<const NyxDicObj*>(answer->GetImpl()) : nullptr;
  EXPECT_FALSE(element && element->isNull()) << "a removed element is handed out: " << nameOf(answer);
}

template <class List>
void expectAllLoaded(const List& answers) {
  for (const auto& answer : answers) expectLoaded(answer.get());
}

void questionClass(const WEMIDicClass_var& type) {
  // The questions add their answers to one list, and the masks are joined to it from a list of
  // their own, so that a single loop can check and release them.
  QAVListPtrIUnknown answers, masks;
  type->GetAllElements(&answers);
  type->GetSuperClasses(&answers);
  type->GetSubClasses(&answers);
  type->GetIdentifierSets(&answers);
  type->GetIdentifierSetAttributes(&answers);
  type->GetSubRelationships(&answers, true);
  // The operations of all three packages are tried on each class, since an operation acts on
  // classes and attributes of the next package.
  for (const char* operation : {"CreateA", "CreateB", "CreateC"}) type->getAttributesForOperation(operation, &answers);
  type->GetMasks(&masks);
  answers.Append(masks);
  for (IUnknown* answer : answers) {
    // Checked before the release, which may give up the last reference to the element.
    expectLoaded(answer);
    answer->Release();
  }

  // These lists hold handles that release themselves, so unlike the plain pointers above they need
  // no loop for it.
  QAVListValWEMIDicSimple_var simples;
  QAVListValWEMIDicExtension_var extensions;
  QAVListValWEMIDicUniqueKey_var keys;
  WEMIDicRelationClass_var instanceClass;
  type->GetSimples(simples, true);
  type->GetExtensions(extensions);
  type->GetUniqueKeys(keys, false);
  type->GetCreateInstanceRelationClass(instanceClass);
  expectAllLoaded(simples);
  expectAllLoaded(extensions);
  expectAllLoaded(keys);
  expectLoaded(instanceClass.get());
  expectLoaded(receive<WEMIDicClass>([&](auto out) { return type->GetReference(out); }).get());
}

// The answers are not compared with anything. The calls are there to follow the attribute's links,
// such as the one from colour@ to an enum and its default value in the next package.
void questionSimple(const WEMIDicSimple_var& simple) {
  QAVListValQAVUnicodeString values;
  QAVUnicodeString value;
  int index = 0;
  simple->GetAuthorizedValues(values, true);
  simple->GetDefaultValue(value, &index);
  simple->GetPrimitiveType();
}

/// Asks every element, removed or not, whatever makes it follow its pointers.
void questionAll(const HeldElements& held) {
  for (const QAVRef<NyxDicObj>& element : held) {
    SCOPED_TRACE(element->getTypeAndName().str());
    QAVListValQAVUnicodeString names, values;
    QAVUnicodeString text;
    element->GetAllAttributes(names, values, true);
    element->buildCacheBuffer(text);
    element->GetXNLSTag();

    // The cast gives null for an element of another kind, so one loop can put to each element the
    // questions that suit it.
    if (auto* declaration = nyx_element_cast<NyxDicElement>(element.get())) {
      unsigned char isExposed = false;
      declaration->GetNLSValue(text);
      declaration->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed);
    }
    if (auto* type = nyx_element_cast<NyxDicGenericClass>(element.get())) {
      QAVListValQAVAttributeInfos descriptions;
      type->getIndexData();
      type->List(&descriptions, true);
      // SuperType hands over a reference, which the adopting handle takes on and gives back after
      // the check.
      expectLoaded(QAVIType_var::adopt(type->SuperType()).get());
    }
    if (const WEMIDicClass_var type = element.get()) questionClass(type);
    if (const WEMIDicSimple_var simple = element.get()) questionSimple(simple);
  }
}

// For each of the six orders the ring is loaded, removed package by package and questioned after
// each step. In the end no answer may be a removed element, and nothing but the test may still
// hold one.
TEST(RemovalOrder, NoOrderLeavesAPointerToARemovedElementOrKeepsOneAlive) {
  RingSite().run([] {
    Texts order{"A", "B", "C"};
    do {
      SCOPED_TRACE(testing::PrintToString(order));
      const HeldElements held = loadAndHoldRing();
      questionAll(held);
      for (const std::string& name : order) {
        ASSERT_EQ(removePackage(name.c_str()), S_OK);
        // Asks the removed elements as well as those that stay, because a pointer left behind can
        // be on either side.
        questionAll(held);
      }

      EXPECT_EQ(theDictionary().registry().elements().size(), 1u) << "the resource package";
      for (const QAVRef<NyxDicObj>& element : held) {
        element->AddRef();
        // Release returns the count that remains. If the test holds the only reference, it goes
        // from 1 to 2 and back to 1; a forgotten reference elsewhere would make it 2.
        EXPECT_EQ(element->Release(), 1u) << element->getTypeAndName().str();
      }
    } while (std::ranges::next_permutation(order).found);
  });
}

TEST(RemovalOrder, PackagesThatComeBackInAnyOrderAnswerAsTheyDidAndLeaveNoPointerToARemovedElement) {
  RingSite site;
  // The answers of a ring that was loaded once and never disturbed, against which each order is
  // compared.
  const Outcome loaded = site.run([] {
    loadAndHoldRing();
    printRing();
  });
  Texts order{"A", "B", "C"};
  do {
    SCOPED_TRACE(testing::PrintToString(order));
    const Outcome again = site.run([&] {
      const HeldElements held = loadAndHoldRing();
      // Two go, and one comes back while the third waits for both.
      ASSERT_EQ(removePackage(order[0].c_str()), S_OK);
      ASSERT_EQ(removePackage(order[1].c_str()), S_OK);
      ASSERT_EQ(loadPackages(order[1].c_str()), S_OK);
      questionAll(held);
      questionAll(registeredNow());
      // The third goes while it waits, and all come back.
      ASSERT_EQ(removePackage(order[2].c_str()), S_OK);
      // Any success code will do, since a package may already have come in with the one loaded
      // before it.
      for (const std::string& name : order) EXPECT_TRUE(SUCCEEDED(loadPackages(name.c_str()))) << name;
      questionAll(registeredNow());
      // The links that a caller made went with the removed leaves and do not come back by loading,
      // so they are set again before the answers are printed.
      for (const auto& [from, to] : {std::pair{"LeafA", "LeafB"}, {"LeafB", "LeafC"}, {"LeafC", "LeafA"}}) {
        EXPECT_EQ(classNamed(from)->SetReference(classNamed(to)), S_OK);
        EXPECT_EQ(classNamed(from)->BuildDefaultMask(), S_OK);
      }
      printRing();
    });
    EXPECT_EQ(sortedLines(again.output), sortedLines(loaded.output));
  } while (std::ranges::next_permutation(order).found);
}

TEST(RemovalOrder, TheProcessExitsCleanlyUnderEveryReleaseSwitch) {
  for (const Texts& switches : std::vector<Texts>{
           {}, {"NYXDIC_RemoveNyxDicObjOnFlush"}, {"PWX_RQT_IN"}, {"PWX_RQT_IN", "NYXDIC_LeakNyxDicObjOnFlush"}}) {
    SCOPED_TRACE(testing::PrintToString(switches));
    RingSite site;
    for (const std::string& variable : switches) site.set(variable);
    // The elements are let go at the end of the lambda, so this is the ordinary exit, and it must
    // log nothing.
    EXPECT_EQ(site.run([] { loadAndHoldRing(); }).errors, "");

    site.run([] {
      QAVHost::current().applicationName = "Editor";
      const HeldElements held = loadAndHoldRing();
      // Here the elements are still held when the exit flush runs. They must all be null
      // afterwards, whichever switches are set, and still bear being questioned.
      exit_flush(0);
      questionAll(held);
      for (const QAVRef<NyxDicObj>& element : held) EXPECT_TRUE(element->isNull());
    });
  }
}

}  // namespace
