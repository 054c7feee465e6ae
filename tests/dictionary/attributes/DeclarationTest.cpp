/*
 * Follows attribute tags from the package text, or from setAttribute, to the getters, the listing
 * and the recorded check errors. The outcome of a tag depends on more than its value: the kind of
 * attribute, the ModelerType of the package, the class or extension around it and the strictness
 * of checking can each change it. Tests therefore write the package and the settings first, load
 * in a run, and compare what the attribute answers with what was declared.
 */
#include "tests/dictionary/attributes/AttributeFixture.h"

namespace attribute_tests {

using AttributeDeclaration = AttributeFixture;

TEST_F(AttributeDeclaration, TagsReachTheGettersOfThePublicInterface) {
  writeClass(R"(<Simple Name='a' Type='String' MaxLength='40' Protection='Free' OBRExposition='L1' multiline='Yes'
                        MultiValuated='Yes' HasDefault='Yes' CollectionType='List' Lower='2' Upper='many'
                        Magnitude='LENGTH' ResetValue='-' ResetOnCloning='Yes' ResetOnNewVersion='yes' Faceted='Yes'
                        KeepFormat='Yes' PLMImpacting='Yes' Mandatory='Yes' AccessMode='Write' Scope='Vault'/>)");
  withP([] {
    const WEMIDicSimple_var a = simple("a");
    EXPECT_EQ(a->GetPrimitiveType(), WEMDicPRIMITIVE_STRING);
    EXPECT_TRUE(a->IsMultiLine() && a->IsFaceted() && a->IsKeepFormat());
    // HasDefault='Yes' was declared, but the attribute is also MultiValuated, which rules a
    // default out; the listing below accordingly says HasDefault=No.
    EXPECT_FALSE(a->HasDefaultDefault());
    EXPECT_EQ(a->IsResetOnCloning(), S_OK);
    EXPECT_EQ(a->IsResetOnNewVersion(), S_FALSE) << "only 'Yes' is true";
    EXPECT_EQ(a->GetMaxLength(nullptr), E_FAIL);

    QAVUnicodeString text;
    EXPECT_EQ(a->getPropertyValue("Scope", text, false), S_OK);
    EXPECT_EQ(text, "Vault") << "a tag of the other kind is a property";
    EXPECT_EQ(a->getPropertyValue("Protection", text, false), S_OK);
    EXPECT_EQ(text, "Free");

    // The listing is not a copy of the declaration: many has become -1, and some declared tags are
    // left out, among them multiline, Mandatory, AccessMode, Scope and the ResetOnNewVersion that
    // was not spelled Yes.
    EXPECT_EQ(listingOf(attribute("a")),
              "Name=a Type=String MaxLength=40 MultiValuated=Yes Lower=2 Upper=-1 CollectionType=List Protection=Free "
              "OBRExposition=L1 ResetOnCloning=Yes ResetValue=- Magnitude=LENGTH PLMImpacting=Yes Faceted=Yes "
              "KeepFormat=Yes HasDefault=No");
    EXPECT_EQ(attribute("a").isParameterExplicit(NyxDicAttribute::ExplicitUpper), S_OK);
  });
}

TEST_F(AttributeDeclaration, ANewAttributeStartsAtTheUsualValuesAndRefusesUnknownCodes) {
  writeClass("");
  const Outcome outcome = withP([] {
    NyxDicAttribute& a = create(WEMDicSIMPLE, "a");
    EXPECT_EQ(get(a, &NyxDicAttribute::GetCollectionType), WEMDicCOLLECTION_SET);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetScope), WEMDicSCOPE_INTERNAL);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetProtection), WEMDicPROTECTION_UNDEF);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetOBRExposition), WEMDicOBREXPOSITION_L0);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetLower), 0);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetUpper), -1);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetMaxLength), -1);
    EXPECT_TRUE(a.HasDefaultDefault());
    EXPECT_EQ(a.IsResetOnCloning(), S_FALSE);
    QAVRawCollint semantics;
    a.GetSemantics(semantics);
    EXPECT_THAT(semantics, ElementsAre(WEMDicSEMANTICS_REFERENCE));

    // These codes are outside what the setters accept. The getters are asked again afterwards
    // because a refused call must leave the former value in place.
    EXPECT_EQ(a.SetCollectionType(WEMDicCOLLECTION_UNDEF), E_FAIL);
    EXPECT_EQ(a.SetScope(WEMDicSCOPE(5)), E_FAIL);
    EXPECT_EQ(a.SetSemantics(WEMDicSEMANTICS(3)), E_FAIL);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetCollectionType), WEMDicCOLLECTION_SET);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetScope), WEMDicSCOPE_INTERNAL);
    a.GetSemantics(semantics);
    EXPECT_THAT(semantics, ElementsAre(WEMDicSEMANTICS_REFERENCE));

    // The last word that is a semantics decides; the text stays as it was given.
    const QAVUnicodeString words = "Composition Reference";
    EXPECT_EQ(a.SetSemantics(&words), S_OK);
    a.GetSemantics(semantics);
    EXPECT_THAT(semantics, ElementsAre(WEMDicSEMANTICS_REFERENCE));
    QAVUnicodeString text;
    a.GetSemantics(&text);
    EXPECT_EQ(text, "Composition Reference");

    // Only a public attribute has an exposition of its own.
    a.SetOBRExposition(WEMDicOBREXPOSITION_L1);
    a.SetProtection(WEMDicPROTECTION_INTERNAL);
    // The L1 set before is hidden, not lost: the getter answers L0 while the protection is
    // Internal, and L1 again once it is ExternalRO. Setting the protection therefore must not
    // overwrite the stored exposition.
    EXPECT_EQ(get(a, &NyxDicAttribute::GetOBRExposition), WEMDicOBREXPOSITION_L0);
    a.SetProtection(WEMDicPROTECTION_EXTERNALRO);
    EXPECT_EQ(get(a, &NyxDicAttribute::GetOBRExposition), WEMDicOBREXPOSITION_L1);

    // Several values have no default, whatever is asked.
    a.SetMultiValuated(true);
    a.SetDefaultDefault(true);
    EXPECT_FALSE(a.HasDefaultDefault());
    a.SetMultiValuated(false);
    EXPECT_TRUE(a.HasDefaultDefault());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Invalid WEMDicSCOPE value=5"));
  EXPECT_THAT(outcome.errors, HasSubstr(" Invalid value for iSemantics=3"));
}

TEST_F(AttributeDeclaration, ARefusedTagChangesNothingAndIsRecorded) {
  writeClass("<Simple Name='a' Type='Integer'/>", "ModelerType='Top'");
  const Outcome outcome = withP([] {
    NyxDicAttribute& link = create(WEMDicRELATIONSHIP, "link");
    NyxDicAttribute& a = attribute("a");
    // Several values are refused for their context, not their spelling: multiline needs a String
    // and a is an Integer, and ExtendedEnterprise is turned down in this Top package. The tuple
    // holds references, so the calls act on the two attributes themselves.
    const std::tuple<NyxDicAttribute&, const char*, const char*> refusals[] = {
        {a, "Type", "URL"},         {a, "Type", "AnyObject"},     {a, "Protection", "user"},
        {a, "OBRExposition", "L2"}, {a, "CollectionType", "Bag"}, {a, "ExtendedEnterprise", "Yes"},
        {a, "multiline", "Yes"},    {link, "Type", "Integer"},    {link, "Scope", "Nowhere"},
        {link, "MaxLength", "0"},   {link, "MaxLength", "-1"},
    };
    for (const auto& [target, tag, value] : refusals)
      EXPECT_EQ(target.setAttribute(tag, value), E_FAIL) << tag << value;
    // One entry is expected per refusal, so the 11 rows must leave exactly 11 times the same
    // identifier.
    EXPECT_EQ(checkErrorIds(), Texts(std::size(refusals), "FailedToProcessTag"));
    EXPECT_EQ(listingOf(a), "Name=a Type=Integer");
    EXPECT_EQ(link.getTarget(), nullptr);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Failed to process tag Protection='user' while processing 'Simple P.C.a'"));
  EXPECT_THAT(outcome.errors,
              HasSubstr("Invalid declaration [multiline=\"Yes\"] because 'Simple P.C.a' is a 'Integer'"));
}

TEST_F(AttributeDeclaration, DoubtfulTagsPassUnlessCheckingIsStrict) {
  writeClass("<Simple Name='a' Type='String'/>");
  // The lenient pass has to come first, because the setting made for the strict one stays with the
  // site.
  for (const bool isStrict : {false, true}) {
    if (isStrict) site.set("NYXDIC_DumpCheckError");
    withP([&] {
      NyxDicAttribute& a = attribute("a");
      EXPECT_EQ(a.setAttribute("CustomerExposition", "None"), S_OK);
      EXPECT_EQ(a.setAttribute("MaxLength", "-3"), S_OK);
      EXPECT_EQ(a.setAttribute("MaxLength", "0"), isStrict ? E_FAIL : S_OK);
      EXPECT_EQ(a.setAttribute("Mandatory", "Yes"), isStrict ? E_FAIL : S_OK);
      // A strict refusal records two errors, first that the tag is deprecated and then that it
      // could not be processed. Two of the four tags are refused, which makes four entries.
      // CustomerExposition and a MaxLength of -3 pass in both modes.
      const Texts strictErrors = {"DeprecatedTag", "FailedToProcessTag", "DeprecatedTag", "FailedToProcessTag"};
      EXPECT_EQ(checkErrorIds(), isStrict ? strictErrors : Texts());
      // The values are the same in both passes: even where the tags are accepted, they change
      // neither the length nor the mandatory flag.
      EXPECT_EQ(get(a, &NyxDicAttribute::GetMaxLength), -1);
      EXPECT_FALSE(get(a, &NyxDicAttribute::GetMandatory));
    });
  }
}

TEST_F(AttributeDeclaration, ExtendedEnterpriseIsDeclaredInTheCoreAndImpliedForCustomers) {
  writeClass("<Simple Name='a' Type='String' ExtendedEnterprise='Yes'/><Simple Name='b' Type='String'/>",
             "ModelerType='Core'");
  site.package("Q", "<Class Name='D'><Simple Name='c' Type='String' Faceted='Yes'/></Class>", "ModelerType='Custo'");
  withP([] {
    ASSERT_EQ(loadPackages("Q"), S_OK);
    EXPECT_TRUE(simple("a")->IsExtendedEnterprise());
    EXPECT_TRUE(simple("b")->IsCollaborativeDesign());
    // Nothing in the text of c asks for this; it follows from Q being a Custo package. The listing
    // below shows neither the implied value nor the declared Faceted.
    EXPECT_TRUE(simple("c", "D")->IsExtendedEnterprise());
    EXPECT_EQ(listingOf(attribute("c", "D")), "Name=c Type=String");
  });
}

TEST_F(AttributeDeclaration, OnlyADeployedExtensionHasMandatoryAttributes) {
  const std::string mandatory = "<Simple Name='a' Type='String' Mandatory='Yes'/>";
  site.package("P", "<Class Name='C'>" + mandatory + "</Class><Extension Name='X'>" + mandatory + "</Extension>",
               "ModelerType='Deployment'");
  withP([] {
    // The same declaration is given to a class and to an extension of one Deployment package. It
    // takes effect on the extension and is dropped on the class without failing the load.
    EXPECT_EQ(listingOf(attribute("a", "X")), "Name=a Type=String Mandatory=Yes");
    EXPECT_FALSE(get(attribute("a"), &NyxDicAttribute::GetMandatory));
  });
}

TEST_F(AttributeDeclaration, ACheckedPackageReportsObsoleteTagsAndRefusesBadNames) {
  // Paints is left out of the checked packages and loaded first, since TargetRef in P points at
  // the Uuid of its Colour enumeration. Q is refused because of the space in the attribute name.
  site.checkPackages("P;Q");
  site.package("Paints", kColour);
  site.checkedPackage("P", R"(<Class Name='C'>
      <Simple Name='a' Persistent='Yes' TargetRef='0000000E-0000-0000-0000000000000000'/></Class>)");
  site.checkedPackage("Q", "<Class Name='D'><Simple Name='a b' Type='String'/></Class>");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Paints"), S_OK);
    ASSERT_EQ(loadChecked("P"), S_OK);
    EXPECT_THAT(checkErrorIds(), testing::IsSupersetOf({"DeprecatedTagAndLocation", "ObsoleteTag"}));
    EXPECT_EQ(loadChecked("Q"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Obsolete tag 'TargetRef' is used in the definition of 'Simple P.C.a'"));
  EXPECT_THAT(outcome.errors, HasSubstr("- Invalid Name format for Simple 'a b' []"));
}

TEST_F(AttributeDeclaration, MisplacedElementsFailTheLoad) {
  // The first three rows put an element under a parent that cannot hold it, the next two repeat a
  // name and use an unknown type. The last two show relationships that package text may no longer
  // declare, which is why other tests create theirs through the dictionary.
  const std::pair<const char*, const char*> cases[] = {
      {"<Simple Name='a' Type='String'/>", "Internal error: illegal parentObj type: Package P"},
      {"<Class Name='C'><GlobalSimple Name='a'/></Class>", "Internal error: illegal parentObj type: Class C"},
      {"<Enum Name='E'><ReuseGlobalSimple Name='a'/></Enum>", "Internal error: illegal parentObj type: Enum E"},
      {"<Class Name='C'><Simple Name='a'/><Simple Name='a'/></Class>", "Could not create Simple 'a' []"},
      {"<Class Name='C'><Simple Name='a' Type='Text'/></Class>",
       "Failed to process attribute 'Type' for element 'Simple P.C.a'; "},
      {"<Class Name='C'><Relationship Name='V_Owner' TargetName='C'/></Class>",
       "the 'V_Owner' Relationship declaration as defined on 'Class P.C' is not supported anymore! "},
      {"<Class Name='PLMPort'><Relationship Name='r' TargetName='AnyObject'/></Class>", "is not supported anymore! "},
  };
  for (const auto& [body, message] : cases) {
    site.package("P", body);
    EXPECT_THAT(site.run([] { EXPECT_EQ(loadPackages("P"), E_FAIL); }).errors, HasSubstr(message));
  }
}

TEST_F(AttributeDeclaration, BoundsOfASingleValueAreWarnedAbout) {
  writeClass(R"(<Simple Name='single' Type='String' Upper='3' Lower='1' Alias='x'/>
                <Simple Name='several' Type='String' Upper='3' MultiValuated='Yes'/>)");
  site.set("NYXDIC_EnableTraces");
  site.set("NYXDIC_TRACE_LEVEL", "1");
  // Upper and Lower mean nothing without MultiValuated, so they are ignored with a warning and the
  // load still succeeds. The unknown Alias is not kept as a property either.
  const Outcome outcome = withP([] { EXPECT_TRUE(attribute("single").properties().empty()); });
  EXPECT_THAT(outcome.errors, HasSubstr(" Invalid usage of MultiValuated and Lower attributes in element single []"));
  EXPECT_THAT(outcome.errors, HasSubstr(" Definition is ignored since MultiValuated=No"));
  EXPECT_THAT(outcome.errors, Not(HasSubstr("attributes in element several")));
}

TEST_F(AttributeDeclaration, ASimpleNamedAfterASystemAttributeTakesItsUsage) {
  // The look-alikes have the length of a system name and differ from it by one letter.
  writeClass(R"(<Simple Name='V_maturity' Type='String'/><Simple Name='reservedby' Type='String'/>
                <Simple Name='revision' Type='String'/><Simple Name='V_maturitY' Type='String'/>
                <Simple Name='reservedbx' Type='String'/>)");
  withP([] {
    const std::pair<const char*, WEMDicATTRIBUTEFUNCTIONALUSAGE> cases[] = {
        {"V_maturity", WEMDicATTRIBUTEFUNCTIONALUSAGE_MATURITY},
        {"reservedby", WEMDicATTRIBUTEFUNCTIONALUSAGE_RESERVEDBY},
        {"revision", WEMDicATTRIBUTEFUNCTIONALUSAGE_REVISION},
        {"V_maturitY", WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE},
        {"reservedbx", WEMDicATTRIBUTEFUNCTIONALUSAGE_NONE},
    };
    // The declarations are alike apart from the name, so the name alone decides, letter case
    // included: V_maturitY gets no usage.
    for (const auto& [name, usage] : cases) EXPECT_EQ(attribute(name).getFunctionalUsage(), usage) << name;
  });
}

}  // namespace attribute_tests
