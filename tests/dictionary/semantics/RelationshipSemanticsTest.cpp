/*
 * Writes semantics catalogues into an Installation and reads them back through
 * QAVPLMRelationshipSemantics. One test follows a good catalogue from the search path to the five
 * values of a single semantics; the other feeds bad catalogues and expects an empty list and a
 * message. Files and variables are set before run, because the lambda given to run does the
 * reading.
 */
#include <gmock/gmock.h>

#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"
#include "tests/support/process/Installation.h"

namespace {

using Semantics = QAVPLMRelationshipSemantics;

const std::string owning =
    "<Semantics Name='Owning' PropagOnDelete='Outward' Visibility='No' Orientation='Out' SynchroSensitivity='Last'/>";

TEST(RelationshipSemantics, ComeFromTheFirstFileOnThePath) {
  Installation site;
  // Link gives its attributes in another order than Owning, plus an extra one. The bare Semantics
  // and the Other element must add nothing, so four children give a list of two.
  site.write("first/PLMRelationshipSemantics.xml",
             "<!DOCTYPE Definitions SYSTEM 'PLMRelationshipSemantics.dtd'><Definitions>" + owning +
                 "<Semantics/><Other a='1'/><Semantics SynchroSensitivity='PathAndLast' Orientation='InOut' Extra='x' "
                 "Visibility='Yes' PropagOnDelete='Inward' Name='Link'/></Definitions>");
  site.write("second/PLMRelationshipSemantics.xml", "<Definitions/>");
  // Entries without a catalogue are passed over, and the colon separates as the semicolon does. If
  // second were taken, its empty Definitions would give no semantics.
  site.set("QAVDictionaryPath", "none;;absent:first;second");
  site.run([] {
    QAVListValQAVPLMRelationshipSemantics list;
    ASSERT_EQ(Semantics::ListAvailableRelationshipSemantics(list), S_OK);
    ASSERT_EQ(list.Size(), 2);
    Semantics link;
    EXPECT_EQ(Semantics::GetSemanticsByName("Link", link), S_OK);
    // Names are matched with their case. The failed search must also leave link as it was, which
    // the comparison with list[2] checks; positions start at 1.
    EXPECT_EQ(Semantics::GetSemanticsByName("owning", link), E_FAIL);
    EXPECT_TRUE(link == list[2]);

    QAVUnicodeString name;
    SRPropagOnDelete propagation{};
    SRVisibility visibility{};
    SROrientation orientation{};
    SRSynchroSensitivity sensitivity{};
    ASSERT_EQ(link.GetSemantics(name, propagation, visibility, orientation, sensitivity), S_OK);
    EXPECT_EQ(std::tuple(name, propagation, visibility, orientation, sensitivity),
              std::tuple("Link", SRPropagOnDelete_Inward, SRVisibility_Yes, SROrientation_InOut,
                         SRSynchroSensitivity_PathAndLast));

    // The same five values do not make a listed semantics: such an object answers E_FAIL and
    // differs from Link.
    const Semantics byHand(name, propagation, visibility, orientation, sensitivity);
    EXPECT_EQ(byHand.GetSemantics(name, propagation, visibility, orientation, sensitivity), E_FAIL);
    EXPECT_TRUE(byHand != link);
  });
}

TEST(RelationshipSemantics, AnyFailureLeavesTheListEmpty) {
  const std::string file = "PLMRelationshipSemantics.xml";
  const auto catalogueWith = [](const std::string& attributes) {
    return "<Definitions>" + owning + "\n<Semantics PropagOnDelete='None' Visibility='No' SynchroSensitivity='None' " +
           attributes + "/></Definitions>";
  };
  const struct {
    std::string path, text, message;
  } cases[] = {
      {"elsewhere.xml", "", " GetXMLAndDTDFilePath failed"},
      {file + "/makes-it-a-directory", "", "CreateInputSourceFromFile"},
      {file, catalogueWith("Name='N' Orientation='inout'"), " XMLReader->Parse() failed"},
      {file, catalogueWith("Orientation='In'"), "[line:2;"},
  };
  Installation site;
  for (const auto& [path, text, message] : cases) {
    // The directory case leaves a directory under the catalogue's name, which has to go before a
    // file can be written there.
    site.remove(file);
    site.write(path, text);
    const Outcome outcome = site.run([] {
      // The list starts with one element, so that an empty list afterwards proves that the failing
      // call cleared it.
      QAVListValQAVPLMRelationshipSemantics list{Semantics()};
      EXPECT_EQ(Semantics::ListAvailableRelationshipSemantics(list), E_FAIL);
      EXPECT_TRUE(list.empty());
    });
    EXPECT_THAT(outcome.errors, testing::HasSubstr(message));
  }
}

}  // namespace
