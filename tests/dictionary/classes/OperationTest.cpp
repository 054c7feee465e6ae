/*
 * Checks operations, which name the attributes of a class that take part in, for example, Create,
 * from loading through binding to export and removal. Each test builds a Site and does its work
 * inside site.run, and those that expect messages or their absence compare the error text
 * afterwards. A class operation belongs to the package of its operation but is bound to a class
 * that may come from another package, so the two are also loaded and removed separately.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicGenericClass.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicClassOperation.h"
#include "QAVPLMDictionary/NYXDicBase/classes/operations/NyxDicOperation.h"
#include "QAVPLMDictionary/NYXDicBase/packages/NyxDicPackage.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kOperatedClasses[] = R"(
  <Class Name="Part"><Simple Name="Mass" Type="Double"/><Simple Name="Cost" Type="Double"/></Class>
  <Class Name="Screw" SuperName="Part"><Simple Name="Pitch" Type="Double"/></Class>
  <Class Name="Bolt" SuperName="Screw"/>)";

// Screw is listed before Part and Mass appears under both, which lets a test tell the order of the
// supers from the order of declaration. The exported text is compared with this string as it
// stands, so its line breaks, indentation and leading newline count.
constexpr char kCreateOperation[] = R"(
<Operation Name="Create">
  <ClassOperation TargetName="Screw">
    <AttributeOperation TargetName="Pitch"/>
    <AttributeOperation TargetName="Mass"/>
  </ClassOperation>
  <ClassOperation TargetName="Part">
    <AttributeOperation TargetName="Mass"/>
  </ClassOperation>
</Operation>)";

Texts attributesTakingPart(const char* className, const char* operation = "Create") {
  QAVListPtrIUnknown attributes;
  EXPECT_EQ(classNamed(className)->getAttributesForOperation(operation, &attributes), S_OK);
  return takeNames(attributes);
}

NyxDicOperation* createOperationOf(const char* package) {
  return nyx_element_cast<NyxDicOperation>(
      implementationOf<NyxDicPackage>(packageNamed(package))->getElement("Create"));
}

TEST(Operation, AClassListsTheAttributesOfItsSupersFirst) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", std::string(kCreateOperation) + kOperatedClasses), S_OK);
    EXPECT_THAT(attributesTakingPart("Part"), ElementsAre("Mass"));
    // Part gives Mass, then Screw gives Pitch and Mass, and Bolt adds none. The repeated Mass is
    // kept.
    EXPECT_THAT(attributesTakingPart("Bolt"), ElementsAre("Mass", "Pitch", "Mass"));
    EXPECT_THAT(attributesTakingPart("Bolt", "Delete"), IsEmpty());
    EXPECT_EQ(xmlTextOf(createOperationOf("P")), kCreateOperation);

    QAVListPtrIUnknown downloadable;
    // Screw has a class operation of its own and answers S_OK even though the list stays empty.
    // Bolt has none itself and answers S_FALSE.
    for (const auto& [name, rc] : {std::pair("Screw", S_OK), std::pair("Bolt", S_FALSE)}) {
      auto* operated = implementationOf<NyxDicGenericClass>(classNamed(name));
      EXPECT_EQ(operated->getDownloadableAttributesForOperation("Create", &downloadable), rc);
    }
    EXPECT_TRUE(downloadable.empty());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Operation, AClassOperationWithOnlyPropertiesIsExportedAsAnEmptyElement) {
  Site site;
  site.package("P",
               R"(<Class Name="C"/><Operation Name="Create"><ClassOperation TargetName="C" Note="x"/></Operation>)");
  site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    EXPECT_THAT(xmlTextOf(createOperationOf("P")), HasSubstr(R"(<ClassOperation TargetName="C"/>)"));
  });
}

TEST(Operation, ItPartsFromTheClassesOfAnotherPackageWhicheverGoesFirst) {
  Site site;
  site.package("Base", kOperatedClasses);
  site.package("Site", kCreateOperation, R"(UseNames="Base")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Site"), S_OK);
    // A class takes one class operation for each operation name, so a second Create fails to load,
    // and Part still lists a single Mass.
    EXPECT_EQ(loadText("Rival", kCreateOperation), E_FAIL);
    EXPECT_THAT(attributesTakingPart("Part"), ElementsAre("Mass"));
    ASSERT_EQ(removePackage("Site"), S_OK);
    EXPECT_THAT(attributesTakingPart("Bolt"), IsEmpty());

    ASSERT_EQ(loadPackages("Site"), S_OK);
    // This class operation belongs to Site, so it outlives Base: it loses its class but keeps the
    // target name as a property, and Site can still be removed afterwards.
    const auto* classOperation = implementationOf<NyxDicGenericClass>(classNamed("Part"))->getClassOperation("Create");
    ASSERT_TRUE(classOperation);
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_FALSE(classOperation->getClass());
    EXPECT_EQ(classOperation->getPropertyValue("TargetName"), "Part");
    EXPECT_EQ(removePackage("Site"), S_OK);
  });
  EXPECT_THAT(outcome.errors,
              HasSubstr("failed to add 'ClassOperation Rival.Create.Screw#Create' to 'Class Base.Screw'"));
}

TEST(Operation, ACacheHoldsNoneAndSaysSoForEach) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", std::string(kCreateOperation) + R"(<Operation Name="Delete"/>)" + kOperatedClasses), S_OK);
    const std::string text = cacheTextOf(packageNamed("P").get());
    // Finding a class proves that the cache text was written, so the missing operations are not
    // due to an empty text.
    EXPECT_THAT(text, HasSubstr(R"(<Class Name="Bolt")"));
    EXPECT_THAT(text, testing::Not(HasSubstr("Operation")));
  });
  const std::string line = "cache persistency is not implemented for element '";
  EXPECT_THAT(outcome.errors, HasSubstr(line + "Operation P.Create'"));
  EXPECT_THAT(outcome.errors, HasSubstr(line + "Operation P.Delete'"));
}

TEST(Operation, BadDeclarationsFailTheLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<ClassOperation TargetName="Nut"/>)", "No 'Nut' Class or RelationClass was found"},
      {R"(<ClassOperation TargetName="Part"><AttributeOperation TargetName="Pitch"/></ClassOperation>)",
       "Attribute 'Pitch' was not found in 'Class P.Part'"},
      {R"(<ClassOperation TargetName="Part"/><ClassOperation TargetName="Part"/>)",
       "NyxDicOperation::CreateClassOperation('Part') failed ! "},
      {R"(<ClassOperation TargetName="Part"><AttributeOperation TargetName="Mass"/>
          <AttributeOperation TargetName="Mass"/></ClassOperation>)",
       "NyxDicClassOperation::createAttributeOperation('Mass') failed ! "},
      {R"(<AttributeOperation TargetName="Mass"/>)", "Internal stack_ParentStack and _ParentTypeStack are corrupted; "},
  };
  Site site;
  for (const auto& testCase : cases) {
    // The classes are valid in each case, which leaves the operation's body as the cause of the
    // failure. Pitch fails on Part because Screw, a sub class, declares it: the search does not go
    // down the chain.
    const std::string content =
        std::string(kOperatedClasses) + "<Operation Name='O'>" + testCase.first + "</Operation>";
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadText("P", content), E_FAIL) << content; });
    EXPECT_THAT(outcome.errors, HasSubstr(testCase.second));
  }
}

TEST(Operation, OnlyAResourcePackageReadWithoutPrerequisitesMayLackItsClasses) {
  Site site;
  site.run([] { EXPECT_EQ(loadText("P", kCreateOperation, R"(ModelerType="Resources")"), E_FAIL); });
  // Both runs load the same resource package, which declares no classes; the setting alone turns
  // the failure into a load without errors.
  site.set("NYXDIC_PREREQ_PACKAGES_NOLOAD");
  const Outcome outcome =
      site.run([] { EXPECT_EQ(loadText("P", kCreateOperation, R"(ModelerType="Resources")"), S_OK); });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Operation, AClassOperationNeverKeepsTheUuidItIsGiven) {
  Site site;
  site.run([] {
    ASSERT_EQ(loadText("P", R"(<Operation Name="Create"/>)"), S_OK);
    const QAVString className = "Part";
    const QAVDbBinary uuid(QAVUuid::generate());
    NyxDicClassOperation* created = nullptr;
    // Refused for want of an out pointer, and without creating anything: the same name works in
    // the next call and is refused as taken in the last one. No class Part is loaded, so creating
    // a class operation does not depend on its class.
    EXPECT_EQ(createOperationOf("P")->createClassOperation(&className, &uuid, nullptr), E_INVALIDARG);
    ASSERT_EQ(createOperationOf("P")->createClassOperation(&className, &uuid, &created), S_OK);
    EXPECT_EQ(created->name(), "Part#Create");
    EXPECT_NE(created->getUuid(), uuid.toUuid());
    EXPECT_EQ(createOperationOf("P")->createClassOperation(&className, &uuid, &created), E_FAIL);
  });
}

}  // namespace
