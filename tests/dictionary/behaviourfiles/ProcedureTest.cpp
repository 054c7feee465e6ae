/*
 * Checks where a procedure gets its parameters from, how bounds are read, how long a procedure
 * made in memory can be found by name, and whether packages survive being written as cache text
 * and read again. The tests that need files write a procedure package "Geo", load it in a scenario
 * and read it through the interfaces. Lists of parameters are compared as one text, so their order
 * counts as well.
 */
#include <array>

#include "QAVPLMDictionary/NYXDicBehave/files/NyxDicProcedure.h"
#include "tests/dictionary/behaviourfiles/BehaviourSite.h"

using testing::HasSubstr;

namespace {

// Solves the references before it writes the text. If the package is not found or a reference
// fails, the result is "fails", which equals none of the expected texts.
std::string behaviourCacheText(const char* file) {
  NyxDicEmofPackage* package = nullptr;
  QAVUnicodeString text;
  if (FAILED(theBehaviour().getPackage(file, package)) || FAILED(theBehaviour().solvePendingReferences()))
    return "fails";
  EXPECT_EQ(package->buildCacheBuffer(text), S_OK);
  return text.str();
}

}  // namespace

TEST(Procedure, TakesItsParametersFromItsSignatureOrItsLanguage) {
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Geo'");
  // The parameters stand out of order on purpose: sorted by Order they are -4, 1, 3 and 2500.
  // "plain" has no Order and comes right after "first", where another 1 would come. The directions
  // vary in case to show that case does not matter there.
  site.procedures("Geo", R"(
    <Signature id="S">
      <Parameter Name="far" Direction="out" Order="2500"/><Parameter Name="third" Direction="InOut" Order="3"/>
      <Parameter Name="first" Direction="in" Order="1"/><Parameter id="plain" Direction="IN"/>
      <Parameter Name="negative" Order="-4"/>
    </Signature>
    <Procedure Name="Native"><Implementation Language="C"/><Signature href="S"/></Procedure>
    <Procedure Name="SignedScript"><Implementation Language="TLQ"/><Signature href="S"/></Procedure>
    <Procedure Name="Twice"><Implementation Language="C"/><Implementation Language="C"/><Signature href="S"/></Procedure>
    <Procedure Name="Script"><Implementation Language="TLQ"/></Procedure>
    <Procedure Name="LowerCase"><Implementation Language="tlq"/></Procedure>
    <Procedure Name="TwoScripts"><Implementation Language="TLQ"/><Implementation Language="TLQ"/></Procedure>
    <Procedure Name="Confused"><Implementation Language="C"/><Signature href="Native"/></Procedure>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const char* all = "negative first plain third far ";
    // The columns are the name, all parameters, the inputs and the outputs. "third" is InOut and
    // appears in both, "negative" has no direction and appears in neither. With a signature, the
    // language still decides how inputs and outputs are told apart, so "SignedScript" gives the
    // pair of a script, and "Twice", with two implementations, gives none. "LowerCase" fails
    // because the language is compared with case.
    const std::array<const char*, 4> cases[] = {
        {"Native", all, "first plain third ", "third far "},
        {"SignedScript", all, "InputIds ", "OutputIds "},
        {"Twice", all, "fails", "fails"},
        {"Script", "InputIds OutputIds ", "InputIds ", "OutputIds "},
        {"LowerCase", "fails", "fails", "fails"},
        {"TwoScripts", "fails", "fails", "fails"},
        {"Confused", "fails", "fails", "fails"},
    };
    for (const auto& [name, parameters, inputs, outputs] : cases) {
      const QAVHandle<WEMIDicProcedure> procedure = procedureNamed(name);
      // Needed because parametersOf says "fails" for a missing procedure too, which would pass for
      // an expected failure.
      ASSERT_TRUE(procedure) << name;
      EXPECT_EQ(parametersOf(procedure), parameters) << name;
      EXPECT_EQ(parametersOf(procedure, &WEMIDicSubRoutine::getInputParameters), inputs) << name;
      EXPECT_EQ(parametersOf(procedure, &WEMIDicSubRoutine::getOutputParameters), outputs) << name;
    }
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Illegal reference to 'Procedure Geo.Native' as the 'Signature'"));
}

TEST(Procedure, BoundsCountOnlyForSeveralValues) {
  BehaviourSite site;
  site.package("P", "", "UseProcedures='Geo'");
  // The three parameters vary the spelling of MultiValuated and the bounds: " 2x" is read as 2,
  // "true" does not count as yes, and the last one gives no bounds at all.
  site.procedures("Geo", R"(<Procedure Name="Area"><Signature href="S"/></Procedure><Signature id="S">
    <Parameter MultiValuated="YES" Lower=" 2x" Upper="7" DataType="Real"/>
    <Parameter MultiValuated="true" Lower="2" Upper="7"/><Parameter MultiValuated="yes"/></Signature>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    QAVListPtrIUnknown parameters;
    ASSERT_EQ(procedureNamed("Area")->getParameters(parameters), S_OK);
    Texts described;
    for (IUnknown* entry : parameters) {
      // Adopting the entry gives its reference back at the end of each round.
      const auto parameter = QAVHandle<WEMIDicParameterB>::adopt(static_cast<WEMIDicParameterB*>(entry));
      int lower = 0, upper = 0;
      unsigned char isMultiValuated = false;
      QAVString type;
      parameter->getLowerBound(lower);
      parameter->getUpperBound(upper);
      parameter->isMultivaluated(isMultiValuated);
      parameter->getDataType(type);
      described.push_back(type.str() + (isMultiValuated ? "*" : "") + std::to_string(lower) + ".." +
                          std::to_string(upper));
    }
    // "true" leaves a single value, so its bounds 2 and 7 are ignored and 1..1 is reported.
    // Several values without bounds give 0..-1, where -1 stands for no upper limit.
    EXPECT_EQ(described, (Texts{"Real*2..7", "1..1", "*0..-1"}));
  });
}

TEST(Procedure, ALocalOneIsKnownByNameWhileItLives) {
  Site().run([] {
    theManager();
    auto local = QAVMakeRef<NyxDicProcedure>(R"(Scripts\Area.KProc)", "TLQ");
    // A second procedure of the same name comes and goes at once. The first one must still be
    // found afterwards, so the end of one may not remove the name of the other.
    QAVMakeRef<NyxDicProcedure>(R"(Scripts\Area)", "C").reset();

    QAVListPtrIUnknown implementations;
    ASSERT_EQ(procedureNamed(R"(Scripts\Area)")->getImplementations(implementations), S_OK);
    const auto implementation =
        WEMIDicImplementation_var::adopt(static_cast<WEMIDicImplementation*>(implementations[1]));
    // Ends the procedure while its implementation is still held. The name is gone at once, but the
    // location and language can still be read through the adopted handle.
    local.reset();
    EXPECT_FALSE(procedureNamed(R"(Scripts\Area)"));

    QAVString location, language;
    implementation->getFileLocation(location);
    implementation->getLanguage(language);
    EXPECT_EQ(location.str() + " " + language.str(), R"(Scripts\Area.KProc TLQ)");
  });
}

TEST(Procedure, PackagesReadBackFromTheirCacheText) {
  BehaviourSite site;
  site.procedures("Geo", R"(
    <Procedure Name="Area" id="p1"><Implementation Name="I" FileLocation="a&amp;&quot;b" Language="C"/><Signature href="s1"/></Procedure>
    <Procedure Name="Abstract"><Signature href="Types.meth#T"/></Procedure>
    <Procedure Name="Bare"/>
    <Signature id="s1" Name="Sized">
      <Parameter id="x" Direction="in" Order="2" MultiValuated="yes" Upper="5"/>
      <Parameter Name="y" id="y" DataType="Real" MultiValuated="yes"/><Parameter Name="z" Lower="3"/>
    </Signature>)");
  site.methods("Types",
               R"(<MethodType id="m1" Name="Export"><Usage Name="U"/><Signature href="Geo.proc#s1"/></MethodType>
                           <MethodType Name="Empty"/><Signature id="T"><Parameter Name="t"/></Signature>)");
  // The expected text is a normal form. Bounds are written only for several values that were given
  // one: "x" gets Lower 0 beside its Upper 5, "y" gets none, and "z" loses its Lower 3. The id of
  // "y" is left out because it equals the name.
  const std::string procedures = R"(<ProcedurePackage xmlns="PLMDictionaryProcedure" Name="Geo">
<Procedure Name="Area" id="p1">
<Implementation Name="I" FileLocation="a&amp;&quot;b" Language="C"/>
<Signature href="s1"/>
</Procedure>
<Procedure Name="Abstract">
<Signature href="Types.meth#T"/>
</Procedure>
<Procedure Name="Bare"/>
<Signature id="s1" Name="Sized">
<Parameter Name="" Direction="in" Order="2" DataType="" MultiValuated="Yes" Lower="0" Upper="5" id="x"/>
<Parameter Name="y" Direction="" DataType="Real" MultiValuated="Yes"/>
<Parameter Name="z" Direction="" DataType="" MultiValuated="No"/>
</Signature>
</ProcedurePackage>
)";
  // A usage or method type that has only a name gets it as its id, as "U" and "Empty" show.
  const std::string methods = R"(<MethodPackage xmlns="PLMDictionaryMethod" Name="Types">
<MethodType id="m1" Name="Export">
<Usage Name="U" id="U"/>
<Signature href="Geo.proc#s1"/>
</MethodType>
<MethodType id="Empty"/>
<Signature id="T">
<Parameter Name="t" Direction="" DataType="" MultiValuated="No"/>
</Signature>
</MethodPackage>
)";
  // Used for both runs. One package is asked for with its extension and the other without, and "y"
  // and "z", which have no Order, come before "x" with its 2.
  const auto check = [&] {
    EXPECT_EQ(behaviourCacheText("Geo.proc"), procedures);
    EXPECT_EQ(behaviourCacheText("Types"), methods);
    EXPECT_EQ(parametersOf(procedureNamed("Area")), "y z x ");
    EXPECT_EQ(parametersOf(procedureNamed("Abstract")), "t ");
  };
  EXPECT_EQ(site.run(check).errors, "");
  // The cache texts now replace the sources. The second run must write the same texts again, so
  // writing and reading lose nothing more.
  site.write("metadata/procedures/Geo.proc", procedures);
  site.write("metadata/methods/Types.meth", methods);
  EXPECT_EQ(site.run(check).errors, "");
}
