/*
 * Checks the text that comments, roles and properties of dictionary elements produce, both in the
 * XML export and in the cache. Each test builds or loads a small model inside a Site run and
 * compares xmlTextOf or cacheTextOf with literal text, so a change of escaping, indentation or
 * order fails here.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "platform/system/QAVFile.h"
#include "tests/support/model/Inspection.h"
#include "tests/support/model/Site.h"

namespace {

using testing::HasSubstr;
using testing::Not;

void setText(const QAVHandle<WEMIDicComment>& comment, const QAVUnicodeString& text) { comment->SetFreeText(&text); }

TEST(Comment, IsWrittenReadablyWithItsNewestRoles) {
  Site().run([] {
    const WEMIDicPackage_var shop = createPackage("Shop");
    const auto comment = receive<WEMIDicOBRComment>([&](auto out) { return shop->CreateOBRComment(out); });
    const auto newRole = [&] { return receive<WEMIDicRole>([&](auto out) { return comment->CreateRole(out); }); };
    EXPECT_EQ(xmlTextOf(comment), "\n<OBRComment>\n</OBRComment>");
    EXPECT_FALSE(receive<WEMIDicRole>([&](auto out) { return comment->GetRole(out); }));

    setText(comment, "a < b & \"c\" > ]]>");
    // Held through the creation of the second role, so that the end of the test can check that a
    // role which was replaced is detached too.
    const QAVHandle<WEMIDicRole> replaced = newRole();
    setText(replaced, "first");
    setText(newRole(), "second");
    // The null argument makes the call fail after the role exists, hence the empty ShortRole in
    // the text below.
    EXPECT_EQ(comment->CreateShortRole(nullptr), E_FAIL) << "but it is made";
    // In element text a lone > and the quotes stay as they are; the > that closes ]]> is escaped,
    // because XML forbids that sequence in content.
    EXPECT_EQ(
        xmlTextOf(comment),
        "\n<OBRComment>a &lt; b &amp; \"c\" > ]]&gt;\n  <Role>second</Role>\n  <ShortRole></ShortRole>\n</OBRComment>");
    EXPECT_THAT(cacheTextOf(shop), Not(HasSubstr("Comment")));

    // A descriptor opened for reading makes the write itself fail, and BuildXMLFile has to pass
    // that failure on.
    unsigned readOnly = 0;
    ASSERT_EQ(QAVFOpen("ListDictionaryResources.txt", "r", &readOnly), S_OK);
    EXPECT_TRUE(FAILED(implementationOf<NyxDicComment>(comment)->BuildXMLFile(readOnly, 0)));
    QAVFClose(readOnly);

    shop->CreateOBRComment(nullptr);
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_TRUE(implementationOf<NyxDicComment>(comment)->isNull());
    EXPECT_TRUE(implementationOf<NyxDicComment>(replaced)->isNull());
  });
}

TEST(Property, WhatTheOwnerDerivesIsExportedButNotCached) {
  Site().run([] {
    ASSERT_EQ(loadText("Shop", R"(
      <Class Name="Part">
        <Property Name="InstantiationType" Value="Other"/>
        <Simple Name="Size" Type="String" Note=""><Property Name="RangeAsEnumAuthorizedValues" Value="A"/></Simple>
      </Class>)"),
              S_OK);
    // The export shows both properties, the second one through the nested attribute, while the
    // cache text of the same class shows neither.
    for (const char* derived : {"InstantiationType", "RangeAsEnumAuthorizedValues"}) {
      EXPECT_THAT(xmlTextOf(classNamed("Part")), HasSubstr(derived));
      EXPECT_THAT(cacheTextOf(classNamed("Part")), Not(HasSubstr(derived)));
    }
    // An attribute given with an empty value still reaches the cache, as a property with an empty
    // value.
    EXPECT_THAT(cacheTextOf(classNamed("Part")), HasSubstr("<Property Name=\"Note\" Value=\"\"/>\n"));
  });
}

TEST(Property, AValueIsEscapedOnceUnlessAnUnsafePackageIsToldNotTo) {
  const auto expectWritten = [](const char* isUnsafe, const char* written) {
    const WEMIDicPackage_var shop = createPackage(isUnsafe);
    shop->addProperty("IsXMLUnsafe", isUnsafe);
    shop->addProperty("Rule", "a<b");
    EXPECT_THAT(cacheTextOf(shop), HasSubstr(written));
  };
  // One site serves both runs, and the setting is added between them. The raw < appears just where
  // the setting and IsXMLUnsafe="Yes" meet; the other three combinations give a&lt;b, not
  // a&amp;lt;b.
  Site site;
  site.run([&] {
    expectWritten("No", R"(Value="a&lt;b")");
    expectWritten("Yes", R"(Value="a&lt;b")");
  });
  site.set("NYXDIC_forgetEscapeNameToXML");
  site.run([&] {
    expectWritten("No", R"(Value="a&lt;b")");
    expectWritten("Yes", R"(Value="a<b")");
  });
}

}  // namespace
