/*
 * Checks how a package collects the packages it depends on: those it declares as used or as
 * scopes, directly or through others, and those its classes refer to. The first test walks a small
 * graph with a cycle and a diamond, the second a very long chain, and the third compares the
 * referred packages with the declared ones.
 */
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::ElementsAre;

TEST(PackagePrerequisites, CyclesAndDiamondsAreWalkedOnce) {
  Site site;
  site.package("A", R"(<Enum Name="a"/>)", R"(UseNames="B;C" UseScopes="S;T")");
  site.package("B", R"(<Enum Name="b"/>)", R"(UseNames="D;A")");
  site.package("C", R"(<Enum Name="c"/>)", R"(UseNames="D")");
  site.package("D", R"(<Enum Name="d"/>)");
  site.package("S", R"(<Enum Name="s"/>)");
  site.package("T");
  site.run([] {
    ASSERT_EQ(loadPackages("A"), S_OK);
    const WEMIDicPackage_var a = packageNamed("A");
    const auto closure = [&] {
      QAVListValQAVUnicodeString names;
      a->GetPrereqPackageNames(names);
      return textsOf(names);
    };
    const auto reaches = [&](const QAVString& name) {
      return bool(receive<WEMIDicElement>([&](auto out) { return a->GetElementR(&name, out); }));
    };
    // Each package comes before the ones it uses, and scopes come last. B uses A again and C uses
    // D again, but neither is repeated: A, then B with its D, then C, then S and T.
    EXPECT_THAT(closure(), ElementsAre("A", "B", "D", "C", "S", "T"));
    EXPECT_TRUE(reaches("a") && reaches("c"));
    // The lookup stops at the directly used packages: c is found in C, while d is two steps away
    // and s lies in a scope package.
    EXPECT_FALSE(reaches("d") || reaches("s"));

    QAVListPtrIUnknown list;
    EXPECT_EQ(a->GetAllElements(&list), S_OK);
    // Here the order is reversed, with used packages ahead of their users, and the scope packages
    // add no elements.
    EXPECT_THAT(takeNames(list), ElementsAre("d", "b", "c", "a"));
    EXPECT_EQ(a->AddScopePackage(packageNamed("S")), S_OK);
    a->GetScopePackages(&list);
    EXPECT_THAT(takeNames(list), ElementsAre("S", "T"));

    ASSERT_EQ(removePackage("B"), S_OK);
    // With B gone, D is reached through C and therefore moves behind it.
    EXPECT_THAT(closure(), ElementsAre("A", "C", "D", "S", "T"));
    EXPECT_EQ(a->AddUsedPackage(packageNamed("C")), S_OK);
    EXPECT_EQ(a->AddUsedPackage(createPackage("B")), S_OK);
    EXPECT_EQ(a->GetUsedPackages(&list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("C", "B"));
  });
}

TEST(PackagePrerequisites, ALongChainNeedsNoDeepStack) {
  Site().run([] {
    // A walk that recursed once per package would need 50,000 nested calls. P and P1 to P49999
    // make up that length, and the walk starts at the far end.
    constexpr int kLength = 50'000;
    WEMIDicPackage_var last = createPackage("P");
    for (int i = 1; i < kLength; ++i) {
      const WEMIDicPackage_var next = createPackage(("P" + std::to_string(i)).c_str());
      next->AddUsedPackage(last);
      last = next;
    }
    QAVListValQAVUnicodeString names;
    QAVListPtrIUnknown elements;
    EXPECT_EQ(last->GetPrereqPackageNames(names), S_OK);
    EXPECT_EQ(names.Size(), kLength);
    EXPECT_EQ(last->GetAllElements(&elements), S_OK);
  });
}

TEST(PackagePrerequisites, TheReferredOnesComeByModelerTypeAndJoinTheDeclaredOnesInUseNames) {
  Site site;
  site.package("Kernel", R"(<Class Name="Root"/>)", R"(ModelerType="Core")");
  site.package("Paints", R"(<Enum Name="Colour"><Enumerator Name="Red" Value="1"/></Enum>)", R"(ModelerType="Top")");
  site.package("Special", R"(<Class Name="Tool"/>)", R"(ModelerType="Specialization")");
  site.package("Texts", R"(<Class Name="Text"/>)", R"(ModelerType="Resources")");
  site.package("Idle", "", R"(ModelerType="Top")");
  site.package("Shop", R"(
    <Class Name="Part" SuperName="Root">
      <Simple Name="Tint" Type="Enumeration" TargetName="Colour"/>
    </Class>
    <Class Name="Manual" SuperName="Text"/>
    <Class Name="PLMPort"><Relationship Name="V_Owner" TargetName="Tool"/></Class>
    <Class Name="PLMConnection"><Relationship Name="V_Owner" TargetName="AnyObject"/></Class>
    <Class Name="Screw" SuperName="Part"/>)",
               R"(ModelerType="Top" UseNames="Paints;Idle")");
  site.run([] {
    ASSERT_EQ(loadPackages("Kernel;Special;Texts;Shop"), S_OK);
    // The stale entry must be gone afterwards, as this call replaces the content of the list.
    QAVListValQAVUnicodeString names = {"stale"};
    EXPECT_EQ(implementationOf<NyxDicPackage>(packageNamed("Shop"))->GetDirectPrereqPackageNames(names), S_OK);
    // Special comes from the target Tool, Paints from Colour and Kernel from Root. Idle is
    // declared but not referred to, so it appears only in UseNames below. Texts is in neither
    // list, although Manual derives from its class.
    EXPECT_THAT(textsOf(names), ElementsAre("Special", "Paints", "Kernel"));
    EXPECT_THAT(cacheTextOf(packageNamed("Shop")), testing::HasSubstr(R"( UseNames="Idle;Kernel;Paints;Special" )"));
  });
}

}  // namespace
