// How an attribute mask narrows the values of its attribute.

#include "tests/dictionary/masks/MaskFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Runs a scenario on a mask "M" of "Shop" that is for Screw.
Outcome runOnMask(Site& site, const std::function<void(const WEMIDicMask_var&)>& scenario) {
  // Only Shop is loaded by name below. Base comes with it through UseNames, which the helpers need
  // because they look up Part and its attributes.
  writeMaskedModel(site);
  return site.run([&] {
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    scenario(createMask("Shop", "M", "Screw"));
  });
}

// The list starts with a stale entry, so a call that does not clear it is noticed. The return code
// is checked against the content: S_FALSE goes with an empty list, S_OK with a filled one.
Texts helpValuesOf(const AttributeMaskHandle& mask) {
  QAVListValQAVUnicodeString values{"stale"};
  const HRESULT rc = mask->GetHelpValues(values);
  EXPECT_EQ(rc, values.empty() ? S_FALSE : S_OK);
  return textsOf(values);
}

/// "text/index", or "none".
std::string defaultOf(const AttributeMaskHandle& mask) {
  // The index is the value of the enumerator and not its position, so Blue gives 7 although it is
  // third. Texts that do not come from an enumeration give 0.
  QAVUnicodeString value;
  int index = -1;
  return mask->GetDefaultValue(value, &index, false) == S_FALSE ? "none" : value.str() + "/" + std::to_string(index);
}

QAVHandle<WEMIDicEnumerator> enumeratorNamed(const char* enumeration, const QAVString& name) {
  const QAVHandle<WEMIDicEnum> owner = elementNamed("Base", enumeration);
  return receive<WEMIDicEnumerator>([&](auto out) { return owner->GetEnumerator(&name, out); });
}

// Attribute masks are made on demand and then kept by the mask: asking twice for Color must return
// the same object.
TEST(AttributeMask, AMaskHasOneForEachAttributeAndNoneForAnythingElse) {
  Site site;
  runOnMask(site, [](const WEMIDicMask_var& mask) {
    EXPECT_EQ(narrow(mask, "Color").get(), narrow(mask, "Color").get());
    // The target is named after Part, which declares Mass, although the mask itself is for Screw.
    EXPECT_THAT(pairsOf(narrow(mask, "Mass")), ElementsAre("Name=M.Mass", "TargetName=Part.Mass"));
    EXPECT_EQ(narrow(mask, "Mass")->GetPackageName(), "Shop");
    // Price is volatile, so its attribute mask exists but has no simple attribute to give as its
    // target.
    EXPECT_FALSE(receive<WEMIDicSimple>([&](auto out) { return narrow(mask, "Price")->GetTarget(out); }));

    WEMIDicAttributeMask* created = nullptr;
    // A null attribute is an invalid argument, while a class is an element of the wrong kind. The
    // two get different error codes.
    EXPECT_EQ(mask->CreateAnonymousAttributeMask(nullptr, &created), E_INVALIDARG);
    EXPECT_EQ(mask->CreateAnonymousAttributeMask(classNamed("Part").get(), &created), E_FAIL);
  });
}

TEST(AttributeMask, AuthorizedValuesCanOnlyBeNarrowed) {
  Site site;
  const Outcome outcome = runOnMask(site, [](const WEMIDicMask_var& mask) {
    const AttributeMaskHandle color = narrow(mask, "Color");
    // Before it is narrowed, the mask passes on the whole enumeration of the attribute.
    EXPECT_THAT(authorizedValuesOf(color), ElementsAre("Red", "Green", "Blue"));
    EXPECT_EQ(color->SetAuthorizedValues({"Blue", "Red"}), S_OK);
    // Red would be acceptable, but one unknown value refuses the whole list. The earlier choice
    // stays, in the order in which it was given.
    EXPECT_EQ(color->SetAuthorizedValues({"Red", "Pink"}), E_FAIL);
    EXPECT_THAT(authorizedValuesOf(color), ElementsAre("Blue", "Red"));
    EXPECT_EQ(nameOf(receive<WEMIDicEnum>([&](auto out) { color->GetAuthorizedValueEnum(out); }).get()), "Colors");

    QAVListValQAVUnicodeString values;
    // Note is free text with no list of values, hence S_FALSE. For the same reason any text can be
    // authorized for it on the next line.
    EXPECT_EQ(narrow(mask, "Note")->GetAuthorizedValues(values, false), S_FALSE);
    EXPECT_EQ(narrow(mask, "Note")->SetAuthorizedValues({"Any"}), S_OK);
    // The volatile Price can be asked for its values without an error, but it refuses to be given
    // some.
    EXPECT_EQ(narrow(mask, "Price")->GetAuthorizedValues(values, false), S_OK);
    EXPECT_EQ(narrow(mask, "Price")->SetAuthorizedValues({"1"}), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr("'Pink' is not a valid authorized value for 'Simple Base.Part.Color'"));
}

TEST(AttributeMask, LabelsMatchTheMasksOwnValues) {
  Site site;
  // In a label key the value Very near is written with an underscore in place of the space.
  site.write("Base.QAVNls", R"(Base.Colors.Red="Rouge"; Base.Colors.Green="Vert"; Base.Colors.Blue="Bleu";
                               Base.Part.Note.Range.Equal.Far="Loin"; Base.Part.Note.Range.Equal.Very_near="Ici";)");
  // Shop labels the same value for Screw, the class of the mask, and this label must win over the
  // one that Base gives for Part.
  site.write("Shop.QAVNls", R"(Shop.Screw.Note.Range.Equal.Very_near="Tout près";)");
  const Outcome outcome = runOnMask(site, [](const WEMIDicMask_var& mask) {
    narrow(mask, "Color")->SetAuthorizedValues({"Blue", "Red"});
    EXPECT_THAT(authorizedValuesOf(narrow(mask, "Color"), true), ElementsAre("Bleu", "Rouge"));
    // Labels follow the order of the mask's own list and not that of the label file. Unknown has
    // no label and is shown as it is.
    narrow(mask, "Note")->SetAuthorizedValues({"Very near", "Far", "Unknown"});
    EXPECT_THAT(authorizedValuesOf(narrow(mask, "Note"), true), ElementsAre("Tout près", "Loin", "Unknown"));

    // A mask without a class cannot look up labels. It falls back to the plain values and reports
    // the absent target.
    const WEMIDicMask_var classless = createMask("Shop", "Classless");
    EXPECT_THAT(authorizedValuesOf(narrow(classless, "Color"), true), ElementsAre("Red", "Green", "Blue"));
    EXPECT_EQ(narrow(classless, "Color")->GetPackageName(), "Shop");
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Oops, getTarget() upon 'Mask Shop.Classless' returned NULL"));
}

TEST(AttributeMask, ADefaultMustBeAuthorizedAndARejectedOneErasesIt) {
  Site site;
  const Outcome outcome = runOnMask(site, [](const WEMIDicMask_var& mask) {
    const AttributeMaskHandle color = narrow(mask, "Color");
    // Until the mask has a default of its own, the one declared by the attribute shows through.
    EXPECT_EQ(defaultOf(color), "Green/2");
    color->SetAuthorizedValues({"Red", "Blue"});
    EXPECT_EQ(color->SetDefaultValue(QAVUnicodeString("Blue")), S_OK);
    EXPECT_EQ(defaultOf(color), "Blue/7");
    EXPECT_THAT(pairsOf(color, 1), testing::IsSupersetOf({"DefaultName=Blue", "Default=Blue"}));
    // Green belongs to the enumeration but no longer to the narrowed list. The refusal also drops
    // the earlier Blue, and the attribute's own default does not come back, so none is left.
    EXPECT_EQ(color->SetDefaultValue(QAVUnicodeString("Green")), E_FAIL);
    EXPECT_EQ(defaultOf(color), "none");

    // Finish takes its values from a range instead of an enumeration, so the default is checked
    // against Matt and Gloss and its index is 0.
    EXPECT_EQ(narrow(mask, "Finish")->SetDefaultValue(QAVUnicodeString("Gloss")), S_OK);
    EXPECT_EQ(defaultOf(narrow(mask, "Finish")), "Gloss/0");
    EXPECT_EQ(defaultOf(narrow(mask, "Note")), "none");
    EXPECT_EQ(narrow(mask, "Note")->SetDefaultValue(QAVUnicodeString("Any")), S_OK);
    EXPECT_EQ(defaultOf(narrow(mask, "Note")), "Any/0");
    EXPECT_EQ(defaultOf(narrow(mask, "Price")), "none");
    EXPECT_EQ(narrow(mask, "Price")->SetDefaultValue(QAVUnicodeString("1")), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, HasSubstr(" Invalid Default Value 'Green' for AttributeMask 'Shop.M.M.Color'. It should "
                                        "be one of the following values [2] 'Red; Blue'"));
}

TEST(AttributeMask, HelpValuesAreDefinedOnceInAnEnumerationOfTheirOwn) {
  Site site;
  runOnMask(site, [](const WEMIDicMask_var& mask) {
    const AttributeMaskHandle note = narrow(mask, "Note");
    EXPECT_THAT(helpValuesOf(note), IsEmpty());
    // The repeated A is dropped from the values but still uses up a number: A is 1, its repeat
    // would be 2, and B becomes 3, as checked below.
    EXPECT_EQ(note->SetHelpValues({"A", "A", "B"}), S_OK);
    EXPECT_THAT(helpValuesOf(note), ElementsAre("A", "B"));
    const QAVHandle<WEMIDicEnum> enumeration = elementNamed("Shop", "HELP_VALUES_M.Note");
    ASSERT_TRUE(enumeration);
    const QAVString last = "B";
    int position = 0;
    enumeration->GetEnumValue(&last, &position);
    EXPECT_EQ(position, 3);

    // Once defined, the values are fixed. The same ones in another order are accepted, while fewer
    // or different ones are refused.
    EXPECT_EQ(note->SetHelpValues({"B", "A"}), S_OK);
    EXPECT_EQ(note->SetHelpValues({"A"}), E_FAIL);
    EXPECT_EQ(note->SetHelpValues({"A", "C"}), E_FAIL);

    const AttributeMaskHandle finish = narrow(mask, "Finish");
    // Finish already has a range of permitted values. Help values for it are turned down, and none
    // may be stored on the way.
    EXPECT_EQ(finish->SetHelpValues({"Matt"}), S_FALSE);
    EXPECT_EQ(finish->SetHelpValueEnum(enumeration.get()), E_FAIL);
    EXPECT_THAT(helpValuesOf(finish), IsEmpty());
  });
}

TEST(AttributeMask, ChosenEnumeratorsReplaceTheWholeEnumeration) {
  Site site;
  runOnMask(site, [](const WEMIDicMask_var& mask) {
    const AttributeMaskHandle note = narrow(mask, "Note");
    const auto heavy = enumeratorNamed("Hints", "Heavy");
    // An enumerator can be chosen only after its enumeration has been attached, so this first
    // attempt fails.
    EXPECT_EQ(note->SetValidValue(heavy.get()), E_FAIL);
    ASSERT_EQ(note->SetHelpValueEnum(QAVHandle<WEMIDicEnum>(elementNamed("Base", "Hints")).get()), S_OK);
    EXPECT_THAT(helpValuesOf(note), ElementsAre("Fragile", "Heavy"));

    // The first choice replaces the full list of hints with Heavy alone. Choosing Heavy again
    // through the other method succeeds and does not add it twice.
    EXPECT_EQ(note->SetValidValue(heavy.get()), S_OK);
    EXPECT_EQ(note->SetHelpValue(heavy.get()), S_OK);
    // Red comes from another enumeration than the attached Hints. On the next line it does belong
    // to the attribute's own enumeration, but Color has no help enumeration attached.
    EXPECT_EQ(note->SetHelpValue(enumeratorNamed("Colors", "Red").get()), E_FAIL);
    EXPECT_EQ(narrow(mask, "Color")->SetValidValue(enumeratorNamed("Colors", "Red").get()), E_FAIL);
    EXPECT_THAT(helpValuesOf(note), ElementsAre("Heavy"));
    EXPECT_THAT(pairsOf(note, 1), testing::IsSupersetOf({"HelpName=Hints", "ValidNames=Heavy"}));
    QAVListPtrIUnknown chosen;
    EXPECT_EQ(note->GetValidValueTargets(&chosen), S_OK);
    EXPECT_THAT(takeNames(chosen), ElementsAre("Heavy"));

    // The attribute, the hints and the chosen enumerator belong to Base. When it goes, the mask in
    // Shop must drop these links and keep just its name.
    ASSERT_EQ(removePackage("Base"), S_OK);
    EXPECT_THAT(pairsOf(note, 1), ElementsAre("Name=M.Note"));
  });
}

}  // namespace
