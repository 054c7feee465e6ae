/*
 * Loads small packages from inline XML or from files of the Site, then checks what interfaces,
 * their services and application services answer through the WEMI handles and the NyxDic objects
 * behind them. Typically a Site is prepared, the lambda given to run loads and queries, and the
 * errors in the Outcome are compared afterwards, an empty text meaning that nothing was reported.
 * Supers and implementing classes can link one package to another, so some tests remove and reload
 * packages to see the links cut and restored.
 */
#include "QAVPLMDictionary/NYXDicBase/classes/NyxDicClass.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "QAVPLMDictionary/NYXDicBehave/services/NyxDicInterface.h"
#include "tests/dictionary/services/ServiceFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Serves as input and as the exact cache text expected back, so the order of attributes and the
// line ends matter.
constexpr char kMovable[] = R"(<Interface Name="Movable">
<Service Name="Move" SecurityPattern="Modify" WriteAccess="Yes"/>
<Service Name="Locate"/>
</Interface>
)";

// Returns the result code with the names. The pointers that GetServices put in the list are
// released on the way, so callers have nothing to free.
std::pair<HRESULT, Texts> servicesOf(const QAVHandle<WEMIDicInterface>& owner, bool withInherited) {
  QAVListPtrWEMIDicService services;
  const HRESULT rc = owner->GetServices(services, withInherited);
  return {rc, releaseNames(services)};
}

// Gives an empty text when the interface has no super.
std::string superNameOf(const QAVHandle<WEMIDicInterface>& sub) {
  return nameOf(receive<WEMIDicInterface>([&](auto out) { return sub->GetSuperInterface(out); }).get());
}

TEST(Interface, ItsServicesAreReadAndWrittenBack) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", kMovable), S_OK);
    const auto movable = interfaceNamed("P", "Movable");
    EXPECT_THAT(servicesOf(movable, false), Pair(S_OK, ElementsAre("Move", "Locate")));
    EXPECT_EQ(cacheTextOf(movable.get()), kMovable);
    // The export is indented and starts with a line end, whereas the cache text is flat and
    // finishes with one.
    EXPECT_EQ(xmlTextOf(movable.get()), R"(
<Interface Name="Movable">
  <Service Name="Move" SecurityPattern="Modify" WriteAccess="Yes"/>
  <Service Name="Locate"/>
</Interface>)");

    // Both variables start with values other than the expected ones, so a getter that wrote
    // nothing would be noticed.
    WEMDicSECURITYPATTERN pattern = WEMDicSECURITYPATTERN_NONE;
    unsigned char writes = false;
    serviceOf(movable, "Move")->GetSecurityPattern(&pattern);
    serviceOf(movable, "Move")->GetWriteAccess(&writes);
    EXPECT_EQ(pattern, WEMDicSECURITYPATTERN_MODIFY);
    EXPECT_TRUE(writes);

    // Locate declares only its name, yet the detailed reading also gives "No", a value the XML
    // does not contain.
    QAVListValQAVUnicodeString names, values;
    implementationOf<NyxDicObj>(serviceOf(movable, "Locate"))->GetAllAttributes(names, values, /*isDetailed=*/1);
    EXPECT_THAT(textsOf(values), ElementsAre("Locate", "No"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Interface, CallersAddServicesAttributesAndClasses) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", R"(<Class Name="Part"/>)"), S_OK);
    const QAVString name("Movable"), move("Move"), speed("Speed");
    const auto movable =
        receive<WEMIDicInterface>([&](auto out) { return packageNamed("P")->CreateInterface(&name, nullptr, out); });

    EXPECT_EQ(movable->CreateService(&move, nullptr, nullptr), E_FAIL);
    WEMIDicService* service = serviceOf(movable, "Move").get();
    ASSERT_TRUE(service) << "it is created although there was no output";
    EXPECT_EQ(movable->GetService(&move, &service, false), E_FAIL) << "the output is not null";
    EXPECT_EQ(movable->CreateService(&move, nullptr, &service), E_FAIL) << "the name is taken";

    QAVListPtrWEMIDicAttribute attributes;
    // S_FALSE stands for a valid but empty answer; once Speed exists the same call gives S_OK.
    EXPECT_EQ(movable->GetAttributes(attributes), S_FALSE);
    const auto simple = receive<WEMIDicSimple>([&](auto out) { return movable->CreateSimple(&speed, nullptr, out); });
    ASSERT_EQ(implementationOf<NyxDicElement>(simple)->setAttribute("Type", "Double"), S_OK);
    EXPECT_EQ(movable->GetAttributes(attributes), S_OK);
    EXPECT_THAT(releaseNames(attributes), ElementsAre("Speed"));
    // Services come before attributes in the export, whichever were created first.
    EXPECT_THAT(xmlTextOf(movable.get()), HasSubstr("<Service Name=\"Move\"/>\n  <Simple Name=\"Speed\""));

    // The same class is added twice: the first call gives S_OK, and the repeat S_FALSE, which is
    // not an error.
    for (const HRESULT rc : {S_OK, S_FALSE}) {
      const auto* part = implementationOf<NyxDicClass>(classNamed("Part"));
      EXPECT_EQ(implementationOf<NyxDicInterface>(movable)->AddImplementingClass(part), rc);
    }
    // Handles to the interface and its attribute are still held here; the removal must succeed and
    // report nothing all the same.
    EXPECT_EQ(removePackage("P"), S_OK);
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Interface, ItsImplementingClassesComeBackWithThePackageThatARemovalTook) {
  Site site;
  site.package("Base", R"(<Interface Name="Movable"/><Class Name="Part"/>)");
  // UseNames makes Mid depend on Base, and Top on both. Part therefore has one sub class in each
  // of two packages outside Base.
  site.package("Mid", R"(<Class Name="Screw" SuperName="Part"/>)", R"(UseNames="Base")");
  site.package("Top", R"(<Class Name="Bolt" SuperName="Part"/>)", R"(UseNames="Mid;Base")");
  site.package("Other", R"(<Class Name="Nut"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base;Mid;Top"), S_OK);
    // The interface lives in Base, which is not removed in this test, so this pointer serves for
    // all the rounds.
    auto* const movable = implementationOf<NyxDicInterface>(interfaceNamed("Base", "Movable"));
    const auto add = [movable](const char* name) {
      // The class is looked up by name on each call, because a removal and a reload lie between
      // the calls.
      return movable->AddImplementingClass(implementationOf<NyxDicClass>(classNamed(name)));
    };
    ASSERT_EQ(add("Screw"), S_OK);
    ASSERT_EQ(add("Bolt"), S_OK);

    // The first round reloads Mid at once. The second loads Other in between, to show that an
    // unrelated load does not lose the remembered classes, and that classes already restored once
    // can be restored again.
    for (const char* between : {"", "Other"}) {
      ASSERT_EQ(removePackage("Mid"), S_OK);
      if (*between) {
        ASSERT_EQ(loadPackages(between), S_OK);
      }
      ASSERT_EQ(loadPackages("Mid"), S_OK);
      EXPECT_EQ(add("Screw"), S_FALSE) << "the class that came back implements it, after loading '" << between << "'";
      // Only Mid was named in the removal and in the reload, yet Bolt of Top must be found and
      // still count as implementing Movable.
      EXPECT_EQ(add("Bolt"), S_FALSE);
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Interface, ServicesAreInheritedWhileTheSuperIsLoaded) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("Base", kMovable), S_OK);
    ASSERT_EQ(loadText("P", R"(<Interface Name="Drivable"><Service Name="Steer"/></Interface>
                               <Interface Name="Car" Alias="Auto" SuperRef="ignored"/>)"),
              S_OK);
    const auto drivable = interfaceNamed("P", "Drivable"), car = interfaceNamed("P", "Car");
    // Neither the alias nor the unusable SuperRef reaches the cache text, and the load succeeds in
    // spite of them.
    EXPECT_EQ(cacheTextOf(car.get()), "<Interface Name=\"Car\"/>\n");
    ASSERT_EQ(car->SetSuperInterface(drivable.get()), S_OK);

    // The super of Drivable is given by uuid this time: the reference is registered, then solved
    // to Movable in Base. The chain becomes Car, Drivable, Movable, and crosses from P to Base.
    const QAVDbBinary uuid(implementationOf<NyxDicObj>(interfaceNamed("Base", "Movable"))->getUuid());
    theDictionary().addPendingReference("SuperRef", *implementationOf<NyxDicObj>(drivable), uuid.ComputeHexaDCE());
    ASSERT_EQ(theDictionary().SolvePendingReferences(), S_OK);

    EXPECT_THAT(servicesOf(car, false), Pair(S_FALSE, IsEmpty()));
    // Inherited services are listed from the nearest super upwards: Car has none of its own,
    // Drivable gives Steer, then Movable gives Move and Locate.
    EXPECT_THAT(servicesOf(car, true), Pair(S_OK, ElementsAre("Steer", "Move", "Locate")));
    EXPECT_TRUE(serviceOf(car, "Locate", true));
    EXPECT_FALSE(serviceOf(car, "Locate", false));
    EXPECT_THAT(cacheTextOf(drivable.get()), HasSubstr("SuperRef=\"" + uuid.ComputeHexaDCE().str()));

    // Removing Base cuts the chain above Drivable only, so Car keeps Steer.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(servicesOf(car, true), Pair(S_OK, ElementsAre("Steer")));
    EXPECT_EQ(superNameOf(drivable), "");

    // Loading a package that does not hold the super must not restore anything. Once Base is back
    // the link returns by itself, with no further call to set or solve it.
    ASSERT_EQ(loadText("Other", R"(<Interface Name="Portable"/>)"), S_OK);
    EXPECT_EQ(superNameOf(drivable), "");
    ASSERT_EQ(loadText("Base", kMovable), S_OK);
    EXPECT_EQ(superNameOf(drivable), "Movable");
    EXPECT_THAT(servicesOf(car, true), Pair(S_OK, ElementsAre("Steer", "Move", "Locate")));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Interface, ARefusedSuperLeavesTheFormerOne) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", R"(<Interface Name="A"/><Interface Name="B"/><Interface Name="C"/>)"), S_OK);
    ASSERT_EQ(loadText("Q", R"(<Interface Name="B"/><Interface Name="D"/>)"), S_OK);
    const auto a = interfaceNamed("P", "A"), b = interfaceNamed("P", "B"), c = interfaceNamed("P", "C");
    // Two interfaces are named B, one in each package. The one in Q goes under D, which decides
    // whether the B of P may go there too.
    const auto namesake = interfaceNamed("Q", "B"), d = interfaceNamed("Q", "D");
    ASSERT_EQ(b->SetSuperInterface(a.get()), S_OK);
    ASSERT_EQ(c->SetSuperInterface(b.get()), S_OK);
    ASSERT_EQ(namesake->SetSuperInterface(d.get()), S_OK);

    // Each of the three is refused for its own reason: B cannot be its own super, C already has B
    // as super so the chain would loop, and D already has a sub interface named B. After the
    // refusals A must still be the super.
    for (const auto& refused : {b, c, d}) EXPECT_EQ(b->SetSuperInterface(refused.get()), E_FAIL);
    EXPECT_EQ(superNameOf(b), "A");

    // Moving the namesake from D to C frees the name B among the sub interfaces of D, so the next
    // call is accepted.
    ASSERT_EQ(namesake->SetSuperInterface(c.get()), S_OK);
    EXPECT_EQ(b->SetSuperInterface(d.get()), S_OK) << "the namesake has left";
    ASSERT_EQ(removePackage("Q"), S_OK);
    // The handle still points to D after its package has gone, but D is refused as a super, and B
    // has lost the link it had to it.
    EXPECT_EQ(b->SetSuperInterface(d.get()), E_FAIL);
    EXPECT_EQ(superNameOf(b), "");
    EXPECT_EQ(removePackage("P"), S_OK);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("'Interface P.C' cannot be the super interface of 'Interface P.B'"));
}

TEST(Interface, BadDeclarationsFailTheLoad) {
  // Each pair is a package body and a part of the message expected. The rows cover a service
  // outside an interface, a service name repeated in one interface, a name shared by two elements
  // of different kinds in one package, and a pattern value that is not recognised.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Service Name="S"/>)", "_ParentTypeStack are corrupted !"},
      {R"(<Interface Name="I"><Service Name="S"/><Service Name="S"/></Interface>)", "Could not create Service 'S' []"},
      {R"(<Class Name="I"/><Interface Name="I"/>)", "Could not create Interface 'I' []"},
      {R"(<Interface Name="A"/><ApplicationService Name="A"/>)", "Could not create ApplicationService 'A'"},
      {R"(<Interface Name="I"><Service Name="S" SecurityPattern="browse"/></Interface>)",
       "Failed to process tag SecurityPattern='browse'"},
  };
  Site site;
  for (const auto& testCase : cases) {
    // Each case has a run of its own, so its message is looked for among its own errors.
    const Outcome outcome = site.run([&] { EXPECT_EQ(loadText("P", testCase.first), E_FAIL); });
    EXPECT_THAT(outcome.errors, HasSubstr(testCase.second));
  }
}

TEST(Interface, ItsPropertiesReadBackFromACacheAndSpoilNoExport) {
  Site().run([] {
    ASSERT_EQ(loadText("P", R"(<Interface Name="I" Colour="red"><Service Name="S" Size="2"/></Interface>
                               <Operation Name="O" Colour="blue"/>)"),
              S_OK);
    const std::string cached = cacheTextOf(interfaceNamed("P", "I").get());
    // The two exported elements are joined into one package body, which the last step loads as a
    // whole.
    const std::string exported = xmlTextOf(interfaceNamed("P", "I").get()) + xmlTextOf(elementNamed("P", "O").get());
    EXPECT_THAT(cached, testing::AllOf(HasSubstr("red"), HasSubstr("Size")));
    ASSERT_EQ(loadText("Cached", cached), S_OK);
    // The cache text must survive a full round: read from P, loaded as Cached and written again,
    // it is the same to the character.
    EXPECT_EQ(cacheTextOf(interfaceNamed("Cached", "I").get()), cached);
    EXPECT_EQ(loadText("Exported", exported), S_OK);
  });
}

TEST(Interface, ItsSuperIsWrittenByNameWhenReferencesAreSolvedSo) {
  Site site;
  // With this variable set before the run, the super is written as SuperName with a readable name,
  // where the inheritance test above finds a SuperRef with a uuid.
  site.set("NYXDIC_SolveRefByName");
  site.run([] {
    ASSERT_EQ(loadText("P", R"(<Interface Name="A"/><Interface Name="B"/>)"), S_OK);
    ASSERT_EQ(interfaceNamed("P", "B")->SetSuperInterface(interfaceNamed("P", "A").get()), S_OK);
    EXPECT_EQ(cacheTextOf(interfaceNamed("P", "B").get()), "<Interface Name=\"B\" SuperName=\"A\"/>\n");
  });
}

TEST(Interface, TheGlobalFunctionsAreTheServicesOfOnePackage) {
  Site site;
  const Outcome outcome = site.run([] {
    QAVListPtrIUnknown services;
    // The three answers differ: without the package there is nothing to list and the result is
    // S_FALSE, while a package without an interface gives E_FAIL.
    EXPECT_EQ(theManager()->GetGlobalFunctions(&services), S_FALSE);
    ASSERT_EQ(loadText("PLMGlobalFunctions", ""), S_OK);
    EXPECT_EQ(theManager()->GetGlobalFunctions(&services), E_FAIL);
    ASSERT_EQ(removePackage("PLMGlobalFunctions"), S_OK);
    ASSERT_EQ(loadText("PLMGlobalFunctions", std::string(kMovable) + R"(<Interface Name="Empty"/>)"), S_OK);
    // Movable fills the list with two services, but Empty comes after it and has none, so the code
    // is S_FALSE although the list is not empty. A caller must not take S_FALSE for an empty list
    // here.
    EXPECT_EQ(theManager()->GetGlobalFunctions(&services), S_FALSE) << "the last interface decides";
    EXPECT_THAT(takeNames(services), ElementsAre("Move", "Locate"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(ApplicationService, ItIsAvailableUnlessSwitchedOff) {
  Site site;
  site.set("NYXDIC_DeactivateServicesNames", "Print,Mail");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("P", R"(<ApplicationService Name="Search" ReleaseLevel="R2"/><ApplicationService Name="Mail"/>
                               <ApplicationServiceReference Name="Print"/>)"),
              S_OK);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Search"), S_OK);
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Mail"), E_NOTIMPL);
    // Print is on the switched-off list like Mail, but P holds only a reference of that name, so
    // the answer is S_FALSE and not E_NOTIMPL.
    EXPECT_EQ(theManager()->IsApplicationServiceAvailable("Print"), S_FALSE);

    const char* level = nullptr;
    QAVHandle<WEMIDicApplicationService>(elementNamed("P", "Search"))->GetReleaseLevel(level);
    EXPECT_STREQ(level, "R2");
    // The release level is exported even when it was not declared, as an empty attribute.
    EXPECT_EQ(xmlTextOf(elementNamed("P", "Mail").get()), "\n<ApplicationService Name=\"Mail\" ReleaseLevel=\"\"/>");
    // Application services are left out of the cache text of their package.
    EXPECT_THAT(cacheTextOf(packageNamed("P").get()), testing::Not(HasSubstr("Search")));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(ApplicationService, AnAttributeThatIsOnlyKeptIsReportedAndLoads) {
  Site site;
  // The unknown attribute leads to a message but not to a failure, so the result code alone does
  // not reveal it.
  const Outcome outcome =
      site.run([] { EXPECT_EQ(loadText("P", R"(<ApplicationService Name="Search" Vendor="Us"/>)"), S_OK); });
  EXPECT_THAT(outcome.errors, HasSubstr("Check if getAttribute('Vendor') has been implemented !"));
}

}  // namespace
