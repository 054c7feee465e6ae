// Masks, their entries, and how classes keep them.

#include "QAVPLMDictionary/NYXDicBase/masks/WEMDicUsingAttributeMask_handler.h"
#include "tests/dictionary/masks/MaskFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The return code is checked inside the helper, so callers state it together with the operation:
// S_OK for a mask that exists, S_FALSE for a default one built by the call.
WEMIDicMask_var maskFor(const WEMIDicClass_var& masked, const char* operation, HRESULT expected) {
  return receive<WEMIDicMask>([&](auto out) { EXPECT_EQ(masked->GetMaskForOperation(operation, out), expected); });
}

// The new entry has a name but no attribute mask yet; tests attach one with SetTarget where they
// need it.
WEMIDicUsingAttributeMask_var appendEntry(const WEMIDicMask_var& mask, const QAVUnicodeString& name) {
  return receive<WEMIDicUsingAttributeMask>([&](auto out) { mask->CreateUsingAttributeMask(&name, nullptr, out); });
}

TEST(Mask, AClassAnswersItsFirstMaskForAnOperationAndElseBuildsADefaultOne) {
  Site site;
  writeMaskedModel(site);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    const WEMIDicClass_var screw = classNamed("Screw");
    const WEMIDicMask_var first = createMask("Shop", "First", "Screw");
    // Second serves the same operation as First and comes from another package. The class still
    // answers First, which it received earlier.
    createMask("Base", "Second", "Screw");
    // Setting the same class again must not list the mask twice, as the names below confirm.
    EXPECT_EQ(first->SetTarget(screw.get()), S_OK);
    EXPECT_THAT(pairsOf(first), ElementsAre("Name=First", "Operation=EDIT", "TargetName=Screw"));
    EXPECT_EQ(givenName(maskFor(screw, "EDIT", S_OK)), "First");

    // Starting from true shows that the call really writes its answer.
    unsigned char hasMask = true;
    EXPECT_EQ(screw->HasMaskForOperation("DEFAULT", hasMask), S_OK);
    EXPECT_FALSE(hasMask);
    // Operations are compared with their case: edit does not match EDIT, so a default mask is
    // built. The next request finds that mask under DEFAULT, and building it again reports
    // S_FALSE.
    EXPECT_EQ(givenName(maskFor(screw, "edit", S_FALSE)), "DefaultMask_Screw");
    EXPECT_EQ(givenName(maskFor(screw, "DEFAULT", S_OK)), "DefaultMask_Screw");
    EXPECT_EQ(screw->BuildDefaultMask(), S_FALSE);
    EXPECT_THAT(maskNamesOf("Screw"), ElementsAre("First", "Second", "DefaultMask_Screw"));
    // Masks belong to the class they were made for, so Part does not see those of Screw.
    EXPECT_THAT(maskNamesOf("Part"), IsEmpty());
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Mask, TheDefaultMaskShowsEachVisibleAttributeAsItIsDeclared) {
  Site site;
  writeMaskedModel(site);
  // The label is given for Screw although Mass is declared by Part, so the entry has to look it up
  // through the class of the mask.
  site.write("Shop.QAVNls", R"(Shop.Screw.Mass="Weight";)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    const WEMIDicMask_var mask = maskFor(classNamed("Screw"), "CREATE", S_FALSE);
    const auto entries = entriesOf(mask);
    Texts shown;
    for (const auto& entry : entries) {
      int order = 0;
      WEMDicPRIMITIVEType type{};
      entry->GetOrder(&order);
      entry->GetType(&type);
      shown.push_back(std::to_string(order) + " " + entry->GetQualifiedAttributeName().str() + " " +
                      std::to_string(type));
    }
    // Hidden and Price are left out and the order runs on without gaps: Mass comes after Hidden in
    // the class but gets 3. Names use the masked class Screw and not the declaring Part.
    ASSERT_THAT(shown, ElementsAre("1 Screw.Color 4", "2 Screw.Finish 4", "3 Screw.Mass 3", "4 Screw.Note 4"));
    QAVListPtrIUnknown none;
    // The default mask has no volatile entries, and an empty answer is reported as S_FALSE.
    EXPECT_EQ(mask->GetElements(&none, 1), S_FALSE);

    const auto &color = entries[0], &mass = entries[2], &note = entries[3];
    EXPECT_THAT(pairsOf(color), ElementsAre("Name=DefaultUsingAttrMask_Screw.Color", "Order=1",
                                            "TargetName=DefaultAttrMask_DefaultMask_Screw.Color"));
    QAVUnicodeString text;
    EXPECT_EQ(color->GetDefault(text, false), S_OK);
    EXPECT_EQ(text, "Green");
    // Note declares no default, which is reported as S_FALSE. The next test shows a switch that
    // changes this answer.
    EXPECT_EQ(note->GetDefault(text, false), S_FALSE);
    EXPECT_EQ(mass->GetNLSValue(text), S_OK);
    EXPECT_EQ(text, "Weight");
    EXPECT_EQ(mass->GetMagnitude(&text), S_OK);
    EXPECT_EQ(text, "MASS");

    // The attribute mask of such an entry is a passing one: narrowing it narrows nothing else.
    const auto passing = receive<WEMIDicAttributeMask>([&](auto out) { return color->GetTarget(out); });
    // The call succeeds on the passing object, yet the entry goes on offering all three colours. A
    // caller cannot narrow a default mask this way.
    EXPECT_EQ(passing->SetAuthorizedValues({"Red"}), S_OK);
    EXPECT_THAT(authorizedValuesOf(color), ElementsAre("Red", "Green", "Blue"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Mask, SwitchesMakeTheEmptyTextADefaultAndDumpTheDefaultMask) {
  Site site;
  writeMaskedModel(site);
  for (const char* name : {"NYXDIC_EnableEmptyStringAsDefaultValue", "NYXDIC_DumpDefaultMask", "NYXDIC_EnableTraces"}) {
    site.set(name);
  }
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    QAVUnicodeString value = "stale";
    // Note is the last entry and has no default. With the switch on it answers S_OK and an empty
    // text, which must replace the stale one.
    EXPECT_EQ(entriesOf(maskFor(classNamed("Part"), "EDIT", S_FALSE)).back()->GetDefault(value, false), S_OK);
    EXPECT_EQ(value, "");
  });
  // In the dump Finish has number 2, the same as its order in the default mask, and is followed by
  // the values of its range.
  EXPECT_THAT(outcome.errors, HasSubstr("... [2]- #2 'Finish', mandatory='false', accessMode='Read'"));
  EXPECT_THAT(outcome.errors, HasSubstr("authorized values=[2]- 'Matt;Gloss'"));
}

TEST(Mask, AnEntryOverridesItsAttributeAndFollowsItsName) {
  Site site;
  writeMaskedModel(site);
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base"), S_OK);
    const WEMIDicMask_var mask = createMask("Base", "M", "Part");
    // This name is the mask's name, an underscore and the attribute's name, so it counts as
    // derived and will follow a renaming. The name X does not fit the pattern and stays as it is.
    const auto derived = appendEntry(mask, "M_Note");
    const auto stored = appendEntry(mask, "X");
    WEMDicACCESSMODE mode{};
    // An entry has no access mode to give before it has an attribute mask.
    EXPECT_EQ(derived->GetAccessMode(&mode), E_FAIL);
    ASSERT_EQ(derived->SetTarget(narrow(mask, "Note").get()), S_OK);
    ASSERT_EQ(stored->SetTarget(narrow(mask, "Note").get()), S_OK);
    const QAVString newName = "N";
    // Renaming the mask from M to N has to show in the derived entry and also in its target,
    // listed below as N.Note.
    ASSERT_EQ(mask->SetName(&newName), S_OK);
    EXPECT_EQ(givenName(derived), "N_Note");
    EXPECT_EQ(givenName(stored), "X");

    derived->SetAccessMode(WEMDicACCESSMODE_WRITE);
    derived->SetMandatory(true);
    derived->SetOrder(9);
    EXPECT_THAT(pairsOf(derived),
                ElementsAre("Name=N_Note", "Order=9", "AccessMode=Write", "Mandatory=Yes", "TargetName=N.Note"));
    // A number outside the known modes is refused, and the refusal also resets the mode: Read is
    // found afterwards and not the Write set before.
    EXPECT_EQ(derived->SetAccessMode(WEMDicACCESSMODE(7)), E_FAIL);
    EXPECT_EQ(derived->GetAccessMode(&mode), S_OK);
    EXPECT_EQ(mode, WEMDicACCESSMODE_READ);

    QAVAnonymousUsingAttributeMaskDefinition definition{.order = 4, .accessMode = WEMDicACCESSMODE_NONE};
    // The result is the position of the new entry: two were appended before, so this one is the
    // third. Mandatory is not given in the definition and comes out as No.
    EXPECT_EQ(mask->CreateAnonymousUsingAttributeMask(narrow(mask, "Price").get(), definition), 3);
    // A plain listing leaves volatile entries out and still shows two. Price appears once
    // volatiles are asked for.
    EXPECT_EQ(entriesOf(mask).size(), 2u);
    const auto price = entriesOf(mask, 1).at(0);
    EXPECT_THAT(pairsOf(price),
                ElementsAre("Name=N_Price", "Order=4", "AccessMode=None", "Mandatory=No", "TargetName=N.Price"));
    int length = 0;
    // A volatile attribute has no maximum length to give. The call fails and leaves the message
    // that is checked after the run.
    EXPECT_EQ(price->GetMaxLength(&length), E_FAIL);

    const WEMDicUsingAttributeMask_handler handle = stored.get();
    // The handler goes from the entry through its attribute mask to the simple attribute. Price
    // ends without one because it is volatile, and an empty handler refers to nothing.
    EXPECT_EQ(nameOf(handle.GetTargetSimple().get()), "Note");
    EXPECT_FALSE(WEMDicUsingAttributeMask_handler(price.get()).GetTargetSimple());
    EXPECT_FALSE(WEMDicUsingAttributeMask_handler().Ref());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Method to be completed for VolatileN_Price("));
}

TEST(Mask, RemovedMasksLeaveTheClassesOfEveryPackage) {
  Site site;
  writeMaskedModel(site);
  site.run([] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    createMask("Base", "Before", "Part");
    // Foreign belongs to Shop but masks a class of Base, and it is created between two masks of
    // Base. Its removal must take it out of the middle of the list in Part.
    const WEMIDicMask_var foreign = createMask("Shop", "Foreign", "Part");
    createMask("Base", "After", "Part");
    // Moving the mask to Screw does not take it off the list of Part, so a removal has to clear it
    // from both classes.
    ASSERT_EQ(foreign->SetTarget(classNamed("Screw").get()), S_OK);
    EXPECT_THAT(maskNamesOf("Part"), ElementsAre("Before", "Foreign", "After"));
    // This adds a default mask to Screw, which must also be gone after the removal.
    maskFor(classNamed("Screw"), "VIEW", S_FALSE);

    EXPECT_EQ(packageNamed("Shop")->RemoveMasks(), S_OK);
    EXPECT_THAT(maskNamesOf("Part"), ElementsAre("Before", "After"));
    EXPECT_THAT(maskNamesOf("Screw"), IsEmpty());
    // The handle is still held, but its mask has been removed and can no longer be given to a
    // class.
    EXPECT_EQ(foreign->SetTarget(classNamed("Part").get()), E_FAIL);
    // A default mask can be built anew after the removal, complete with its four entries.
    EXPECT_EQ(entriesOf(maskFor(classNamed("Screw"), "VIEW", S_FALSE)).size(), 4u);
  });
}

TEST(Mask, HandlesOutliveTheirPackagesInEitherOrder) {
  Site site;
  writeMaskedModel(site);
  // Shop uses Base, so the two orders differ: either the used package goes first, leaving its user
  // behind, or the user does.
  for (const auto& [first, second] : {std::pair("Base", "Shop"), std::pair("Shop", "Base")}) {
    // The names are copied by init captures because a C++17 lambda cannot capture structured
    // bindings directly.
    site.run([first = first, second = second] {
      ASSERT_EQ(loadPackages("Shop"), S_OK);
      const WEMIDicClass_var part = classNamed("Part");
      const WEMIDicMask_var mask = createMask("Shop", "M", "Part");
      const AttributeMaskHandle color = narrow(mask, "Color");
      const auto entry = appendEntry(mask, "E");
      const auto other = appendEntry(mask, "F");
      entry->SetTarget(color.get());
      // This entry comes from a default mask of Screw but shows an attribute of Part, so it
      // depends on both packages.
      const auto inherited = entriesOf(maskFor(classNamed("Screw"), "VIEW", S_FALSE)).at(0);
      maskFor(part, "VIEW", S_FALSE);

      // The checks run after each removal. Losing one of the two packages is already enough to
      // make the entries fail, and losing the second must change nothing.
      for (const char* package : {first, second}) {
        ASSERT_EQ(removePackage(package), S_OK);
        QAVListValQAVUnicodeString values;
        EXPECT_EQ(entry->GetAuthorizedValues(values, true), E_FAIL);
        EXPECT_EQ(inherited->GetAuthorizedValues(values, true), E_FAIL);
        EXPECT_FALSE(receive<WEMIDicClass>([&](auto out) { return mask->GetTarget(out); }));
        // The attribute mask still knows its name, unlike the entries, whose names are empty in
        // the end.
        EXPECT_EQ(givenName(color), "M.Color");
      }

      // A stale entry must not write where every other stale entry reads.
      EXPECT_EQ(entry->SetOrder(5), E_FAIL);
      EXPECT_EQ(entry->SetMandatory(true), E_FAIL);
      EXPECT_EQ(entry->SetAccessMode(WEMDicACCESSMODE_WRITE), E_FAIL);
      EXPECT_EQ(entry->SetTarget(color.get()), E_FAIL);
      // The other entry was not touched by the refused calls and must still show empty defaults.
      // An order of 5 here would mean that stale entries share what one of them wrote.
      EXPECT_THAT(pairsOf(other), ElementsAre("Name=", "Order=0"));
      EXPECT_EQ(NyxDicUsingAttributeMask::solveTarget(entry.get(), implementationOf<NyxDicObj>(color)), E_UNEXPECTED);

      // The class itself is stale too, so it can neither find a mask nor build one.
      EXPECT_FALSE(maskFor(part, "DEFAULT", E_FAIL));
      EXPECT_EQ(part->BuildDefaultMask(), E_FAIL);
    });
  }
}

TEST(Mask, ItsClassAndWhatItNarrowsComeBackWithThePackageThatARemovalTook) {
  Site site;
  writeMaskedModel(site);
  const Outcome outcome = site.run([] {
    const auto enumeratorNamed = [](const char* enumeration, const QAVString& name) {
      const QAVHandle<WEMIDicEnum> owner = elementNamed("Base", enumeration);
      return receive<WEMIDicEnumerator>([&](auto out) { return owner->GetEnumerator(&name, out); });
    };
    const auto targetOf = [](const WEMIDicMask_var& mask) {
      return nameOf(receive<WEMIDicClass>([&](auto out) { return mask->GetTarget(out); }));
    };
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    const WEMIDicMask_var mask = createMask("Shop", "M", "Part");
    const AttributeMaskHandle color = narrow(mask, "Color");
    ASSERT_EQ(color->SetAuthorizedValues({"Red", "Blue"}), S_OK);
    ASSERT_EQ(color->SetDefaultValue("Blue"), S_OK);
    const AttributeMaskHandle note = narrow(mask, "Note");
    // Together with the narrowed values and default of Color, this gives the masks several kinds
    // of link into Base: class, attribute, enumeration and enumerator.
    ASSERT_EQ(note->SetHelpValueEnum(QAVHandle<WEMIDicEnum>(elementNamed("Base", "Hints")).get()), S_OK);
    ASSERT_EQ(note->SetHelpValue(enumeratorNamed("Hints", "Heavy").get()), S_OK);
    const auto inherited = entriesOf(maskFor(classNamed("Screw"), "VIEW", S_FALSE)).at(0);
    const Texts colorLinks = {"TargetName=Part.Color", "DefaultName=Blue"};
    const Texts noteLinks = {"TargetName=Part.Note", "HelpName=Hints", "ValidNames=Heavy"};

    // Shop stays loaded while the package it uses is taken away. Its masks keep existing, but what
    // they point to in Base must read as gone.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_EQ(targetOf(mask), "");
    EXPECT_THAT(pairsOf(note, 1), ElementsAre("Name=M.Note"));

    ASSERT_EQ(loadPackages("Base"), S_OK);
    EXPECT_EQ(targetOf(mask), "Part");
    // The link is restored from both sides: the mask finds its class, and the new Part lists the
    // mask again.
    EXPECT_THAT(maskNamesOf("Part"), ElementsAre("M"));
    // Narrowing again must return the handle held from before and not create a second mask for the
    // same attribute.
    EXPECT_EQ(narrow(mask, "Color").get(), color.get());
    EXPECT_THAT(pairsOf(color, 1), testing::IsSupersetOf(colorLinks));
    // The mask's own choice of values survives the removal, so Green does not come back with the
    // reloaded enumeration.
    EXPECT_THAT(authorizedValuesOf(color), ElementsAre("Red", "Blue"));
    EXPECT_THAT(pairsOf(note, 1), testing::IsSupersetOf(noteLinks));
    QAVListValQAVUnicodeString values;
    // Even the entry of the default mask, made before the removal, works again through the
    // reloaded attribute.
    EXPECT_EQ(inherited->GetAuthorizedValues(values, false), S_OK);
    EXPECT_EQ(inherited->GetQualifiedAttributeName().str(), "Screw.Color");
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Mask, OneThatACallerCreatesInAPackageLoadedAgainIsListedLast) {
  Site site;
  writeMaskedModel(site);
  // Top uses both packages, so its mask on Part stays while Shop is removed and loaded again.
  site.package("Top", "", R"(UseNames="Shop;Base")");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Base;Shop;Top"), S_OK);
    createMask("Shop", "Fitting", "Part");
    createMask("Top", "Pricing", "Part");
    EXPECT_THAT(maskNamesOf("Part"), ElementsAre("Fitting", "Pricing"));

    // The first round moves Fitting from first place to last. The second repeats the cycle from
    // that new order, so a place remembered from an earlier load would show.
    for (int round = 1; round <= 2; ++round) {
      ASSERT_EQ(removePackage("Shop"), S_OK);
      EXPECT_THAT(maskNamesOf("Part"), ElementsAre("Pricing"));
      ASSERT_EQ(loadPackages("Shop"), S_OK);
      // The package file of Shop holds no mask, so reloading does not bring Fitting back; the
      // caller creates it anew and it takes its place after Pricing.
      createMask("Shop", "Fitting", "Part");
      EXPECT_THAT(maskNamesOf("Part"), ElementsAre("Pricing", "Fitting")) << "round " << round;
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

// In package files

constexpr char kEntryOnLateMask[] = R"(
  <Mask Name="M" Operation="EDIT">
    <UsingAttributeMask Name="E" AccessMode="read" Mandatory="yes" Order="3x" TargetName="ignored"
                        TargetRef="11111111-2222-3333-4444555555555555"/>
    <UsingAttributeMask Name="F" AccessMode="Read" Mandatory="Yes"/>
  </Mask>)";
// The identifier is the same as the TargetRef of entry E above. It links the two, whichever
// package is loaded first.
constexpr char kLateMask[] = R"(<AttributeMask Name="A" Uuid="11111111-2222-3333-4444555555555555"/>)";

TEST(MaskFile, AnEntryWaitsForItsAttributeMask) {
  Site site;
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadText("Early", kEntryOnLateMask), S_OK);
    const WEMIDicMask_var mask = elementNamed("Early", "M");
    // The file gives an operation, but this mask has no class, and neither this list nor the
    // written text shows the operation or the entries.
    EXPECT_THAT(pairsOf(mask), ElementsAre("Name=M"));
    EXPECT_EQ(xmlTextOf(mask.get()), "\n<Mask Name=\"M\">\n</Mask>");
    const auto entries = entriesOf(mask);
    ASSERT_EQ(entries.size(), 2u);
    // Entry F names no attribute mask at all. It loads all the same and shows the order 0.
    EXPECT_THAT(pairsOf(entries[1]), ElementsAre("Name=F", "Order=0", "AccessMode=Read", "Mandatory=Yes"));

    ASSERT_EQ(loadText("Late", kLateMask), S_OK);
    // Loading Late completes the waiting entry by its identifier, so the name ignored gives way to
    // A. The order 3x is read as 3. Lower-case read and yes are not recognized, which leaves
    // ReadWrite and No.
    EXPECT_THAT(pairsOf(entries[0], 1), ElementsAre("Name=E", "Order=3", "AccessMode=ReadWrite", "Mandatory=No",
                                                    "TargetRef=11111111-2222-3333-4444555555555555", "TargetName=A"));
    EXPECT_THAT(pairsOf(elementNamed("Late", "A")), ElementsAre("Name=A", testing::StartsWith("Uuid=1111")));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(MaskFile, AnEntryFindsItsAttributeMaskAgainWhenItsPackageComesBack) {
  Site site;
  const Outcome outcome = site.run([] {
    // Here the attribute mask is loaded first, so the entry finds it at once and does not have to
    // wait.
    ASSERT_EQ(loadText("Late", kLateMask), S_OK);
    ASSERT_EQ(loadText("Early", kEntryOnLateMask), S_OK);
    const auto entry = entriesOf(elementNamed("Early", "M")).at(0);
    ASSERT_EQ(removePackage("Late"), S_OK);
    // Removing Late must undo the link, although the entry and its own package stay.
    EXPECT_THAT(pairsOf(entry, 1), testing::Not(testing::Contains("TargetName=A")));

    ASSERT_EQ(loadText("Late", kLateMask), S_OK);
    // The entry has to go back to waiting when its target disappears; without that, the second
    // load of Late would not complete it.
    EXPECT_THAT(pairsOf(entry, 1), testing::Contains("TargetName=A"));
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(MaskFile, TheEntriesOfAFailedLoadDoNotFailLaterOnes) {
  Site site;
  site.run([] {
    // The unknown super class fails the load after entry E has already been read and is waiting
    // for its attribute mask.
    ASSERT_EQ(loadText("Early", std::string(kEntryOnLateMask) + R"(<Class Name="C" SuperName="Missing"/>)"), E_FAIL);
    // The load of Late brings the identifier that E was waiting for. It must not try to complete
    // an entry of a package that failed, and Early itself must load cleanly afterwards.
    EXPECT_EQ(loadText("Late", kLateMask), S_OK);
    EXPECT_EQ(loadText("Early", kEntryOnLateMask), S_OK);
  });
}

TEST(MaskFile, BadDeclarationsFailTheLoad) {
  // Each pair holds the content of a package and a part of the message it must cause. The cases
  // cover a bad attribute value, a name used twice, an entry outside a mask, an unknown attribute,
  // an unresolved target name and a property inside an entry.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<AttributeMask Name="A" Default="1"/>)", "Failed to process attribute 'Default' for element 'P.A'; "},
      {R"(<Mask Name="A"/><AttributeMask Name="A"/>)", "Could not create AttributeMask 'A' []"},
      {R"(<UsingAttributeMask Name="E"/>)", " Internal stack_ParentStack and _ParentTypeStack are corrupted"},
      {R"(<Mask Name="M"><UsingAttributeMask Name="E" Visibility="1"/></Mask>)", " Unknown attribute Visibility"},
      {R"(<Mask Name="M"><UsingAttributeMask Name="E" TargetName="A"/></Mask>)",
       "Failed to process attribute 'TargetName' for element UsingAttributeMask E"},
      {R"(<Mask Name="M"><UsingAttributeMask Name="E"><Property Name="p" Value="v"/></UsingAttributeMask></Mask>)",
       "Failed to recover parent object from GetFromStack while processing 'Property'"},
  };
  Site site;
  // References are resolved by name with this switch, which the TargetName case relies on: no
  // attribute mask A exists, so that load fails.
  site.set("NYXDIC_SolveRefByName");
  for (const auto& testCase : cases) {
    const Outcome outcome = site.run([&] {
      EXPECT_EQ(loadText("P", testCase.first), E_FAIL) << testCase.first;
      // A failed load must not leave its package half loaded.
      EXPECT_THAT(loadedPackages(), IsEmpty());
    });
    EXPECT_THAT(outcome.errors, HasSubstr(testCase.second));
  }
}

// An open entry is no element: what is read inside it has no parent.
TEST(MaskFile, AnEntryHoldsNoComment) {
  Site site;
  site.package("P", R"(<Mask Name="M"><UsingAttributeMask Name="E"><Comment>Shown first</Comment>
                       </UsingAttributeMask></Mask>)");
  const Outcome outcome = site.run([] {
    EXPECT_EQ(loadPackages("P"), S_OK);
    // The package has to go before it is loaded a second time, this time with comments.
    ASSERT_EQ(removePackage("P"), S_OK);
    // The same file loads when comments are skipped and fails when they are read, because only
    // then is a parent looked for.
    EXPECT_EQ(loadWithComments("P"), E_FAIL);
    EXPECT_THAT(loadedPackages(), IsEmpty());
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not identify parent object for Comment"));
}

}  // namespace
