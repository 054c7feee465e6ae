/*
 * Checks the questions that the type index answers without loading the packages concerned. A test
 * writes an index file with one record per type, loads it and compares the names, labels and
 * result codes that come back through the manager or the dictionary. The index has to be loaded
 * first, either by hand or along with the first package. The last test leaves the index and asks
 * the same kind of question about loaded packages.
 */
#include "QAVPLMDictionary/NYXDicBase/index/NyxDicIndex.h"
#include "tests/dictionary/caches/CacheFixture.h"

namespace {

// Counted from 1, the answers below draw on these slots: 1 the type, 3 its package, 5 its base
// type, 7 whether it can be created, 8 whether it can be searched, 9 the modeler, 10 the icon, 14
// the types that an extension applies to and 15 the owners under which it can be inserted. A "?"
// stands for no value, and "|" separates the entries of a list.
constexpr char kWidgetIndex[] =
    "Bolt;C;Fasteners;C;Widget;Y;All_OBR;N;?;I_Bolt;Y;P;?;-;Sprocket|None|Nowhere;\n"
    "Gadget;E;GadgetExt;C;?;Y;New;N;GadgetModeler;?;N;S;?;Bolt|Widget;?;\n"
    "GadgetPath;P;WidgetModel;T;?;Y;?;?;WidgetModeler;\n"
    "Gizmo;E;GadgetExt;C;Gadget;Y;N;N;GadgetModeler;?;N;S;?;?;?;\n"
    "Hidden;C;WidgetModel;T;Sprocket;Y;New;N;WidgetModeler;?;N;P;?;-;?;\n"
    "Mine;C;Local;S;Widget;Y;New;N;?;?;N;P;?;-;?;\n"
    "MineToo;C;Local;C;Mine;Y;N;N;?;?;N;P;?;-;?;\n"
    "Shade;N;WidgetModel;T;?;Y;?;?;WidgetModeler;\n"
    "Sprocket;C;WidgetModel;T;Widget;Y;Insert;Y;WidgetModeler;I_Sprocket;N;P;?;-;Widget;\n"
    "Widget;C;WidgetModel;T;?;Y;Y;Y;WidgetModeler;I_Widget;N;P;?;-;?;\n";

/// The lists that a question fills.
struct Answer {
  QAVListValQAVUnicodeString names, labels, icons;

  /// The names, then the result when it is not `S_OK`.
  Texts of(HRESULT rc) {
    // The question is the argument of this call, so it has filled the list by now. Emptying the
    // list keeps one answer out of the next.
    Texts texts = textsOf(std::exchange(names, {}));
    if (rc != S_OK) texts.push_back(rc == S_FALSE ? "S_FALSE" : "failure");
    return texts;
  }
};

TEST(Index, AnswersAboutPackagesAndModelers) {
  Site site;
  site.write("types.index", kWidgetIndex);
  site.write("WidgetModel.QAVNls", R"(WidgetModel.Widget="A widget";)");
  const Outcome outcome = site.run([] {
    const WEMIDicMgr_var manager = theManager();
    Answer a;
    EXPECT_EQ(manager->GetPackageNamesFromIndex(a.names), E_FAIL);
    ASSERT_EQ(theDictionary().loadIndex("types.index"), S_OK);

    EXPECT_THAT(a.of(manager->GetPackageNamesFromIndex(a.names)),
                ElementsAre("Fasteners", "GadgetExt", "Local", "WidgetModel"));
    // "?" says that a type's package belongs to no modeler.
    EXPECT_THAT(a.of(manager->GetModelerNamesFromIndex(a.names)), ElementsAre("GadgetModeler", "WidgetModeler"));
    // The question adds to the names it is given: B stays although no record has it, Local appears
    // once, and the whole is sorted.
    a.names = {"Local", "B"};
    EXPECT_THAT(a.of(manager->GetNewablePackageNamesFromIndex(a.names)),
                ElementsAre("B", "Fasteners", "GadgetExt", "Local", "WidgetModel"));
    EXPECT_THAT(textsOf(theDictionary().index().getPackageNamesBelongingToModeler("?")), IsEmpty());
    QAVUnicodeString modeler;
    EXPECT_EQ(manager->GetModelerName("Local", modeler), S_FALSE);
    EXPECT_EQ(modeler, "");
    EXPECT_EQ(theDictionary().index().getModelerName("GadgetExt"), "GadgetModeler");

    EXPECT_THAT(a.of(manager->GetNewableTypeNamesFromIndex("WidgetModel", a.names, a.labels, a.icons)),
                ElementsAre("Hidden", "Sprocket", "Widget"));
    EXPECT_THAT(a.of(manager->GetSearchableTypeNamesFromIndex("", a.names, a.labels, a.icons)),
                ElementsAre("Sprocket", "Widget"));
    // Widget has its label in the QAVNls file. Sprocket has none there and gets a substitute text
    // instead of an error.
    EXPECT_THAT(textsOf(a.labels), ElementsAre("Sprocket (NLS is undefined)", "A widget"));
    EXPECT_THAT(textsOf(a.icons), ElementsAre("I_Sprocket", "I_Widget"));
    EXPECT_THAT(a.of(manager->GetSearchableTypeNamesFromIndex("Local", a.names, a.labels, a.icons)),
                ElementsAre("S_FALSE"));

    QAVUnicodeString package;
    EXPECT_EQ(manager->GetPackageNameFromIndex("gadgetpath", package), E_FAIL);
    EXPECT_EQ(manager->GetPackageNameFromIndex("GadgetPath", package), S_OK);
    // A failure leaves the argument alone, so the check below still sees the package of the
    // question before.
    EXPECT_EQ(manager->GetPackageNameFromIndex("DatabaseObjectType", package), E_FAIL);
    EXPECT_EQ(package, "WidgetModel");
  });
  EXPECT_EQ(outcome.errors, "");

  site.set("NYXDIC_Index_CaseUnsensitive");
  site.run([] {
    theDictionary().loadIndex("types.index");
    EXPECT_EQ(theDictionary().getPackageNameFromIndex("gadgetpath"), "WidgetModel");
  });
}

// A package's modeler is the one that its records name: "?" names none, and a modeler's name may be one letter long.
TEST(Index, TheModelerOfAPackageIsTheOneThatItsRecordsName) {
  Site site;
  site.write("types.index",
             "Alpha;N;Base;T;?;N;?;?;?;\n"
             "Item;C;A;T;?;Y;N;Y;A;?;N;P;?;-;?;\n"
             "Part;C;Base;T;?;Y;N;Y;Base;?;N;P;?;-;?;\n"
             "Thing;C;Loose;T;?;Y;N;Y;?;?;N;P;?;-;?;\n");
  site.run([] {
    ASSERT_EQ(theDictionary().loadIndex("types.index"), S_OK);
    const struct {
      const char* package;
      const char* modeler;
      HRESULT result;
    } cases[] = {{"A", "A", S_OK}, {"Base", "Base", S_OK}, {"Loose", "", S_FALSE}, {"Nowhere", "Nowhere", S_FALSE}};
    for (const auto& expected : cases) {
      // Preset to show that S_FALSE overwrites it as well: Loose, whose record says "?", gives an
      // empty name, and Nowhere, which has no record, gives its own name back.
      QAVUnicodeString modeler = "unchanged";
      EXPECT_EQ(theManager()->GetModelerName(expected.package, modeler), expected.result) << expected.package;
      EXPECT_EQ(modeler.str(), expected.modeler) << expected.package;
    }
  });
}

TEST(Index, AnswersAboutSubTypes) {
  Site site;
  site.write("types.index", kWidgetIndex);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(theDictionary().loadIndex("types.index"), S_OK);
    const WEMIDicMgr_var manager = theManager();
    Answer a;
    const auto newable = [&](const char* type) {
      return a.of(manager->GetNewableSubTypeNamesFromIndex(type, a.names, a.labels, a.icons));
    };
    const auto insertable = [&](const char* owner) {
      return a.of(manager->GetInsertableSubTypeNamesFromIndex("Widget", owner, a.names, a.labels, a.icons));
    };
    const auto usable = [&](const char* type) {
      return a.of(theDictionary().index().getUsableExtensionNamesForType(type, a.names));
    };

    // Direct subtypes come first, then the extension that applies to Widget. MineToo and Hidden
    // are one level further down and are left out.
    EXPECT_THAT(a.of(manager->GetSubTypeNamesFromIndex("Widget", a.names)),
                ElementsAre("Bolt", "Mine", "Sprocket", "Gadget"));
    EXPECT_THAT(a.of(manager->GetSubTypeNamesFromIndex("Shade", a.names)), ElementsAre("S_FALSE"));
    EXPECT_THAT(a.of(manager->GetSpecializationTypeNamesFromIndex("Widget", a.names)), ElementsAre("Mine", "MineToo"));
    // Gadget comes twice because it applies to both Widget and Bolt, and repeats are not dropped.
    EXPECT_THAT(newable("Widget"), ElementsAre("Fasteners.Bolt", "GadgetExt.Gadget", "GadgetExt.Gadget"));
    EXPECT_THAT(newable("Mine"), ElementsAre("S_FALSE"));
    EXPECT_THAT(newable("Unknown"), ElementsAre("failure"));
    // Bolt lists Sprocket as an owner and Sprocket lists Widget. Bolt is offered for both owners,
    // as Sprocket derives from Widget, but a Sprocket is not offered for a Sprocket.
    EXPECT_THAT(insertable("Widget"), ElementsAre("Fasteners.Bolt", "WidgetModel.Sprocket"));
    EXPECT_THAT(insertable("Sprocket"), ElementsAre("Fasteners.Bolt"));
    EXPECT_THAT(insertable("Shade"), ElementsAre("S_FALSE"));
    // An owner without a record is treated like no owner at all, not as a failure.
    EXPECT_EQ(insertable("Unknown"), insertable(""));
    // Hidden derives from Sprocket and that from Widget, to which Gadget applies. Gizmo has no
    // scope of its own and comes in through its base Gadget.
    EXPECT_THAT(usable("Hidden"), ElementsAre("Gadget", "Gizmo"));
    EXPECT_THAT(usable("Shade"), ElementsAre("failure"));

    std::array<unsigned char, 6> f{};
    EXPECT_EQ(manager->GetUIDataFromIndex("Bolt", f[0], f[1], f[2], f[3], f[4], f[5]), S_OK);
    EXPECT_THAT(f, ElementsAre(1, 1, 1, 0, 0, 1));
    // Held 1 from the question before, so the check below shows that a failure resets it.
    EXPECT_EQ(manager->GetJyrAbstractStatusFromIndex("Unknown", f[0]), E_FAIL);
    EXPECT_EQ(f[0], 0);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("'Mine' is not a 'modeler' Type, modelerType='S'"));
  EXPECT_THAT(outcome.errors, HasSubstr("No 'Unknown' record was found in index"));
  // Bolt lists Nowhere as an owner; such a name without a record is passed over in silence.
  EXPECT_THAT(outcome.errors, Not(HasSubstr("Nowhere")));
}

// Spaces around a value are dropped, and the line of two spaces ends the reading, so the third
// record is lost.
TEST(Index, IsWrittenBackSortedAndUpToTheFirstBlankLine) {
  Site site;
  site.write("loose.index", " B ; N ;P;T;?;Y;?;?;M;\nA;N;P;T;?;Y;?;?;M;\n  \nC;N;P;T;?;Y;?;?;M;\n");
  site.run([] {
    NyxDictionary& dictionary = theDictionary();
    ASSERT_EQ(dictionary.loadIndex("loose.index"), S_OK);
    EXPECT_EQ(dictionary.getIndexFilePath(), "loose.index");
    EXPECT_EQ(dictionary.saveIndex("tidy.index"), S_OK);
    // A missing file also discards the records loaded before, which leaves nothing to save, and
    // the failed save creates no file.
    EXPECT_EQ(dictionary.loadIndex("missing.index"), S_FALSE);
    EXPECT_EQ(dictionary.saveIndex("empty.index"), E_FAIL);
  });
  EXPECT_EQ(site.read("tidy.index"), "A;N;P;T;?;Y;?;?;M;\nB;N;P;T;?;Y;?;?;M;\n");
  EXPECT_FALSE(site.exists("empty.index"));
}

// The first two types are each other's base, X applies to itself, one line has no name and the
// last breaks off after two slots. Loading accepts all this, and the questions must still come to
// an end.
TEST(Index, SurvivesShortLinesAndCycles) {
  Site site;
  site.write("garbled.index",
             "A;C;P;T;B;Y;All;Y;M;?;N;P;?;-;B;\nB;C;P;T;A;Y;All;Y;M;?;N;P;?;-;A;\n"
             "X;E;P;T;?;Y;All;Y;M;?;N;S;?;A|X|Y;?;\nY;E;P;T;X;Y;All;Y;M;?;N;S;?;%;?;\n;\nCut;C");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(theDictionary().loadIndex("garbled.index"), S_OK);
    Answer a;
    EXPECT_THAT(a.of(theManager()->GetNewableSubTypeNamesFromIndex("B", a.names, a.labels, a.icons)),
                ElementsAre("P.A", "P.X"));
    EXPECT_THAT(a.of(theManager()->GetInsertableSubTypeNamesFromIndex("B", "X", a.names, a.labels, a.icons)),
                ElementsAre("S_FALSE"));
    // The short record has no third slot and so adds no empty name to the packages.
    EXPECT_THAT(a.of(theManager()->GetPackageNamesFromIndex(a.names)), ElementsAre("P"));
    EXPECT_EQ(theDictionary().getPackageNameFromIndex("Cut"), "");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Cannot reach slot #3 of IndexRecord 'Cut;C;'"));
  EXPECT_THAT(outcome.errors, HasSubstr("link from 'B' to 'A' closes a cycle"));
}

// Nobody calls loadIndex here: the record is missing until a package has been loaded.
TEST(Index, OfTheInstallationIsLoadedWithTheFirstPackage) {
  Site site;
  site.package("P");
  site.write("RTV_Metadata.index", kWidgetIndex);
  site.run([] {
    EXPECT_FALSE(theDictionary().getIndexRecord("Widget"));
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_TRUE(theDictionary().getIndexRecord("Widget"));
  });
}

// The first question settles the answer for every type, so Late stays unseen although its package
// is loaded afterwards. Removing First takes away Both and makes the next question collect again.
TEST(UsableExtensions, AreThoseOfTheFirstQuestionUntilOneOfThemIsRemoved) {
  Site site;
  site.package("Base", R"(<Class Name="B"/><Class Name="C" SuperName="B"/><Class Name="Other"/>)");
  site.package("First", R"(<Extension Name="Both" ScopeNames="B;C"/><Extension Name="No" ScopeNames="Other"/>)",
               R"(UseNames="Base")");
  site.package("Later", R"(<Extension Name="Late" ScopeNames="B"/>)", R"(UseNames="Base")");
  site.run([] {
    Answer a;
    const auto usable = [&](const char* type) {
      return a.of(theManager()->GetUsableExtensionNamesForType(type, a.names));
    };
    ASSERT_EQ(loadPackages("First"), S_OK);
    // Both names B and C as scopes and C derives from B, so it is found twice.
    EXPECT_THAT(usable("C"), ElementsAre("Both", "Both"));
    ASSERT_EQ(loadPackages("Later"), S_OK);
    EXPECT_THAT(usable("B"), ElementsAre("Both"));
    ASSERT_EQ(removePackage("First"), S_OK);
    EXPECT_THAT(usable("C"), ElementsAre("Late"));
    EXPECT_THAT(usable("Unknown"), ElementsAre("failure"));
  });
}

}  // namespace
