/*
 * Checks what an attribute reports about its exposure: who sees or edits it, whether it counts as
 * private, system or secured, and under which names and labels it is known. A test first writes
 * its package files, then hands its checks to withP, which runs them with package P loaded. Other
 * packages have to be loaded by the body itself, after P, because their classes may derive from
 * P's class C. Object-level calls go through attribute(), interface calls through simple(), and
 * both look in class C unless another class is named.
 */
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeExposure = AttributeFixture;

TEST_F(AttributeExposure, FollowsFromTheProtection) {
  // There is no Protection here on purpose, so that the first checks see an attribute without one.
  // The table further down then sets it on this same object.
  writeClass("<Simple Name='a' Type='String' OBRExposition='L1'><Property Name='IsBasic' Value='Yes'/></Simple>");
  withP([] {
    NyxDicAttribute& a = attribute("a");
    // Starting from VISIBLE makes it observable that the failing call still overwrites its output
    // with UNDEF.
    WEMDicPLMVISIBILITY visibility = WEMDicPLMVISIBILITY_VISIBLE;
    EXPECT_EQ(a.GetPLMVisibility(&visibility), E_FAIL);
    EXPECT_EQ(visibility, WEMDicPLMVISIBILITY_UNDEF);
    // Private without a declared Protection still means visible in default masks. With Protection
    // set to 'Private', the last number in the table is 0 instead.
    EXPECT_TRUE(a.isPrivate() && a.isSystemAttribute() && a.isVisibleInDefaultMask());

    // Visibility, exposition, editability, customer's access, OBR exposition, and visibility in default masks.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"User", {1, 1, 1, 2, 2, 1}},       {"Free", {2, 1, 1, 2, 2, 1}},       {"External", {2, 2, 1, 1, 2, 1}},
        {"ExternalIN", {2, 2, 1, 2, 2, 1}}, {"ExternalRO", {2, 2, 2, 1, 2, 1}}, {"Internal", {2, 3, 1, 0, 1, 0}},
        {"InternalRO", {2, 3, 2, 0, 1, 0}}, {"Private", {2, 3, 2, 0, 1, 0}},
    };
    for (const auto& [protection, expected] : cases) {
      // Each round replaces the Protection left by the previous one, so no row may depend on an
      // earlier value. A failed set stops the test, since the answers would then belong to the
      // previous row.
      ASSERT_EQ(a.setAttribute("Protection", protection), S_OK);
      // The order must match the columns of the table. The fifth answer moves from 2 to 1 for the
      // internal and private rows although the declared OBRExposition stays 'L1', so Protection
      // has a say in it.
      const std::vector<int> answers = {
          get(a, &NyxDicAttribute::GetPLMVisibility),        get(a, &NyxDicAttribute::GetPLMExposition),
          get(a, &NyxDicAttribute::GetPLMClientEditability), a.GetCustoUserAccess(),
          get(a, &NyxDicAttribute::GetOBRExposition),        a.isVisibleInDefaultMask()};
      EXPECT_EQ(answers, expected) << protection;
    }
  });
}

// UIAccess decides over a wider CustoUserAccess: ReadWrite with ReadOnly gives READONLY, and
// ReadOnly with None gives NONE. Values are case-sensitive, so 'readwrite' ends as NONE rather
// than as full access. A SetOnlyOnce of 'Never' reads back as NO.
TEST_F(AttributeExposure, PropertiesNarrowTheCustomersAccess) {
  writeClass(R"(<Simple Name='none' Protection='User' CustoUserAccess='ReadOnly' UIAccess='None'/>
                <Simple Name='read' Protection='User' CustoUserAccess='ReadWrite' UIAccess='ReadOnly' SetOnlyOnce='Later'/>
                <Simple Name='misspelt' Protection='User' UIAccess='readwrite' SetOnlyOnce='Never'/>)");
  withP([] {
    EXPECT_EQ(simple("none")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_NONE);
    EXPECT_EQ(simple("read")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_READONLY);
    EXPECT_EQ(simple("misspelt")->GetCustoUserAccess(), WEMDicCUSTOUSERACCESS_NONE);
    EXPECT_EQ(simple("read")->GetSetOnlyOnceStatus(), WEMDicSETONLYONCE_LATER);
    EXPECT_EQ(simple("misspelt")->GetSetOnlyOnceStatus(), WEMDicSETONLYONCE_NO);
  });
}

TEST_F(AttributeExposure, NamesAndLabelsDependOnTheClass) {
  writeClass("<Simple Name='owner'/><Simple Name='g'><Property Name='Global' Value='Yes'/></Simple>");
  site.package("PLMABSTRACT", R"(<Class Name='D' SuperName='C'/>
                                 <Class Name='Other'><Simple Name='owner'/></Class>)");
  site.write("P.QAVNls", "P.C.owner=\"Owner\";\n");
  site.write("PLMABSTRACT.QAVNls", "PLMABSTRACT.D.owner=\"Keeper\";\n");
  withP([] {
    ASSERT_EQ(loadPackages("PLMABSTRACT"), S_OK);
    EXPECT_EQ(simple("owner")->AttributeNameForDML(), "C.owner");
    EXPECT_EQ(simple("g")->AttributeNameForDML_PLMQL(), "g");
    EXPECT_FALSE(attribute("owner").IsSecured(nullptr));
    // Both attributes are called 'owner'; only the one declared in PLMABSTRACT is secured, so the
    // name alone does not decide.
    EXPECT_TRUE(attribute("owner", "Other").IsSecured(nullptr));

    QAVUnicodeString text;
    // D inherits 'owner' from C, and the tag is built from the class asked about and its package,
    // not from the class that declares the attribute.
    EXPECT_EQ(attribute("owner").getNLSTag(text, theDictionary().getClass("D", false, false)), S_OK);
    EXPECT_EQ(attribute("owner").getNLSTag(text, theDictionary().getClass("Other", false, false)), E_FAIL);
    // The failed request for Other left the tag of the successful call before it in place.
    EXPECT_EQ(text, "PLMABSTRACT.D.owner");

    EXPECT_EQ(simple("owner")->GetNLSValue(text, WEMIDicGenericClass_var(classNamed("D"))), S_OK);
    EXPECT_EQ(text, "Keeper");
    // Without a class the label is that of the declaring class, here P.C.owner. With D it was the
    // one from D's own catalogue.
    EXPECT_EQ(simple("owner")->GetNLSValue(text, nullptr), S_OK);
    EXPECT_EQ(text, "Owner");
    // The catalogue of P has no entry for 'g', and a missing label is a failure rather than an
    // empty text.
    EXPECT_EQ(simple("g")->GetNLSValue(text, nullptr), E_FAIL);
  });
}

TEST_F(AttributeExposure, HasNoLabelInAClassThatDoesNotInheritIt) {
  writeClass("<Simple Name='a'/>");
  site.package("Q", "<Class Name='D' SuperName='C'/><Class Name='Other'/>");
  // The catalogue does hold a label for Other, so the refusals below can only come from the
  // missing inheritance.
  site.write("Q.QAVNls", "Q.D.a=\"Derived\";\nQ.Other.a=\"Stranger\";\n");
  const Outcome outcome = withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    const WEMIDicSimple_var a = simple("a");
    QAVUnicodeString text;
    EXPECT_EQ(a->GetNLSTag(text, WEMIDicGenericClass_var(classNamed("D"))), S_OK);
    EXPECT_EQ(text, "Q.D.a");
    EXPECT_EQ(a->GetNLSValue(text, WEMIDicGenericClass_var(classNamed("D"))), S_OK);
    EXPECT_EQ(text, "Derived");

    const WEMIDicGenericClass_var other(classNamed("Other"));
    text = "kept";
    EXPECT_EQ(a->GetNLSTag(text, other), E_FAIL);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(a->GetNLSValue(text, other), E_FAIL);
    EXPECT_EQ(text, "kept");
  });
  // The digits after each '#' are matched loosely, as the test does not rely on particular
  // numbers.
  EXPECT_THAT(outcome.errors, ContainsRegex(" Class Other#[0-9]+ does not inherit from Class C#[0-9]+ and therefore "
                                            "does not contain Simple a#[0-9]+\\."));
}

TEST_F(AttributeExposure, TheAbstractOwnerMayBeLabelledByItsPLMName) {
  // With this setting the tag of 'owner' ends in V_user, but only for the attribute in
  // PLMABSTRACT. The one in P keeps its own name.
  site.set("NYXDIC_ZEPHRAN_MapAttribute");
  writeClass("<Simple Name='owner'/>");
  site.package("PLMABSTRACT", "<Class Name='Root'><Simple Name='owner'/></Class>");
  withP([] {
    ASSERT_EQ(loadPackages("PLMABSTRACT"), S_OK);
    QAVUnicodeString tag;
    EXPECT_EQ(attribute("owner", "Root").getNLSTag(tag, nullptr), S_OK);
    EXPECT_EQ(tag, "PLMABSTRACT.Root.V_user");
    EXPECT_EQ(attribute("owner").getNLSTag(tag, nullptr), S_OK);
    EXPECT_EQ(tag, "P.C.owner");
  });
}

TEST_F(AttributeExposure, InACoreTypeTheSystemAttributesAreTheUndeclaredOnes) {
  // The chain C, PLMPort, PLMEntity, BusinessType is what makes isIRPC hold for the attribute.
  site.package("P", R"(
      <Class Name='BusinessType'/><Class Name='PLMEntity' SuperName='BusinessType'/>
      <Class Name='PLMPort' SuperName='PLMEntity'/>
      <Class Name='C' SuperName='PLMPort'><Simple Name='a'><Property Name='IsBasic' Value='Yes'/></Simple></Class>)");
  withP([] {
    NyxDicAttribute& a = attribute("a");
    ASSERT_TRUE(a.isIRPC());
    EXPECT_EQ(a.AttributeNameForDML(), "C.a");
    EXPECT_EQ(a.AttributeNameForDML_PLMQL(), "a");
    // IsBasic='Yes' does not make a declared attribute a system one here; clearing the declared
    // flag alone turns the answer round.
    EXPECT_FALSE(get(a, &NyxDicAttribute::IsSystemAttribute));
    a.setDeclared(false);
    EXPECT_TRUE(get(a, &NyxDicAttribute::IsSystemAttribute));
  });
}

}  // namespace attribute_tests
