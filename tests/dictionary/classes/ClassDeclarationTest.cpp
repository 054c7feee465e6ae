/*
 * Checks how the attributes of a class declaration are inherited, given defaults, written back,
 * checked and put into the index. Each test registers its packages with addPackage, and run loads
 * them in that order before the scenario, so a package that holds a super class comes before those
 * that derive from it. Most questions go through the interface that classNamed gives, and
 * implementation reaches the operations that no interface has. The return code is tested along
 * with the value, since it often tells a declared answer from a default one.
 */
#include <array>

#include "platform/component/QAVRef.h"
#include "tests/dictionary/classes/ClassFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

class ClassDeclaration : public ClassFixture {
 protected:
  // The pairs are joined in the order in which they are returned, so the expected texts fix the
  // order of the attributes as well as their values.
  static std::string xmlAttributes(const char* name, int isDetailed = false) {
    QAVListValQAVUnicodeString names, values;
    EXPECT_EQ(classNamed(name)->GetAllAttributes(names, values, isDetailed), S_OK);
    return joinPairs(names, values);
  }
};

// One declaration is put into four packages that differ in modeler type, so every difference in
// the output comes from that type. Core keeps LogicalIdentification but not Structured, and Top
// does the reverse. Custo drops both, with Abstract and CustomerExposition, while Specialization
// drops CustomerExposition and Specializable. Alias, OBR_Derivable and Extensible come back from
// none of them.
TEST_F(ClassDeclaration, IsWrittenBackAsFarAsItsPackageAllows) {
  const auto declare = [](const std::string& name) {
    return "<Class Name='" + name + R"(' SuperName='Root' Abstract='Yes' OBRExposition='L1' Alias='ignored'
        CustomerExposition='ProgrammerOnly' CustomerExtensible='No' Specializable='Yes' Abbreviation='ab'
        LogicalIdentification='Explicit' Structured='Yes' OBR_Derivable='Yes' Extensible='Yes'/>)";
  };
  // Root has to be in the first package, because the classes of the next three name it as their
  // super.
  addPackage("Core", "<Class Name='Root'/>" + declare("K"), "Core");
  addPackage("Top", declare("T"), "Top");
  addPackage("Custo", declare("C"), "Custo");
  addPackage("Spe", declare("S"), "Specialization");
  // The last argument replaces the fixture's default namespace. In this package the DMCDerivable
  // property is read back as OBR_Derivable.
  addPackage("Old", "<Class Name='O'><Property Name='DMCDerivable' Value='Yes'/></Class><Class Name='Plain'/>", "Top",
             "PLMDictionaryTop");
  run([] {
    EXPECT_EQ(xmlAttributes("K"),
              "Name=K SuperName=Root Abstract=Yes OBRExposition=L1 CustomerExposition=ProgrammerOnly "
              "CustomerExtensible=No Specializable=Yes Abbreviation=ab LogicalIdentification=Explicit");
    EXPECT_EQ(xmlAttributes("T"),
              "Name=T SuperName=Root Abstract=Yes OBRExposition=L1 CustomerExposition=ProgrammerOnly "
              "CustomerExtensible=No Specializable=Yes Abbreviation=ab Structured=Yes");
    EXPECT_EQ(xmlAttributes("C"),
              "Name=C SuperName=Root OBRExposition=L1 CustomerExtensible=No Specializable=Yes Abbreviation=ab");
    EXPECT_EQ(xmlAttributes("S"),
              "Name=S SuperName=Root Abstract=Yes OBRExposition=L1 CustomerExtensible=No Abbreviation=ab "
              "LogicalIdentification=Explicit Structured=Yes");
    EXPECT_EQ(xmlAttributes("O"), "Name=O OBR_Derivable=Yes");
    // The detailed form also lists attributes that were never declared, here Abstract and
    // OBR_Derivable with the value No.
    EXPECT_EQ(xmlAttributes("Plain", true), "Name=Plain Abstract=No OBR_Derivable=No");

    // Setting the undefined level must not make the attribute appear in the short form.
    classNamed("Plain")->SetOBRExposition(WEMDicOBREXPOSITION_UNDEF);
    EXPECT_EQ(xmlAttributes("Plain"), "Name=Plain");
    // S did declare Specializable, but its package type has no use for it and the answer is "n/a".
    // Root could have CustomerExtensible and merely lacks it, which gives an empty text.
    EXPECT_EQ(implementation("S").getPropertyValue("Specializable"), "n/a");
    EXPECT_EQ(implementation("Root").getPropertyValue("CustomerExtensible"), "");
  });
}

TEST_F(ClassDeclaration, AUselessSpecializableIsRecordedInACheckedPackage) {
  // The integrity checks are switched on for P by name, so that refusals are recorded and can be
  // read with loggedCheckErrors.
  site.set("NYXDIC_CheckIntegrityMetadataList", "P");
  addPackage("P", "<Class Name='A'/>", "Specialization");
  run([] {
    // An attribute that is useless for the package type gives S_FALSE, whereas a value that is not
    // accepted gives E_FAIL.
    EXPECT_EQ(implementation("A").setAttribute("Specializable", "Yes"), S_FALSE);
    EXPECT_EQ(implementation("A").setAttribute("OBRExposition", "L2"), E_FAIL);
    const std::string refused = "FailedToProcessTag|Class P.A|OBRExposition|L2";
    // The single refused call leaves two equal records and the useless attribute leaves one, so
    // the list has three entries.
    EXPECT_THAT(loggedCheckErrors(), ElementsAre("UselessTag|Class P.A|Specializable", refused, refused));
  });
}

TEST_F(ClassDeclaration, ExpositionFollowsTheModelerTypeUnlessDeclared) {
  addPackage("Core", "<Class Name='Hidden' OBRExposition='L1'/><Class Name='Shown' CustomerExposition='Programmer'/>",
             "Core");
  addPackage("Top", R"(
    <Class Name='Concrete'/><Class Name='Closed' CustomerExposition='None'/><Class Name='Abstract' Abstract='Yes'/>
    <Class Name='Derivable' Abstract='Yes'><Property Name='DMCDerivable' Value='Yes'/></Class>)");
  addPackage("Custo", "<Class Name='Custom' SuperName='Concrete' Abstract='Yes'/>", "Custo");
  run([] {
    // Each case holds a class, whether it is exposed, and the return code. S_OK goes with the two
    // classes that declare CustomerExposition, Shown and Closed, and S_FALSE with those that get a
    // default. By default the Core class is hidden and a Top class is exposed unless it is
    // abstract. DMCDerivable makes up for being abstract, and Custom is exposed although it is
    // abstract too.
    const std::tuple<const char*, bool, HRESULT> cases[] = {{"Hidden", false, S_FALSE},   {"Shown", true, S_OK},
                                                            {"Concrete", true, S_FALSE},  {"Closed", false, S_OK},
                                                            {"Abstract", false, S_FALSE}, {"Derivable", true, S_FALSE},
                                                            {"Custom", true, S_FALSE}};
    for (const auto& [name, expected, rc] : cases) {
      // The answer starts as the opposite of what is expected, so a call that leaves it untouched
      // fails the test.
      unsigned char isExposed = !expected;
      EXPECT_EQ(classNamed(name)->IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE_KNOWLEDGE, isExposed), rc)
          << name;
      EXPECT_EQ(isExposed != 0, expected) << name;
    }

    WEMDicOBREXPOSITION level;
    // Hidden declares L1 but is not exposed, so its level reads as undefined. Concrete declares no
    // level and is exposed, which gives L0.
    EXPECT_EQ(classNamed("Hidden")->GetOBRExposition(&level), S_FALSE);
    EXPECT_EQ(level, WEMDicOBREXPOSITION_UNDEF);
    EXPECT_EQ(classNamed("Concrete")->GetOBRExposition(&level), S_OK);
    EXPECT_EQ(level, WEMDicOBREXPOSITION_L0);
    NyxDicGenericClass* top = nullptr;
    EXPECT_EQ(implementation("Custom").GetTopSuperClass(&top), S_OK);
    // Comparing addresses shows that the top super is the very object that the dictionary holds
    // for Concrete.
    EXPECT_EQ(top, &implementation("Concrete"));
  });
}

TEST_F(ClassDeclaration, TheNearestDeclarationIsInherited) {
  addPackage("P", R"(
    <Class Name='PLMEntity' Structured='Yes' CustomerExtensible='Yes' Colour='red' Size='1' PublicResourceURI='u'/>
    <Class Name='PLMConnection' SuperName='PLMEntity' LogicalIdentification='Explicit' Colour='blue' CBP='x'/>
    <Class Name='Wire' SuperName='PLMConnection' Abbreviation='w' Size=''/>
    <Class Name='Closed' SuperName='PLMEntity' CustomerExtensible='No'/>)");
  run([] {
    // The chain is Wire, PLMConnection, PLMEntity. Wire finds the Yes two levels up, while the No
    // that Closed declares itself wins over the same Yes.
    EXPECT_TRUE(classNamed("Wire")->IsCustomerExtensible());
    EXPECT_FALSE(classNamed("Closed")->IsCustomerExtensible());
    // Structured is declared on PLMEntity alone. It reaches Closed, which derives from it
    // directly, but not Wire, which has PLMConnection in between.
    EXPECT_FALSE(classNamed("Wire")->IsStructuredConnection());
    EXPECT_TRUE(classNamed("Closed")->IsStructuredConnection());

    unsigned char answer = false;
    // S_FALSE comes with a valid answer here: the value is the Explicit of PLMConnection, not one
    // of Wire's own.
    EXPECT_EQ(implementation("Wire").GetLogicalIdentification(&answer), S_FALSE);
    EXPECT_TRUE(answer);
    // CBP is answered only for the class that declares it, and Wire does not inherit it through
    // this call.
    EXPECT_EQ(classNamed("PLMConnection")->IsCBP(answer), S_OK);
    EXPECT_EQ(classNamed("Wire")->IsCBP(answer), E_FAIL);

    QAVUnicodeString text;
    // The type name is that of PLMConnection, the super of Wire, and not Wire itself. Closed has
    // only PLMEntity above it and gets no name.
    EXPECT_EQ(classNamed("Wire")->GetRIDIzozTypeName(text), S_OK);
    EXPECT_EQ(text, "PLMConnection");
    EXPECT_EQ(classNamed("Closed")->GetRIDIzozTypeName(text), E_FAIL);
    EXPECT_EQ(classNamed("Wire")->GetPublicResourceURI(text), S_FALSE);
    // The last argument tells whether the supers are searched. Without them Colour is not found on
    // Wire. With them the empty Size of Wire is passed over and the 1 of PLMEntity is returned.
    EXPECT_EQ(classNamed("Wire")->getPropertyValue("Colour", text, false), E_FAIL);
    EXPECT_EQ(classNamed("Wire")->getPropertyValue("Size", text, true), S_OK);
    EXPECT_EQ(text, "1");

    QAVListValQAVUnicodeString names, values;
    EXPECT_EQ(classNamed("Wire")->getPropertyNamesAndValues(names, values, true), S_OK);
    // In the full list the nearest declaration wins even when it is empty, so Size stays blank
    // here although the single lookup above gave 1. Colour is the blue of PLMConnection, not the
    // red of PLMEntity.
    EXPECT_EQ(joinPairs(names, values), "Size= Colour=blue CBP=x PublicResourceURI=u Abbreviation=w");
  });
}

TEST_F(ClassDeclaration, ACoreRootGetsSystemAttributesThatAreNeverWritten) {
  addPackage("P", "<Class Name='PLMHistoryEntry' Note='a&lt;b'><Simple Name='x' Type='Integer'/></Class>");
  run([] {
    NyxDicClass& root = implementation("PLMHistoryEntry");
    WEMIDicSimple_var reservedBy;
    // The package declares only x, so reservedby was added by the dictionary when the class was
    // loaded.
    ASSERT_EQ(root.GetSimple("reservedby", reservedBy), S_OK);
    int length = 0;
    WEMDicPROTECTION protection;
    reservedBy->GetMaxLength(&length);
    reservedBy->GetProtection(&protection);
    EXPECT_EQ(length, 32);
    EXPECT_EQ(protection, WEMDicPROTECTION_EXTERNALRO);

    // The expression must match the whole text, so a written system attribute would break it. The
    // unknown attribute Note comes out as a Property element, with its "<" escaped again.
    EXPECT_THAT(cacheTextOf(classNamed("PLMHistoryEntry")),
                testing::MatchesRegex("<Class Name=\"PLMHistoryEntry\">\n<Property Name=\"Note\" Value=\"a&lt;b\"/>\n"
                                      "<Simple Name=\"x\"[^<]*/>\n</Class>\n"));
    EXPECT_THAT(xmlTextOf(classNamed("PLMHistoryEntry")),
                testing::MatchesRegex("\n<Class [^<]*>\n  <Property [^<]*/>\n  <Simple [^<]*/>\n</Class>"));
    // The load has already given the root its system attributes, and asking for them once more is
    // refused.
    EXPECT_EQ(root.ComputeSystemAttribute(), E_FAIL);
  });
}

TEST_F(ClassDeclaration, ChecksFindWhatContradictsTheSuperOrTheExposition) {
  addPackage("P", R"(
    <Class Name='BusinessType'/><Class Name='PLMEntity' SuperName='BusinessType' LogicalIdentification='Explicit'/>
    <Class Name='PLMPort' SuperName='PLMEntity'/>
    <Class Name='Low' OBRExposition='L0'><Simple Name='x' Type='String' Protection='User' OBRExposition='L1'/></Class>
    <Class Name='Internal' CustomerExposition='ProgrammerOnly' Newable='Yes'/>)");
  const std::string errors = run([] {
    EXPECT_EQ(implementation("Low").ComputeSystemAttribute(), S_FALSE);
    // PLMPort agrees with its super at first. Once its LogicalIdentification is set to false it
    // contradicts the Explicit of PLMEntity, and the same call fails with the error tested at the
    // end.
    EXPECT_EQ(implementation("PLMPort").ComputeSystemAttribute(), S_OK);
    implementation("PLMPort").SetLogicalIdentification(false);
    EXPECT_EQ(implementation("PLMPort").ComputeSystemAttribute(), E_FAIL);

    // Low is at level L0 but its attribute x claims L1, which the check refuses.
    EXPECT_EQ(implementation("Low").CheckPLMIntegrity(), E_FAIL);
    // A class for programmers only that declares Newable is no failure, but its Newable reads as
    // No afterwards.
    EXPECT_EQ(implementation("Internal").CheckPLMIntegrity(), S_OK);
    EXPECT_EQ(implementation("Internal").getPropertyValue("Newable"), "No");
  });
  EXPECT_THAT(errors, HasSubstr("Class P.PLMPort LogicalIdentification setting cannot overload Class P.PLMEntity"));
}

TEST_F(ClassDeclaration, LinksToOtherClassesEndWithTheirPackage) {
  addPackage("Instances", "<Class Name='Instance'/>");
  addPackage("P", "<Class Name='A' CreateInstName='Instance;Unknown'/>");
  const auto scenario = [] {
    WEMIDicClass_var instance;
    WEMIDicRelationClass_var relation;
    EXPECT_EQ(classNamed("Instance")->GetCreateInstanceClass(instance), S_FALSE);
    EXPECT_EQ(classNamed("A")->GetCreateInstanceClass(instance), S_OK);
    EXPECT_TRUE(instance == classNamed("Instance"));
    // The same call fails when the handle already holds a class, and instance is set to NULL_var
    // before it is used for the next request.
    EXPECT_EQ(classNamed("A")->GetCreateInstanceClass(instance), E_FAIL);
    // Instance is a plain class, so the request for a relation class succeeds and leaves the
    // handle null.
    EXPECT_EQ(classNamed("A")->GetCreateInstanceRelationClass(relation), S_OK);
    EXPECT_FALSE(relation);
    // The declared text is written back whole, with the name that matches no class.
    EXPECT_EQ(xmlAttributes("A"), "Name=A CreateInstName=Instance;Unknown");

    WEMIDicClass* reference = nullptr;
    EXPECT_EQ(classNamed("A")->SetReference(instance), S_OK);
    EXPECT_EQ(classNamed("A")->GetReference(&reference), S_OK);
    // GetReference hands out a raw pointer, and adopt passes it to a handle that releases it.
    EXPECT_TRUE(WEMIDicClass_var::adopt(reference) == instance);

    instance = NULL_var;
    removePackage("Instances");
    // With their package gone, both the declared instance class and the reference set by the
    // caller read as absent rather than as stale pointers.
    EXPECT_EQ(classNamed("A")->GetCreateInstanceClass(instance), S_FALSE);
    EXPECT_EQ(classNamed("A")->GetReference(&reference), S_FALSE);

    // A caller set the reference, and it comes back with a class of the name and kind of the one it had.
    ASSERT_EQ(loadText("Other", "<RelationClass Name='Instance'/>"), S_OK);
    EXPECT_EQ(classNamed("A")->GetReference(&reference), S_FALSE);
    ASSERT_EQ(loadPackages("Instances"), S_OK);
    ASSERT_EQ(classNamed("A")->GetReference(&reference), S_OK);
    EXPECT_TRUE(WEMIDicClass_var::adopt(reference) == classNamed("Instance"));
  };
  // The scenario removes packages, which does not disturb the second pass because run loads them
  // again first.
  run(scenario);
  site.set("NYXDIC_BuildStreamCacheByPackage");  // The names are now resolved on demand.
  run(scenario);
}

TEST_F(ClassDeclaration, AnExtensionHasTheOperationsOfAClassWithoutTheirEffect) {
  addPackage("P", "<Class Name='A' Structured='Yes'/><Extension Name='E' ScopeNames='A' Structured='Yes' CBP='x'/>");
  run([] {
    // The same calls are made on a class and on an extension. The setters succeed on the class and
    // fail on the extension, while the getters succeed on both and answer false for the extension,
    // even for the Structured that it declares.
    for (const bool isClass : {true, false}) {
      const WEMIDicClass_var type = classNamed(isClass ? "A" : "E");
      const HRESULT done = isClass ? S_OK : E_FAIL;
      const QAVString name = "link";
      QAVRef<WEMIDicRelationship> created;
      EXPECT_EQ(type->SetInstance(true), done);
      EXPECT_EQ(type->SetReference(type), done);
      EXPECT_EQ(type->CreateRelationship(&name, nullptr, created.out()), done);

      // These start as the opposite of the expected answers, so each call has to write its result.
      unsigned char isInstance = !isClass, isExtensible = !isClass, isCBP = true;
      EXPECT_EQ(type->GetInstance(&isInstance), S_OK);
      EXPECT_EQ(type->GetExtensible(&isExtensible), S_OK);
      EXPECT_THAT((std::array{isInstance, isExtensible, type->IsStructuredConnection()}), testing::Each(isClass));
      // A declares no CBP and E does, yet both fail, and the failing call still resets the answer
      // to false.
      EXPECT_EQ(type->IsCBP(isCBP), E_FAIL);
      EXPECT_FALSE(isCBP);
    }
  });
}

TEST_F(ClassDeclaration, TheIndexRecordIsOneLineOfFifteenFields) {
  // The semicolon ends a field, so one inside a value becomes a bar: "a;b" is written "a|b" and
  // ";X;Y" is written "|X|Y". The line feed in GroupingType becomes a blank, which keeps the
  // record on one line. An absent super or icon is written as a question mark.
  addPackage("P", R"(
    <Class Name='B' Abstract='Yes' Newable='Yes'/>
    <Class Name='A' SuperName='B' Newable='Yes' IconName='gear' InstantiationOwnerTypes=';X;Y'/>
    <Class Name='Odd' Newable='a;b' GroupingType='c&#10;d' Searchable='No'/>
    <Class Name='Old' Deprecated='Yes' IconName='gear' Newable='Yes'/>)");
  addPackage("Q", "<Class Name='C' Newable='Yes' NewableForSubTypesOnly='Yes'/>", "Custo");
  run([] {
    // B is abstract, so its Newable is written as N in spite of the declared Yes.
    EXPECT_EQ(implementation("B").getIndexData(), "B;C;P;T;?;N;N;N;P;?;Y;P;?;-;?;");
    EXPECT_EQ(implementation("A").getIndexData(), "A;C;P;T;B;Y;Y;Y;P;gear;N;P;?;-;|X|Y;");
    EXPECT_EQ(implementation("Odd").getIndexData(), "Odd;C;P;T;?;Y;a|b;N;P;?;N;P;c d;-;?;");
    // A deprecated class loses its icon as well as its Newable.
    EXPECT_EQ(implementation("Old").getIndexData(), "Old;C;P;T;?;N;N;N;P;?;Y;P;?;-;?;");
    // NewableForSubTypesOnly turns the seventh field into N and leaves its neighbours at Y. The
    // ninth field may be any character.
    EXPECT_THAT(implementation("C").getIndexData().str(),
                testing::MatchesRegex(R"(C;C;Q;C;\?;Y;N;Y;.;\?;N;C;\?;-;\?;)"));
  });
}
