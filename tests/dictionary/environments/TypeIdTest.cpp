/*
 * Checks which class a modeler, a package and a core type name lead to, both as a single answer
 * and as the list of all answers. A table of cases goes through expectAnswers, which puts both
 * questions to the manager for each row and derives the expected return codes from the row itself.
 * The questions are asked inside a site's run, once packages are loaded, and the errors gathered
 * in the outcome are checked after it. The last test asks the older calls, which hand out one kind
 * of type each.
 */
#include "platform/component/QAVRef.h"
#include "tests/dictionary/environments/FactorySite.h"

using testing::HasSubstr;

namespace {

struct TypeIdCase {
  const char* modeler;
  const char* package;
  const char* coreType;
  std::string first;  ///< Empty for a miss.
  // Independent of the single answer: Products with PLMPort yields PLMPort as the first class, yet
  // the list query fails.
  Texts all;
};

// An empty expectation stands for E_FAIL and anything else for S_OK, so a row carries no return
// codes. The trace names the three arguments, since a failure inside the loop would not tell its
// row.
void expectAnswers(std::initializer_list<TypeIdCase> cases) {
  for (const TypeIdCase& id : cases) {
    SCOPED_TRACE(testing::Message() << id.modeler << '/' << id.package << '/' << id.coreType);
    WEMIDicGenericClass_var first;
    EXPECT_EQ(theManager()->GetGenericClassFromTypeId(id.modeler, id.package, id.coreType, first),
              id.first.empty() ? E_FAIL : S_OK);
    EXPECT_EQ(nameOf(first.get()), id.first);

    QAVListValWEMIDicGenericClass_var all;
    EXPECT_EQ(theManager()->GetListOfGenericClassFromTypeId(id.modeler, id.package, id.coreType, all),
              id.all.empty() ? E_FAIL : S_OK);
    EXPECT_EQ(namesOf(all), id.all);
  }
}

}  // namespace

TEST(TypeId, NarrowsToThePackageThenTheModelerThenTheName) {
  FactorySite site;
  site.environment("Design", "Products Shop");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadThroughFactory(), S_OK);
    // The unknown package Absent gives Part and Assembly, just as an empty package does, and
    // leaves a message. The unknown modeler Nobody still gives Screw as the single answer, but no
    // list.
    expectAnswers({
        {"Products", "Shop", "RIDIzozReference", "Screw", {"Screw"}},
        {"Products", "", "RIDIzozReference", "Part", {"Part", "Assembly"}},
        {"Products", "Absent", "RIDIzozReference", "Part", {"Part", "Assembly"}},
        {"", "", "RIDIzozReference", "RIDIzozReference", {"RIDIzozReference"}},
        {"Products", "", "PLMPort", "PLMPort", {}},
        {"Nobody", "", "Screw", "Screw", {}},
        {"", "Shop", "Screw", "Screw", {"Screw"}},
        {"", "Products", "Screw", "Screw", {}},
        {"", "", "Priced", "Priced", {"Priced"}},
        {"", "Products", "RIDIzozInstance", "Usage", {"Usage"}},
        {"Products", "Shop", "RIDIzozInstance", "Usage", {"Usage"}},
        {"", "", "Usage", "Usage", {"Usage"}},
        {"", "Shop", "Usage", "", {}},
        {"Products", "Shop", "", "", {}},
    });
  });
  EXPECT_THAT(outcome.errors, HasSubstr("NyxDictionary::getPackage('Absent') failed !"));
  EXPECT_THAT(outcome.errors, HasSubstr("NyxDictionary::GetModeler('Nobody') failed !"));
  // This message belongs to the last row, whose core type is empty.
  EXPECT_THAT(outcome.errors, HasSubstr("iRIDIzozTypeName argument is NULL"));
}

TEST(TypeId, OnRequestACoreTypeDoesNotAnswerForAnotherModeler) {
  FactorySite site;
  // With this switch the question Products and PLMPort finds nothing, while the first test gets
  // PLMPort for it. An empty modeler still finds the core type, in both forms.
  site.set("NYXDIC_SmartGetClassFromTypeId");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Products"), S_OK);
    expectAnswers({
        {"Products", "", "PLMPort", "", {}},
        {"RIDIZOZ", "", "PLMPort", "PLMPort", {}},
        {"", "", "PLMPort", "PLMPort", {"PLMPort"}},
        {"Other", "", "Part", "Part", {}},
        {"Products", "", "RIDIzozRepInstance", "RIDIzozRepInstance", {}},
    });
  });
  EXPECT_EQ(outcome.errors, "") << "without an administration, an unknown modeler is only a warning";
}

TEST(TypeId, TheOlderFormsHandOutTheirOwnKindOnly) {
  const Outcome outcome = FactorySite().run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    const WEMIDicMgr_var manager = theManager();
    QAVRef<WEMIDicClass> type;
    // Under Products, RIDIzozInstance leads to the relation class Usage, which this call may not
    // hand out as a class.
    EXPECT_EQ(manager->GetClassFromTypeId("", "Products", "RIDIzozInstance", type.out()), E_FAIL);
    EXPECT_EQ(manager->GetClassFromTypeId("", "Products", "RIDIzozReference", type.out()), S_OK);
    EXPECT_EQ(nameOf(type.get()), "Part");

    QAVRef<WEMIDicRelationClass> relation;
    EXPECT_EQ(manager->GetRelationClassFromTypeId("M", "Shop", "RIDIzozInstance", relation.out()), E_FAIL);
    EXPECT_EQ(manager->GetRelationClassFromTypeId("", "Products", "RIDIzozInstance", relation.out()), S_OK);
    EXPECT_EQ(nameOf(relation.get()), "Usage");

    QAVRef<WEMIDicExtension> extension;
    EXPECT_EQ(manager->GetExtensionFromTypeId("", "", "Priced", extension.out()), S_OK);
    EXPECT_EQ(nameOf(extension.get()), "Priced");
    // Screw exists but is no extension: the call still returns S_OK, and the reference that held
    // Priced ends up empty. A caller must test the reference, not the code.
    EXPECT_EQ(manager->GetExtensionFromTypeId("", "", "Screw", extension.out()), S_OK);
    EXPECT_FALSE(extension);
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("NyxDictionary::getRelationClassFromTypeId ( 'M', 'Shop', 'RIDIzozInstance' ) failed !"));
}
