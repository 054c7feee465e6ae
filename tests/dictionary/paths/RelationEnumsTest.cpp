/*
 * Asks the free functions for roles and semantics, which search the enumerations of package
 * "RELATION_ENUMS" by name or by value. The tests go from a loaded package through one that the
 * search must load itself to contents in which nothing can be found, and end with a path of the
 * example installation.
 */
#include "QAVPLMDictionary/QAVPLMSemantics/QAVPLMRelationshipSemantics.h"
#include "tests/dictionary/paths/PathFixture.h"

namespace {

// A template, since the search takes either a name or a number and the key decides which one is
// called.
template <class Key>
auto roleEnumerator(const Key& key) {
  return receive<WEMIDicEnumerator>([&](auto out) { return QAVPLMGetRoleEnumValue(key, *out); });
}

TEST(RelationEnums, AreSearchedByNameAndByValue) {
  PathSite().run([] {
    ASSERT_EQ(loadPackages("RELATION_ENUMS"), S_OK);
    const auto role = roleEnumerator("Follower");
    EXPECT_EQ(nameOf(role.get()), "Follower");
    EXPECT_EQ(nameOf(roleEnumerator(1).get()), "Driver");
    const auto byValue = receive<WEMIDicEnumerator>([](auto out) { return QAVPLMGetSemanticsEnumValue(1, *out); });
    EXPECT_EQ(nameOf(byValue.get()), "Reference");

    EXPECT_EQ(QAVPLMCheckEnumValue(role.get(), "C_RoleEnum"), S_OK);
    // An enumerator belongs to the enumeration that declares it, so a role is no valid value for
    // the semantics.
    EXPECT_EQ(QAVPLMCheckEnumValue(role.get(), "C_SemanticsEnum"), E_FAIL);
    EXPECT_EQ(QAVPLMCheckEnumValue(nullptr, "C_RoleEnum"), E_FAIL);

    // The pointer starts on a real enumerator, so that null after the miss proves that the search
    // has cleared it.
    WEMIDicEnumerator* missed = role.get();
    EXPECT_EQ(QAVPLMGetRoleEnumValue(3, missed), E_FAIL);
    EXPECT_EQ(missed, nullptr);
    // "Driver" exists, but as a role: each search stays within its own enumeration.
    EXPECT_EQ(QAVPLMGetSemanticsEnumValue("Driver", missed), E_FAIL);
    EXPECT_EQ(QAVPLMGetRoleEnumValue("", missed), E_INVALIDARG);
  });
}

TEST(RelationEnums, LoadTheirPackageWhenItIsNotLoaded) {
  PathSite().run([] {
    WEMIDicEnumerator* found = nullptr;
    // An empty name is refused before the package is looked for, so nothing is loaded yet. The
    // next search, by value, loads the package.
    EXPECT_EQ(QAVPLMGetRoleEnumValue("", found), E_INVALIDARG);
    EXPECT_THAT(loadedPackages(), IsEmpty());
    EXPECT_EQ(nameOf(roleEnumerator(2).get()), "Follower");
    EXPECT_THAT(loadedPackages(), ElementsAre("RELATION_ENUMS"));
  });
}

TEST(RelationEnums, FindingNothingIsAlwaysAFailure) {
  Site site;
  site.run([] {
    WEMIDicEnumerator* found = nullptr;
    EXPECT_TRUE(FAILED(QAVPLMGetRoleEnumValue(1, found)));
  });
  // A process does not look again for a package that it has once failed to find.
  site.run([] {
    WEMIDicEnumerator* found = nullptr;
    // Three ways to have the package and still find nothing: no enumeration at all, one without
    // enumerators, and a class that bears its name.
    for (const char* content : {"", R"(<Enum Name="C_RoleEnum"/>)", R"(<Class Name="C_RoleEnum"/>)"}) {
      ASSERT_EQ(loadText("RELATION_ENUMS", content), S_OK);
      EXPECT_TRUE(FAILED(QAVPLMGetRoleEnumValue(1, found))) << content;
      EXPECT_TRUE(FAILED(QAVPLMGetRoleEnumValue("Driver", found))) << content;
      ASSERT_EQ(removePackage("RELATION_ENUMS"), S_OK);
    }
  });
}

TEST(RelationEnums, GiveThePathOfTheExampleItsRoleAndSemantics) {
  Installation site;
  site.copy("examples/installation");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("BikeShop"), S_OK);
    WEMIDicSubRelationship_var path;
    classNamed("Bicycle")->GetSubRelationship("FrameDrawing", path);
    ASSERT_TRUE(path);
    QAVUnicodeString name, role, category;
    path->ProducePathCharacteristics(name, role, category);
    // The characteristics are plain texts. Looking them up proves that the example uses a role and
    // a category that its own enumerations know.
    EXPECT_TRUE(roleEnumerator(role));
    QAVPLMRelationshipSemantics semantics;
    EXPECT_EQ(QAVPLMRelationshipSemantics::GetSemanticsByName(category, semantics), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace
