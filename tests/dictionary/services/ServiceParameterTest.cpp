/*
 * Builds the input, output and return parameters of a service through calls, and checks what is
 * kept, exported and removed. Each test starts from loadMoveService, then creates groups on the
 * service and parameters in the groups. A group belongs to its service, which gives the same one
 * again while it exists; removing the package or the group ends that.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicPrimitive.h"
#include "tests/dictionary/services/ServiceFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The groups in the text are skipped by the reader.
QAVHandle<WEMIDicService> loadMoveService() {
  EXPECT_EQ(loadText("P", R"(<Interface Name="Movable"><Service Name="Move">
                               <ReturnParameter><SimpleParameter Name="Done"/></ReturnParameter>
                             </Service></Interface>)"),
            S_OK);
  return serviceOf(interfaceNamed("P", "Movable"), "Move");
}

// A template, because each kind of group has its own interface with the same creation call. The
// primitive is read before and after it is set, to show that a new parameter has none.
template <class Group>
void addSimpleParameter(const Group& group, const QAVString& name, WEMDicPRIMITIVEType type, int maxLength) {
  const auto parameter =
      receive<WEMIDicSimpleParameter>([&](auto out) { return group->CreateSimpleParameter(&name, nullptr, out); });
  const auto primitive = [&] {
    return receive<WEMIDicPrimitive>([&](auto out) { return parameter->GetPrimitive(out); });
  };
  EXPECT_FALSE(primitive());
  // The primitive comes from the dictionary, by type, and is not created for the parameter.
  EXPECT_EQ(parameter->SetPrimitive(QAVHandle<WEMIDicPrimitive>(theDictionary().getPrimitive(type)).get()), S_OK);
  EXPECT_TRUE(primitive());
  parameter->SetMaxLength(maxLength);
}

TEST(ServiceParameter, GroupsAreMadeOnceAndExportedSoThatTheFileLoads) {
  Site site;
  const Outcome outcome = site.run([] {
    const auto move = loadMoveService();
    // The loaded text does contain a ReturnParameter, so this failure shows that no group was made
    // from it.
    WEMIDicReturnParameter* missing = nullptr;
    EXPECT_EQ(move->GetReturnParameter(&missing), E_FAIL);

    // The outputs are created before the inputs on purpose: the export below still writes
    // InputParameters first.
    const auto outputs = receive<WEMIDicOutputParameters>([&](auto out) { return move->CreateOutputParameters(out); });
    const auto inputs = receive<WEMIDicInputParameters>([&](auto out) { return move->CreateInputParameters(out); });
    const auto again =
        receive<WEMIDicInputParameters>([&](auto out) { EXPECT_EQ(move->CreateInputParameters(out), S_FALSE); });
    // The second creation gives S_FALSE and the existing group. The implementation objects are
    // compared, which proves that it is the same one.
    EXPECT_EQ(implementationOf<NyxDicObj>(again), implementationOf<NyxDicObj>(inputs));
    EXPECT_EQ(nameOf(inputs.get()), "Move_InputParameters");

    const QAVString target("Target");
    addSimpleParameter(inputs, "Label", WEMDicPRIMITIVE_STRING, 20);
    addSimpleParameter(inputs, "Steps", WEMDicPRIMITIVE_INTEGER, 4);
    // The call fails for want of an output, but the parameter is made: Target appears in the list
    // read below.
    EXPECT_EQ(inputs->CreateRelationshipParameter(&target, nullptr, nullptr), E_FAIL);
    EXPECT_TRUE(receive<WEMIDicRelationshipParameter>(
        [&](auto out) { return outputs->CreateRelationshipParameter(&target, nullptr, out); }));

    QAVListPtrIUnknown parameters;
    EXPECT_EQ(inputs->GetParameters(&parameters), S_OK);
    EXPECT_THAT(takeNames(parameters), ElementsAre("Label", "Steps", "Target"));
    EXPECT_EQ(cacheTextOf(move.get()), "<Service Name=\"Move\"/>\n");
    // The length 20 is written for the String, but the length 4 of the Integer is not.
    // Relationship parameters are left out as well, so Target is missing from the inputs and the
    // outputs end up as an empty element.
    EXPECT_EQ(xmlTextOf(move.get()), R"(
<Service Name="Move">
  <InputParameters>
    <SimpleParameter Name="Label" Type="String" MaxLength="20"/>
    <SimpleParameter Name="Steps" Type="Integer"/>
  </InputParameters>
  <OutputParameters/>
</Service>)");

    const std::string exported = xmlTextOf(interfaceNamed("P", "Movable").get());
    ASSERT_EQ(removePackage("P"), S_OK);
    // The handle outlives the package: the object can still be asked, and says that it is null.
    EXPECT_TRUE(implementationOf<NyxDicObj>(inputs)->isNull());
    // The export is loaded under another package name, which shows that the groups it contains do
    // not stop the reader.
    EXPECT_EQ(loadText("Q", exported), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(ServiceParameter, AServiceReturnsOneParameter) {
  Site site;
  const Outcome outcome = site.run([] {
    const auto move = loadMoveService();
    const auto result = receive<WEMIDicReturnParameter>([&](auto out) { return move->CreateReturnParameter(out); });
    const auto parameter = [&] { return receive<WEMIDicElement>([&](auto out) { return result->GetParameter(out); }); };
    // Asking before a parameter exists gives an empty handle and the message that _Parameter is
    // not defined.
    EXPECT_FALSE(parameter());

    const QAVString first("First"), second("Second");
    // As with the groups, the missing output gives E_FAIL although First is created. It then takes
    // the only place, so Second is refused even though it is of another kind.
    EXPECT_EQ(result->CreateRelationshipParameter(&first, nullptr, nullptr), E_FAIL);
    WEMIDicSimpleParameter* refused = nullptr;
    EXPECT_EQ(result->CreateSimpleParameter(&second, nullptr, &refused), E_FAIL);
    EXPECT_EQ(nameOf(parameter().get()), "First");
    EXPECT_EQ(removePackage("P"), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr(" _Parameter is not defined"));
  EXPECT_THAT(outcome.errors, HasSubstr(" has already been defined for "));
}

// As other components of the platform may, through the exported class. With no handle left on it, the group is
// destroyed at once, so its service must have let it go.
TEST(ServiceParameter, AGroupRemovedAloneLeavesItsServiceAtOnce) {
  Site site;
  site.run([] {
    const auto move = loadMoveService();
    // Creates the group or finds the existing one, and drops the handle before returning.
    // Afterwards only the service can be keeping the group alive.
    const auto inputs = [&] {
      return implementationOf<NyxDicObj>(
          receive<WEMIDicInputParameters>([&](auto out) { return move->CreateInputParameters(out); }));
    };
    ASSERT_NE(inputs(), nullptr);
    EXPECT_EQ(inputs()->RemoveFromDictionary(), S_OK);

    // The service must answer as if it had never had the group, and its export must not mention
    // it. The next call to inputs then creates a new one.
    WEMIDicInputParameters* missing = nullptr;
    EXPECT_EQ(move->GetInputParameters(&missing), E_FAIL);
    EXPECT_THAT(xmlTextOf(move.get()), Not(HasSubstr("InputParameters")));
    EXPECT_NE(inputs(), nullptr) << "made again";
    EXPECT_EQ(removePackage("P"), S_OK);
  });
}

}  // namespace
