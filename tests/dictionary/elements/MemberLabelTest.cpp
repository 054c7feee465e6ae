/*
 * Checks which label a member shows when it is looked at from a given class. Labels come from
 * .QAVNls catalogues under keys of the form Package.Class.Member, and the entry of the nearest
 * class up the chain of supers wins. The tests put packages and catalogues into a Site, load them
 * inside site.run, and ask through two small helpers. Most questions are put twice, because a
 * label may be kept after the first lookup and must then still be right for the class it was asked
 * for.
 */
#include <string>
#include <utility>

#include "platform/system/QAVMsgCatalog.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

// The member is Mass as found on Part, whatever the context, so differing answers come from the
// context alone. The result code of GetNLSValue is dropped, and a test sees just the text that
// ends up in the label.
std::string massLabelSeenFrom(const WEMIDicGenericClass* context) {
  QAVUnicodeString label;
  simpleNamed("Part", "Mass")->GetNLSValue(label, context);
  return label.str();
}

// A null context asks for the label without looking from a class. The handle from classNamed is a
// temporary that lasts until the end of the return statement, so the raw pointer stays valid
// during the call.
std::string massLabelIn(const char* context) {
  return massLabelSeenFrom(context ? classNamed(context).get() : nullptr);
}

TEST(MemberLabel, IsTheNearestOneUpTheChainOfSupers) {
  Site site;
  site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class><Class Name="Note"/>)");
  site.package("Shop", R"(
    <Class Name="Plate" SuperName="Part"/>
    <Class Name="Screw" SuperName="Part"/><Class Name="Bolt" SuperName="Screw"/>
    <Class Name="Nut" SuperName="Part"/><Class Name="Pin" SuperName="Part"/>)",
               R"(UseNames="Base")");
  site.write("Base.QAVNls", R"(Base.Part.Mass="Mass";)");
  site.write("Shop.QAVNls", R"(Shop.Screw.Mass="Weight"; Shop.Nut.Mass="Load"; Shop.Pin.Mass="Weight";)");
  site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    // The second round repeats the same questions, so an answer kept from the first round must not
    // leak from one context to another.
    for (const char* round : {"looked up", "remembered"}) {
      SCOPED_TRACE(round);
      // Bolt has no entry, so the walk goes on to Screw and stops at Shop.Screw.Mass, before it
      // reaches the "Mass" of Part.
      EXPECT_EQ(massLabelIn("Bolt"), "Weight");
      EXPECT_EQ(massLabelIn("Plate"), "Mass");
      EXPECT_EQ(massLabelIn("Nut"), "Load");
      EXPECT_EQ(massLabelIn("Pin"), "Weight");
      EXPECT_EQ(massLabelIn("Part"), "Mass");
      EXPECT_EQ(massLabelIn(nullptr), "Mass");
      // Note does not derive from Part, so the entry of Part must not be lent to it.
      EXPECT_EQ(massLabelIn("Note"), "");
    }

    QAVUnicodeString tag;
    // The tag is made from the context class, even though no catalogue has an entry
    // Shop.Bolt.Mass. The origin below is still Part, where the member is declared.
    EXPECT_EQ(simpleNamed("Bolt", "Mass")->GetNLSTag(tag, classNamed("Bolt")), S_OK);
    EXPECT_EQ(tag, "Shop.Bolt.Mass");
    EXPECT_EQ(nameOf(receive<WEMIDicClass>([](auto out) { return simpleNamed("Bolt", "Mass")->GetOrigin(out); })),
              "Part");
  });
}

TEST(MemberLabel, AClassThatReplacesARemovedNamesakeHasItsOwn) {
  Site site;
  site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)");
  site.write("Old.QAVNls", R"(Old.Screw.Mass="Weight";)");
  site.write("New.QAVNls", R"(New.Screw.Mass="Load";)");
  site.run([] {
    constexpr char kScrew[] = R"(<Class Name="Screw" SuperName="Part"/>)";
    ASSERT_EQ(loadText("Old", kScrew, R"(UseNames="Base")"), S_OK);
    // This question has to come before the removal: it gives the dictionary the chance to keep a
    // label for the first Screw.
    EXPECT_EQ(massLabelIn("Screw"), "Weight");

    ASSERT_EQ(removePackage("Old"), S_OK);
    ASSERT_EQ(loadText("New", kScrew, R"(UseNames="Base")"), S_OK);
    // The new Screw has the same name but belongs to another package. A label kept under the bare
    // class name would still answer "Weight" here.
    EXPECT_EQ(massLabelIn("Screw"), "Load");
    EXPECT_EQ(massLabelIn("Screw"), "Load");
    EXPECT_EQ(massLabelIn(nullptr), "");
  });
}

TEST(MemberLabel, NamesakeClassesOfTwoPackagesEachShowTheirOwn) {
  Site site;
  site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)");
  site.package("Old", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
  // This Screw reaches Part through Fastener, so the two namesakes differ in their chain of supers
  // as well as in their package.
  site.package("New", R"(<Class Name="Fastener" SuperName="Part"/><Class Name="Screw" SuperName="Fastener"/>)",
               R"(UseNames="Base")");
  site.write("Base.QAVNls", R"(Base.Part.Mass="Mass";)");
  site.write("Old.QAVNls", R"(Old.Screw.Mass="Weight";)");
  site.write("New.QAVNls", R"(New.Screw.Mass="Load";)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Old"), S_OK);
    ASSERT_EQ(loadPackages("New"), S_OK);
    // The bare name Screw fits two classes, so both are fetched by package and passed on as
    // handles instead of going through massLabelIn.
    const WEMIDicGenericClass_var oldScrew(elementNamed("Old", "Screw")), newScrew(elementNamed("New", "Screw"));
    for (const char* round : {"looked up", "remembered"}) {
      SCOPED_TRACE(round);
      EXPECT_EQ(massLabelSeenFrom(oldScrew), "Weight");
      EXPECT_EQ(massLabelSeenFrom(newScrew), "Load");
      EXPECT_EQ(massLabelIn(nullptr), "Mass");
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

// A catalogue that turns up after the first question shows only where labels are not kept.
TEST(MemberLabel, IsKeptUnlessTheSettingsSayNo) {
  // With "yes" the answer given before the catalogue was there stays. With "no" the same question
  // is looked up again and finds "Mass".
  for (const auto& [cacheNLSValue, later] : {std::pair{"yes", ""}, std::pair{"no", "Mass"}}) {
    SCOPED_TRACE(cacheNLSValue);
    Site site;
    site.set("NYXDIC_CacheNLSValue", cacheNLSValue);
    site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)");
    site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
    // The folder "later" is not searched until AddSearchPath names it, which lets the first
    // questions miss this entry.
    site.write("later/Base.QAVNls", R"(Base.Part.Mass="Mass";)");
    // The init-capture copies the value because a lambda could not capture a structured binding by
    // name before C++20.
    site.run([&site, later = later] {
      ASSERT_EQ(loadPackages("Shop"), S_OK);
      // These first questions are needed to have something kept. Without them both settings would
      // give "Mass" below.
      EXPECT_EQ(massLabelIn(nullptr), "");
      EXPECT_EQ(massLabelIn("Screw"), "");
      QAVMsgCatalog::AddSearchPath(site.path("later"));
      EXPECT_EQ(massLabelIn(nullptr), later);
      EXPECT_EQ(massLabelIn("Screw"), later);
    });
  }
}

TEST(MemberLabel, LookUpsAreTimedOnRequest) {
  for (const bool isTimed : {false, true}) {
    SCOPED_TRACE(isTimed);
    Site site;
    if (isTimed) site.set("NYXDIC_DumpPerfoTimerGetNLSValue");
    site.package("Base", R"(<Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>)");
    const Outcome outcome = site.run([] {
      ASSERT_EQ(loadPackages("Base"), S_OK);
      massLabelIn("Part");
    });
    // The comparison works both ways: the timer line must be there with the setting and must be
    // absent without it.
    EXPECT_EQ(outcome.errors.find("TimerLabel=NyxDicClassElement::getNLSValue") != std::string::npos, isTimed);
  }
}

}  // namespace
