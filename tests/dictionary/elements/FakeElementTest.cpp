/*
 * Checks that an element standing in for a real one has no label or package on its own, and takes
 * both from the package that is set as its owner.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicFakeElement.h"
#include "platform/component/QAVRef.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

TEST(FakeElement, TakesItsAnswersFromAnOwningPackage) {
  Site site;
  // The file bears the name of the package, and the key is the tag that the element reports once
  // Shop owns it.
  site.write("Shop.QAVNls", R"(Shop.UNDEFINED="Label";)");
  const Outcome outcome = site.run([] {
    const auto fake = QAVMakeRef<NyxDicFakeElement>(WEMDicATTRIBUTEMASK);
    const auto package = [&] { return receive<WEMIDicPackage>([&](auto out) { return fake->GetPackage(out); }); };
    QAVUnicodeString text;
    EXPECT_EQ(fake->GetNLSTag(text), E_FAIL);
    EXPECT_EQ(fake->GetNLSValue(text), E_FAIL);
    EXPECT_FALSE(package());

    ASSERT_EQ(fake->setOwnedBy(implementationOf<NyxDicObj>(createPackage("Shop"))), S_OK);
    EXPECT_EQ(fake->GetXNLSTag(), "Shop.UNDEFINED");
    EXPECT_EQ(fake->GetNLSValue(text), S_OK);
    EXPECT_EQ(text, "Label");
    EXPECT_EQ(nameOf(package()), "Shop");
    // Nothing is written for it, and the attempt is logged.
    EXPECT_EQ(xmlTextOf(fake.get()), "");
  });
  EXPECT_THAT(outcome.errors, testing::HasSubstr("BuildXMLFile is faked "));
}

}  // namespace
