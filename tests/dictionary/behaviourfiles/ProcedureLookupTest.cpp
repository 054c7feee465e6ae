/*
 * Checks which procedure a type hands out for a usage of a method type, and whether it claims to
 * support that method type. The fixture writes one method file, one procedure file and the package
 * "Base" with the class "Part"; the lookup tests add packages that inherit from "Part", extend it
 * or list it. A scenario then loads them and compares short texts such as "One yes S_OK", which
 * answersOf puts together from both questions. Logged errors are compared after the run, since
 * they come with its outcome.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicMethod.h"
#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "QAVPLMDictionary/NYXDicTools/ResultLabel.h"
#include "tests/dictionary/behaviourfiles/BehaviourSite.h"

using testing::HasSubstr;

namespace {

/// A method of the type "ExportScope"; with a procedure, one that serves the usage "Review".
std::string exportMethod(const std::string& implementation, const std::string& procedure = "") {
  // Built in any case but used only with a procedure: exportMethod("Self", "One") refers to
  // Geo.proc#One, while exportMethod("AsFather") says only which method type it realizes.
  const std::string forUsage = "<ProcedureForUsage><Usage href='Scopes.meth#Review'/><UsedProcedure href='Geo.proc#" +
                               procedure + "'/></ProcedureForUsage>";
  return "<Method ImplementationType='" + implementation + "'><RealizeMethodType href='Scopes.meth#ExportScope'/>" +
         (procedure.empty() ? "" : forUsage) + "</Method>";
}

std::string typeText(const std::string& tag, const std::string& attributes, const std::string& content = "") {
  return "<" + tag + " " + attributes + ">" + content + "</" + tag + ">";
}

class ProcedureLookup : public testing::Test {
 protected:
  ProcedureLookup() {
    // "Review" and "Make" are both usages of "ExportScope", but no method in the package files
    // serves "Make", which lets the tests ask for a known usage without a procedure. "OpenScope"
    // has no usage at all.
    site.methods("Scopes", R"(<MethodType id="ExportScope"><Usage id="Review"/><Usage id="Make"/></MethodType>
                              <MethodType id="OpenScope"/>)");
    site.procedures("Geo", "<Procedure Name='One'/><Procedure Name='Two'/>");
    site.package("Base", typeText("Class", "Name='Part'", exportMethod("Self", "One")), "ModelerType='Top'");
  }

  BehaviourSite site;
};

/// The name of the procedure that a call hands out, else its result.
template <class Call>
std::string handedOut(Call call) {
  // A procedure counts for more than the result: its name is returned whatever the HRESULT says.
  // The text "S_OK" therefore means that the call succeeded and handed out nothing. The adopted
  // handle releases the reference that came with the pointer.
  WEMIDicProcedure* procedure = nullptr;
  const HRESULT rc = call(&procedure);
  if (!procedure) return QAVUnicodeString(getHResultLabel(rc)).str();
  QAVString name;
  QAVHandle<WEMIDicProcedure>::adopt(procedure)->getName(name);
  return name.str();
}

/// What a type finds for a usage of "ExportScope", and whether it supports that method type.
template <class Type>
std::string answersOf(Type* type, const char* usage = "Review") {
  if (!type) return "missing";
  NyxDicProcedure* procedure = nullptr;
  const HRESULT rc = type->getProcedureForMethodUsage("ExportScope", usage, &procedure);
  // Starts as true so that a "no" proves that the call has written its answer, even where it
  // fails, as for "Orphan".
  unsigned char isSupported = true;
  const HRESULT supportRc = type->supportMethodType("ExportScope", isSupported);
  const QAVUnicodeString found = procedure ? procedure->getName().asQUS() : QAVUnicodeString(getHResultLabel(rc));
  return (found + (isSupported ? " yes " : " no ") + getHResultLabel(supportRc)).str();
}

NyxDicGenericClass* genericClassNamed(const char* name) { return theDictionary().getGenericClass(name, false, false); }

// Builds the method in memory instead of reading it from a package file. Its reference to the
// method type stays pending until solvePendingReferences is called.
QAVRef<NyxDicMethod> olderMethod(const char* implementation, const char* type = "Scopes.meth#ExportScope") {
  auto method = QAVMakeRef<NyxDicMethod>();
  method->addPropertyValue("ImplementationType", implementation);
  method->addPendingHypertextReference(type, "RealizeMethodType");
  return method;
}

// Returns the new element so that the caller can say where the procedure comes from: a reference
// named "UsedProcedure", or a file location with a language.
NyxDicEmofElement& addOlderUsage(NyxDicMethod& method, const char* usage) {
  NyxDicEmofElement* forUsage = nullptr;
  method.createPropertyElement("ProcedureForUsage", forUsage, "");
  forUsage->addPendingHypertextReference(usage, "Usage");
  return *forUsage;
}

TEST_F(ProcedureLookup, EachKindOfTypeAnswersOrPassesTheQuestionOn) {
  // A method of another method type. It tells a type that has methods, but none for "ExportScope",
  // from one without methods: "Other" answers S_OK with no procedure, "Silent" S_FALSE.
  const std::string open =
      "<Method ImplementationType='Self'><RealizeMethodType href='Scopes.meth#OpenScope'/></Method>";
  site.package(
      "P",
      typeText("Class", "Name='Heir' SuperName='Part'", open + exportMethod("AsFather")) +
          typeText("Class", "Name='GrandHeir' SuperName='Heir'", exportMethod("AsFather")) +
          typeText("Class", "Name='Silent' SuperName='Part'") +
          typeText("Class", "Name='Other' SuperName='Part'", open) +
          typeText("Class", "Name='Refusing' SuperName='Part'", exportMethod("None")) +
          typeText("Class", "Name='Undecided'", exportMethod("Self", "Two") + exportMethod("None")) +
          typeText("Class", "Name='Overruling' SuperName='Silent'", exportMethod("AsFather") + exportMethod("Self")) +
          typeText("Class", "Name='Orphan'", exportMethod("AsFather")) +
          typeText("Class", "Name='Trade' SuperName='Part' Discipline='Yes'", open) +
          typeText("Extension", "Name='Own' ScopeNames='Part'", exportMethod("Self", "Two")) +
          typeText("Extension", "Name='SubOwn' SuperName='Own'", exportMethod("AsFather")) +
          typeText("Extension", "Name='Plain' ScopeNames='Part'") +
          typeText("Extension", "Name='Scoped' ScopeNames='Part;Refusing' Discipline='Yes'") +
          typeText("PathType", "Name='Link'") +
          typeText("Extension", "Name='Linked' ScopeNames='Link;Part' Discipline='Yes'") +
          typeText("Extension", "Name='UnderOwn' SuperName='Own' Discipline='Yes'"),
      "ModelerType='Top' UseNames='Base'");
  site.package("Site", typeText("Class", "Name='Custom' SuperName='Part'", exportMethod("Self", "Two")),
               "ModelerType='Custo' UseNames='Base'");
  // Runs twice, before and after "Base" is removed and loaded again, so both rounds must give the
  // same answers.
  const auto expectAnswers = [] {
    // "GrandHeir" passes the question to "Heir" and that one to "Part", which gives One. "Silent"
    // has no method and does not ask its super class. In "Undecided" the first method yields Two
    // while the later "None" denies the support; in "Overruling" the later "Self" grants it. The
    // disciplines "Trade", "Scoped", "Linked" and "UnderOwn" find a procedure through their super
    // type or scope, yet report no support.
    const std::pair<const char*, const char*> cases[] = {
        {"Part", "One yes S_OK"},         {"Heir", "One yes S_OK"},           {"GrandHeir", "One yes S_OK"},
        {"Silent", "S_FALSE no S_FALSE"}, {"Other", "S_OK no S_FALSE"},       {"Refusing", "S_FALSE no S_FALSE"},
        {"Undecided", "Two no S_FALSE"},  {"Overruling", "S_FALSE yes S_OK"}, {"Orphan", "E_FAIL no E_FAIL"},
        {"Trade", "One no S_FALSE"},      {"Custom", "One yes S_OK"},         {"Own", "Two yes S_OK"},
        {"SubOwn", "Two yes S_OK"},       {"Plain", "S_FALSE no S_FALSE"},    {"Scoped", "One no S_FALSE"},
        {"UnderOwn", "Two no S_FALSE"},   {"Linked", "One no S_FALSE"},
    };
    for (const auto& [name, answers] : cases) EXPECT_EQ(answersOf(genericClassNamed(name)), answers) << name;
    EXPECT_EQ(answersOf(theDictionary().getDiscipline("Trade")), "One no S_FALSE");
    // The support does not depend on the usage. For the unserved "Make" a class answers S_FALSE,
    // whereas the extension "Own" fails and logs the error expected after the run.
    EXPECT_EQ(answersOf(genericClassNamed("Part"), "Make"), "S_FALSE yes S_OK");
    EXPECT_EQ(answersOf(genericClassNamed("Own"), "Make"), "E_FAIL yes S_OK");
  };
  const Outcome outcome = site.run([&] {
    ASSERT_EQ(loadPackages("P;Site"), S_OK);
    expectAnswers();
    // What the types of the packages that stay find through a removed one comes back with it.
    ASSERT_EQ(removePackage("Base"), S_OK);
    ASSERT_EQ(loadPackages("Base"), S_OK);
    expectAnswers();

    const WEMIDicClass_var heir = classNamed("Heir");
    // Without a method type, the usage alone leads to the procedure. With one, the usage must
    // belong to it: "Review" is no usage of "OpenScope", although "Heir" has a method of that
    // type.
    EXPECT_EQ(handedOut([&](auto out) { return heir->getProcedureForMethodUsage("Review", out); }), "One");
    EXPECT_EQ(handedOut([&](auto out) { return heir->getProcedureForMethodUsage("OpenScope", "Review", out); }),
              "E_FAIL");
    // A class refuses to answer for a method type without a usage; the discipline in the next test
    // does answer.
    EXPECT_EQ(handedOut([&](auto out) { return heir->getProcedureForMethodType("ExportScope", out); }), "E_FAIL");
    EXPECT_EQ(heir->getProcedureForMethodUsage("Review", nullptr), E_FAIL);
    const WEMIDicExtension_var extension = elementNamed("P", "SubOwn");
    EXPECT_EQ(handedOut([&](auto out) { return extension->GetProcedure("ExportScope", "Review", out); }), "Two");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("_SuperClass is NULL for class Orphan"));
  EXPECT_THAT(outcome.errors, HasSubstr("ProcedureForUsage 'Make' was not found for 'Extension P.Own'"));
}

TEST_F(ProcedureLookup, ADisciplineReadsOnlyMethodsOfTheOlderForm) {
  site.package("P",
               typeText("Class", "Name='Silent'") + typeText("Class", "Name='Orphan'", exportMethod("AsFather")) +
                   typeText("Discipline", "Name='Own' TypeNames='Part'", exportMethod("Self", "One")) +
                   R"(<Discipline Name="OfTwo" TypeNames="Part;Silent"/><Discipline Name="OfSilent" TypeNames="Silent"/>
                      <Discipline Name="OfOrphan" TypeNames="Orphan"/><Discipline Name="Confused" TypeNames="Part"/>)",
               "ModelerType='Top' UseNames='Base'");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const auto discipline = [](const char* name) { return theDictionary().getDiscipline(name); };
    const WEMIDicDiscipline_var own = elementNamed("P", "Own");
    // The package text gives "Own" a method that names One, yet nothing is handed out. The answers
    // further down come from the methods added with addMethod.
    EXPECT_EQ(handedOut([&](auto out) { return own->getProcedureForMethodUsage("Review", out); }), "S_FALSE");

    const auto self = olderMethod("Self");
    addOlderUsage(*self, "Scopes.meth#Review").addPendingHypertextReference("Geo.proc#Two", "UsedProcedure");
    // The second usage names a script file instead of a procedure of a package. The procedure is
    // then known by the file name without its extension, here "Script".
    NyxDicEmofElement& scripted = addOlderUsage(*self, "Scopes.meth#Make");
    scripted.addPropertyValue("FileLocation", "Script.KProc");
    scripted.addPropertyValue("Language", "TLQ");
    discipline("Own")->addMethod(*self);
    // The reference returned by olderMethod ends with the statement, so the discipline has to hold
    // one of its own for the later questions to be answered.
    for (const char* name : {"OfTwo", "OfSilent", "OfOrphan"}) discipline(name)->addMethod(*olderMethod("AsFather"));
    // The reference leads to a usage where a method type belongs, which makes both questions to
    // "Confused" fail.
    discipline("Confused")->addMethod(*olderMethod("Self", "Scopes.meth#Review"));
    // Has to come before the questions, since the references of the methods built above are still
    // pending.
    ASSERT_EQ(theBehaviour().solvePendingReferences(), S_OK);

    // Without a usage the discipline hands out Two, the procedure of the usage that was added
    // first.
    EXPECT_EQ(handedOut([&](auto out) { return own->getProcedureForMethodType("ExportScope", out); }), "Two");
    EXPECT_EQ(handedOut([&](auto out) { return own->getProcedureForMethodUsage("Make", out); }), "Script");
    EXPECT_EQ(answersOf(discipline("Own"), "Unknown"), "S_OK yes S_OK");
    // With "AsFather" a discipline asks the types it lists. "OfTwo" gets One from "Part" although
    // "Silent" has nothing to offer, and "OfOrphan" passes on the failure of its class.
    EXPECT_EQ(answersOf(discipline("OfTwo")), "One yes S_OK");
    EXPECT_EQ(answersOf(discipline("OfSilent")), "S_OK no S_FALSE");
    EXPECT_EQ(answersOf(discipline("OfOrphan")), "E_FAIL no E_FAIL");
    EXPECT_EQ(answersOf(discipline("Confused")), "E_FAIL no E_FAIL");

    QAVUnicodeString text;
    EXPECT_EQ(self->buildCacheBuffer(text), S_OK);
    // Only the beginning is compared; the text goes on after the opening tag of the scripted
    // usage.
    EXPECT_THAT(text.str(), testing::StartsWith(R"(<Method ImplementationType="Self">
<RealizeMethodType href="Scopes.meth#ExportScope"/>
<ProcedureForUsage>
<Usage href="Scopes.meth#Review"/>
<UsedProcedure href="Geo.proc#Two"/>
</ProcedureForUsage>
<ProcedureForUsage FileLocation="Script.KProc" Language="TLQ">)"));

    ASSERT_EQ(discipline("Own")->createAsClass(), S_OK);
    EXPECT_EQ(answersOf(genericClassNamed("Own")), "Two yes S_OK");
    // The class now refers to itself as its origin. The lookup has to notice the cycle and fail
    // instead of going round for ever; the support is still answered.
    discipline("Own")->setFromClass(genericClassNamed("Own"));
    EXPECT_EQ(answersOf(genericClassNamed("Own")), "E_FAIL yes S_OK") << "a cycle";

    EXPECT_EQ(removePackage("P"), S_OK);
    // The script procedure goes with its package, although this scenario still holds the method
    // that named it.
    EXPECT_FALSE(procedureNamed("Script"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("can be used only for a Discipline that refers to one, and only one Class"));
}

TEST_F(ProcedureLookup, APackageWithTypesNeedsWhatItsMethodsUse) {
  site.package("Ignoring", typeText("Class", "Name='A'", exportMethod("None", "One")), "UseProcedures='Geo'");
  // Both methods use the package "Geo", which must be listed once. In "Ignoring" the method says
  // "None", so its procedure makes no prerequisite, even though the package itself names Geo in
  // UseProcedures.
  site.package("Using", typeText("Class", "Name='B'", exportMethod("Self", "One") + exportMethod("Self", "Two")));
  site.run([] {
    ASSERT_EQ(loadPackages("Ignoring;Using"), S_OK);
    QAVListValQAVUnicodeString names;
    theDictionary().findPackage("Using")->GetDirectPrereqProcedurePackageNames(names);
    EXPECT_EQ(textsOf(names), Texts{"Geo"});
    // The list still holds "Geo" from the call before, so an empty result also shows that the call
    // clears it.
    theDictionary().findPackage("Ignoring")->GetDirectPrereqProcedurePackageNames(names);
    EXPECT_EQ(textsOf(names), Texts{});
  });
}

TEST(ExampleInstallation, AnAssemblyIsExportedAsAPartIs) {
  Installation site;
  site.copy("examples/installation");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("BikeShop"), S_OK);
    const auto procedureFor = [](const char* usage) {
      return receive<WEMIDicProcedure>(
          [&](auto out) { return classNamed("Assembly")->getProcedureForMethodUsage(usage, out); });
    };
    EXPECT_EQ(parametersOf(procedureFor("ForReview")), "Root Found ");
    EXPECT_EQ(parametersOf(procedureFor("ForManufacturing")), "InputIds OutputIds ");
  });
  // The example has to load and answer without a single logged error.
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace
