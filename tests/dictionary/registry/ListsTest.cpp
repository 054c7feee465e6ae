/*
 * Checks the lists that the dictionary makes over several types at once: trees of derived types,
 * types by database name, extensions without a target, role names and system attributes. Each test
 * loads one package and compares names in order, since the order is part of what is promised.
 * drawnTree turns the two parallel lists of a tree, elements and depths, into one line of text.
 */
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

/// The names of a tree, each after one "." for each level.
std::string drawnTree(WEMDicTYPE kind, const char* root, int maxDepth, bool extensionsOnly, HRESULT expected = S_OK) {
  QAVRawCollint depths{7};
  QAVListPtrIUnknown elements;
  EXPECT_EQ(theManager()->GetTree(kind, root, depths, &elements, maxDepth, extensionsOnly), expected);
  EXPECT_EQ(depths.Size(), elements.Size());
  std::string drawn;
  int position = 0;
  // The list of depths counts from 1, hence the increment before the access. The root has depth 0
  // and gets no dot.
  for (const std::string& name : takeNames(elements)) drawn += std::string(depths[++position], '.') + name + " ";
  return drawn;
}

TEST(Lists, ATreeHasSubTypesThenExtensionsThenDisciplinesEachInByteOrder) {
  Site().run([] {
    ASSERT_EQ(loadText("Model", R"(
      <Class Name="Root"/>
      <Class Name="b" SuperName="Root"/><Class Name="B" SuperName="Root"/><Class Name="a" SuperName="Root"/>
      <Class Name="Leaf" SuperName="B"/>
      <Extension Name="E" ScopeNames="Root;R"/><Extension Name="F" SuperName="E"/>
      <Discipline Name="D" TypeNames="Root"/>
      <RelationClass Name="R"/><RelationClass Name="S" SuperName="R"/>)"),
              S_OK);
    // Byte order puts "B" before "a" and "a" before "b". Each type is followed by its own subtree,
    // so "Leaf" comes right after "B", and the extension and the discipline follow the subtypes.
    EXPECT_EQ(drawnTree(WEMDicCLASS, "Root", -1, false), "Root .B ..Leaf .a .b .E ..F .D ");
    // A depth of 1 keeps the direct children and drops "Leaf" and "F". The value -1 sets no limit,
    // and 0 leaves the root alone.
    EXPECT_EQ(drawnTree(WEMDicCLASS, "Root", 1, false), "Root .B .a .b .E .D ");
    EXPECT_EQ(drawnTree(WEMDicCLASS, "Root", 0, false), "Root ");
    EXPECT_EQ(drawnTree(WEMDicCLASS, "Root", -1, true), "Root .E ..F ");
    // An extension as root is found under the class kind. Asked for as an extension, it gives
    // S_FALSE and an empty tree.
    EXPECT_EQ(drawnTree(WEMDicCLASS, "E", -1, false), "E .F ");
    EXPECT_EQ(drawnTree(WEMDicRELATIONCLASS, "R", -1, false), "R .S .E ..F ");
    EXPECT_EQ(drawnTree(WEMDicEXTENSION, "E", -1, false, S_FALSE), "");
    // A root of another kind counts as not found: "R" is a relation class.
    EXPECT_EQ(drawnTree(WEMDicCLASS, "R", -1, false, E_FAIL), "");
    EXPECT_EQ(drawnTree(WEMDicENUM, "Root", -1, false, E_FAIL), "");
  });
}

TEST(Lists, FindTypesByDatabaseNameAndExtensionsThatExtendNothing) {
  Site().run([] {
    ASSERT_EQ(loadText("Model", R"(
      <Class Name="A" DatabaseName="T"/><Class Name="B" DatabaseName="U"/><RelationClass Name="R" DatabaseName="T"/>
      <Extension Name="E" ScopeNames="A" DatabaseName="T"/><Extension Name="F" SuperName="E"/>
      <Extension Name="Lost" ScopeNames="Absent"/>)"),
              S_OK);
    QAVListPtrIUnknown found;
    // An empty database name is an error, while a name that no type uses merely gives S_FALSE.
    EXPECT_EQ(theManager()->GetClassListByDatabaseName("", &found), E_FAIL);
    EXPECT_EQ(theManager()->GetClassListByDatabaseName("V", &found), S_FALSE);
    EXPECT_EQ(theManager()->GetClassListByDatabaseName("T", &found), S_OK);
    // This adds to the list that the call before has filled. "F" is not in it, although its super
    // "E" has the database name.
    EXPECT_EQ(theManager()->GetRelationClassListByDatabaseName("T", &found), S_OK);
    EXPECT_EQ(takeNames(found), (Texts{"A", "E", "R"}));

    // "F" names no scope either, but it derives from "E" and so is no orphan. "Lost" is one,
    // because its scope does not exist.
    EXPECT_EQ(theManager()->GetOrphanExtensions(&found), S_OK);
    EXPECT_EQ(takeNames(found), Texts{"Lost"});
  });
}

TEST(Lists, GiveTheRoleNamesAndTheSortedSystemAttributes) {
  const Outcome outcome = Site().run([] {
    ASSERT_EQ(loadText("RELATION_ENUMS", R"(
      <Enum Name="C_RoleEnum"><Enumerator Name="Owner" Value="1"/><Enumerator Name="Context" Value="2"/></Enum>
      <Class Name="PLMMigration"><Simple Name="Mass" Type="Double"/></Class><Class Name="PLMHistoryEntry"/>)"),
              S_OK);
    // The roles keep the order of their declaration: "Owner" comes before "Context".
    EXPECT_EQ(textsOf(theDictionary().getAvailableRoleNames()), (Texts{"Owner", "Context"}));
    // The system attributes are sorted by their full names, so "PLMHistoryEntry" comes first
    // although it is declared last. The declared attribute "Mass" is not among them.
    EXPECT_EQ(textsOf(theDictionary().getAllSystemAttributes()),
              (Texts{"RELATION_ENUMS.PLMHistoryEntry.reserved", "RELATION_ENUMS.PLMHistoryEntry.reservedby",
                     "RELATION_ENUMS.PLMMigration.reserved", "RELATION_ENUMS.PLMMigration.reservedby"}));
  });
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace
