/*
 * Loads a package that holds one child of each kind and checks the order in which it lists them,
 * which of them the cache text and the exported file contain, and what removing masks or the whole
 * package does to them. The children are declared in a mixed order, so an expected order below is
 * the package's own. The tests share one loader, which has to run inside a site.
 */
#include <cstdlib>
#include <regex>

#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::ElementsAre;

/// One child of each kind, declared in another order than the package's own.
constexpr char kOneOfEachKind[] = R"(
  <Mask Name="theMask"/>
  <AttributeMask Name="theAttributeMask"/>
  <GlobalSimple Name="theGlobal" Type="String"/>
  <Function Name="theFunction"/>
  <PathType Name="thePathType"/>
  <Discipline Name="theDiscipline" TypeNames="theClass"/>
  <UniqueKey Name="theKey" ClassName="theClass" AttributeNames="Number"/>
  <RelationClass Name="theRelation"/>
  <Extension Name="theExtension"/>
  <Class Name="theClass"><Simple Name="Number" Type="String"/></Class>
  <Enum Name="theEnum"/>
  <Interface Name="theInterface"/>
  <ApplicationService Name="theService"/>
  <ClassRule Name="theRule"/>)";

/// The reader takes flat tables at build time only.
NyxDicPackage& loadOneOfEachKind() {
  // These are EXPECT checks because an ASSERT returns without a value, which a function that
  // returns a reference cannot do.
  EXPECT_EQ(loadText("Shop", kOneOfEachKind), S_OK);
  NyxDicPackage& shop = *implementationOf<NyxDicPackage>(packageNamed("Shop"));
  EXPECT_EQ(shop.createFlatTable("theTable", "", nullptr), S_OK);
  return shop;
}

/// The names of those children in a written text, in order.
Texts childrenWrittenIn(const std::string& text) {
  // The prefix "the" keeps out nested names such as the attribute Number of theClass. Group 1
  // holds the bare name, and a child is found only if Name is its first attribute.
  const std::regex child("<\\w+ Name=\"(the\\w+)\"");
  return Texts(std::sregex_token_iterator(text.begin(), text.end(), child, 1), std::sregex_token_iterator());
}

template <class Interface>
Texts listedBy(const NyxDicPackage& package, HRESULT (NyxDicPackage::*list)(QAVListVal<QAVHandle<Interface>>&) const) {
  QAVListVal<QAVHandle<Interface>> handles;
  EXPECT_EQ((package.*list)(handles), S_OK);
  return namesOf(handles);
}

TEST(PackageOfEveryKind, ListsItsChildrenListAfterList) {
  Site().run([] {
    NyxDicPackage& shop = loadOneOfEachKind();

    QAVListPtrIUnknown list;
    EXPECT_EQ(shop.GetElements(&list), S_OK);
    // Taking the names also empties the list, which lets it be reused below. There, three calls in
    // a row append to it, and their results come out together in call order.
    const Texts names = takeNames(list);
    EXPECT_THAT(names, ElementsAre("theExtension", "theClass", "theEnum", "theInterface", "theService", "theRule",
                                   "theRelation", "theKey", "theDiscipline", "thePathType", "theFunction", "theGlobal",
                                   "theTable", "theMask", "theAttributeMask"));
    for (const std::string& name : names) EXPECT_TRUE(shop.getElement(name)) << name;

    EXPECT_EQ(shop.GetElements(WEMDicMASK, &list), S_OK);
    EXPECT_EQ(shop.GetInterfaces(&list), S_OK);
    EXPECT_EQ(shop.getFunctions(list), S_OK);
    EXPECT_THAT(takeNames(list), ElementsAre("theMask", "theInterface", "theFunction"));
    EXPECT_THAT(listedBy(shop, &NyxDicPackage::GetRelationClasses), ElementsAre("theRelation"));
    EXPECT_THAT(listedBy(shop, &NyxDicPackage::GetPathTypes), ElementsAre("thePathType"));
    EXPECT_THAT(listedBy(shop, &NyxDicPackage::GetFlatTables), ElementsAre("theTable"));
  });
}

TEST(PackageOfEveryKind, WritesEachKindInTheFormsThatHoldIt) {
  Site().run([] {
    loadOneOfEachKind();
    // The cache text leaves out the enum, the service, the rule, the flat table and both masks.
    // The file below has the first three but drops the global and the function.
    const WEMIDicPackage_var shop = packageNamed("Shop");
    EXPECT_THAT(childrenWrittenIn(cacheTextOf(shop)),
                ElementsAre("theExtension", "theClass", "theInterface", "theRelation", "theDiscipline", "thePathType",
                            "theKey", "theGlobal", "theFunction"));

    Texts inFile = {"theExtension", "theClass",    "theEnum",       "theInterface", "theService",
                    "theRule",      "theRelation", "theDiscipline", "thePathType",  "theKey"};
    // The value is compared with its case: "true" suppresses the mask, while "TRUE" does not and
    // theMask is written last. The attribute mask stays out of the file either way.
    setenv("NYXDIC_BuildXMLFile_NoMask", "true", 1);
    EXPECT_EQ(childrenWrittenIn(xmlTextOf(shop)), inFile);
    inFile.push_back("theMask");
    setenv("NYXDIC_BuildXMLFile_NoMask", "TRUE", 1);
    EXPECT_EQ(childrenWrittenIn(xmlTextOf(shop)), inFile);
  });
}

TEST(PackageOfEveryKind, ForgetsThatItsMasksAreLoadedOnlyWhenItRemovesSome) {
  Site().run([] {
    loadOneOfEachKind();
    const WEMIDicPackage_var shop = packageNamed("Shop");
    // The first pass removes the masks and reads back 0. The second finds none to remove, so the
    // state set just before survives and reads back as -1, although 0 was handed in.
    for (const int afterRemoval : {0, -1}) {
      int state = 0;
      shop->SetLoadMaskCompleted(&state);
      EXPECT_EQ(shop->RemoveMasks(), S_OK);
      shop->GetLoadMaskCompleted(&state);
      EXPECT_EQ(state, afterRemoval);
      EXPECT_FALSE(elementNamed("Shop", "theMask") || elementNamed("Shop", "theAttributeMask"));
    }
  });
}

TEST(PackageOfEveryKind, TakesEveryChildAlongWhenItIsRemoved) {
  Site().run([] {
    // The links are taken before the removal and turn false once their object is gone, which a raw
    // pointer could not show.
    std::vector<NyxDicLink<NyxDicObj>> children;
    for (NyxDicObj* child : loadOneOfEachKind().children().ofKind(WEMDicUNDEF)) {
      children.emplace_back(child);
    }
    ASSERT_EQ(removePackage("Shop"), S_OK);
    // The name is read only when the check fails, and then the link still has its child.
    for (const auto& child : children) EXPECT_FALSE(child) << child->getName().view();
  });
}

}  // namespace
