/*
 * Checks the type dictionary, magnitudes and their units, parameters and the conversion of
 * variants. The type dictionary is shared by the whole process, so each test files its types in
 * packages with names of its own. A type that changes or files itself again while the dictionary
 * works on it serves as the test object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/knowledge/QAVKnowledge.h"

namespace {

/// Registers itself again when it is asked for its super type, as a type that is published lazily does.
class ReenteringType : public QAVIType {
  QAV_DECLARE_CLASS(ReenteringType, QAVIType);

  explicit ReenteringType(const char* package) : _package(package) {}

  QAVUnicodeString Name() const override { return name; }
  QAVUnicodeString UserName() const override { return Name(); }
  unsigned char IsaSortOf(const QAVIType_var&) override { return false; }
  HRESULT ScanSubTypes(QAVListValQAVIType_var&) override { return S_OK; }
  QAVIType* SuperType() override {
    // Only the first call files the type again; otherwise filing and asking would call each other
    // without end.
    if (++timesAsked == 1) QAVGlobalFunctions::GetTypeDictionary()->AddTypeForPackage(this, _package, true);
    return nullptr;
  }

  int timesAsked = 0;
  // Open to the tests, which change it while the type is filed; Name() follows at once.
  QAVUnicodeString name = "Reentering";

 private:
  // Only the pointer is kept, so the string must outlive the type; the tests pass literals.
  const char* _package;
};

TEST(TypeDictionary, FilesEachTypeOnceAndLetsGoOfIt) {
  const QAVITypeDictionary_var types = QAVGlobalFunctions::GetTypeDictionary();
  const auto first = QAVMakeRef<ReenteringType>("First");
  const auto second = QAVMakeRef<ReenteringType>("Second");
  EXPECT_EQ(types->AddTypeForPackage(first.get(), "First", true), E_FAIL);
  // A package is refused as long as one that it lists is missing.
  EXPECT_EQ(types->AddPackage("Second", {"First"}), E_FAIL);
  EXPECT_EQ(types->AddPackage("First", {}), S_OK);
  // Adding a package twice is no failure: S_FALSE passes SUCCEEDED() and only tells it from the
  // first time.
  EXPECT_EQ(types->AddPackage("First", {}), S_FALSE);
  EXPECT_EQ(types->AddPackage("Second", {"First"}), S_OK);

  EXPECT_EQ(types->AddTypeForPackage(first.get(), "First", true), S_OK);
  EXPECT_EQ(types->AddTypeForPackage(second.get(), "Second", true), S_OK);
  // The filing asks once, and the one that SuperType() makes inside it asks again.
  EXPECT_EQ(first->timesAsked, 2);
  QAVListValQAVIType_var listed;
  types->ListTypesForPackage("First", listed);
  // The nested filing and the outer one leave a single entry.
  EXPECT_EQ(listed.Size(), 1);
  // With false the type leaves the list but can still be found, as FindType() shows below. The
  // list passed in is replaced, not added to.
  types->AddTypeForPackage(first.get(), "First", false);
  types->ListTypesForPackage("First", listed);
  EXPECT_TRUE(listed.empty());

  QAVIType_var found;
  EXPECT_TRUE(types->FindTypeInPackage("Reentering", "Second", found) == S_OK && found == second.get());
  // Both types have this name; without a package, the one filed first is the answer.
  EXPECT_TRUE(types->FindType("Reentering", found) == S_OK && found == first.get());
  EXPECT_EQ(types->RemoveType(first.get()), S_OK);
  EXPECT_EQ(types->RemoveType(first.get()), S_FALSE);
  // With the first one gone, its namesake takes over.
  EXPECT_TRUE(types->FindType("Reentering", found) == S_OK && found == second.get());
  // The test's own reference and this one make 2, so the dictionary holds none any more.
  EXPECT_EQ(first->AddRef(), 2U);
  first->Release();
}

TEST(TypeDictionary, FindsATypeOnlyByTheNameThatItHasAndIsFiledUnder) {
  const QAVITypeDictionary_var types = QAVGlobalFunctions::GetTypeDictionary();
  ASSERT_EQ(types->AddPackage("Renaming", {}), S_OK);
  const auto type = QAVMakeRef<ReenteringType>("Renaming");
  type->name = "Before";
  ASSERT_EQ(types->AddTypeForPackage(type.get(), "Renaming", true), S_OK);
  // The dictionary is not told. The type is still filed under Before but answers to After, so
  // neither name finds it until RefileType().
  type->name = "After";
  QAVIType_var found;
  EXPECT_EQ(types->FindType("Before", found), E_FAIL);
  EXPECT_EQ(types->FindType("After", found), E_FAIL);

  EXPECT_EQ(types->RefileType(type.get()), S_OK);
  EXPECT_TRUE(types->FindType("After", found) == S_OK && found == type.get());
  EXPECT_EQ(types->FindType("Before", found), E_FAIL);
  EXPECT_EQ(types->RemoveType(type.get()), S_OK);
}

TEST(TypeDictionary, KeepsFindingAndListingInOrderThroughManyFilingsAndRemovals) {
  const QAVITypeDictionary_var types = QAVGlobalFunctions::GetTypeDictionary();
  ASSERT_EQ(types->AddPackage("Many", {}), S_OK);
  constexpr int count = 3000, names = 500;  // six of each name
  std::vector<QAVRef<ReenteringType>> filed;
  std::vector<bool> isKept(count, true);
  for (int i = 0; i < count; ++i) {
    filed.push_back(QAVMakeRef<ReenteringType>("Many"));
    // Types 500 apart share a name: 3, 503, 1003 and so on up to 2503 are all Many3.
    filed.back()->name = QAVUnicodeString("Many" + std::to_string(i % names));
    ASSERT_EQ(types->AddTypeForPackage(filed.back().get(), "Many", true), S_OK);
  }
  // A failed ASSERT leaves only this lambda, so the later rounds still run.
  const auto expectTheKeptOnes = [&](int round) {
    QAVListValQAVIType_var listed;
    ASSERT_EQ(types->ListTypesForPackage("Many", listed), S_OK);
    std::vector<QAVIType*> expected;
    for (int i = 0; i < count; ++i) {
      if (isKept[i]) expected.push_back(filed[i].get());
    }
    ASSERT_EQ(listed.Size(), static_cast<int>(expected.size())) << "round " << round;
    // The list counts from 1, the vector from 0.
    for (int i = 0; i < listed.Size(); ++i) EXPECT_TRUE(listed[i + 1] == expected[i]) << "round " << round;

    // The first filed of a name is the answer, whichever of its namesakes went.
    for (int name = 0; name < names; ++name) {
      int first = name;
      while (first < count && !isKept[first]) first += names;
      QAVIType_var found;
      const HRESULT answer = types->FindType("Many" + std::to_string(name), found);
      // None of the six is left, which can happen to a name before the last round.
      if (first >= count) {
        EXPECT_EQ(answer, E_FAIL) << "round " << round << ", name " << name;
      } else {
        EXPECT_TRUE(answer == S_OK && found == filed[first].get()) << "round " << round << ", name " << name;
      }
    }
  };
  // Each round takes at most one of the namesakes of each name, not the same one for each name. By the fourth more
  // than half of the filings are holes, and they are closed; the seventh takes the last ones.
  for (int round = 0; round < 7; ++round) {
    for (int i = 0; i < count; ++i) {
      // The rounds take the remainders 0, 2, 4, 6, 1, 3 and 5 in turn. As 500 % 7 is 3, the six of
      // Many0 have the remainders 0, 3, 6, 2, 5 and 1, so each goes in a round of its own, and the
      // third round, with 4, takes none of them.
      if (i % 7 != 2 * round % 7) continue;
      EXPECT_EQ(types->RemoveType(filed[i].get()), S_OK);
      isKept[i] = false;
    }
    expectTheKeptOnes(round);
  }
}

TEST(ParmDictionary, MagnitudesAreRealsWithUnits) {
  const QAVIParmDictionary_var types = QAVHwoGlobalFunctions::GetParmDictionary();
  QAVIType_var mass;
  ASSERT_EQ(QAVGlobalFunctions::GetTypeDictionary()->FindType("MASS", mass), S_OK);
  // The two dictionaries spell the name differently but give the same object.
  EXPECT_TRUE(mass == types->FindMagnitude("Mass"));
  EXPECT_TRUE(mass->IsaSortOf(types->GetMagnitudeType()) && QAVIHwoType_var(mass)->IsaReal());
  EXPECT_FALSE(types->GetRealType()->IsaSortOf(mass));
  EXPECT_EQ(QAVIHwoType_var(mass)->MKS()->Symbol(), "kg");

  const QAVIHwoMagnitude_var magnitude = mass;
  // A length is no unit for a mass. The refusal changes nothing: 2 still converts to 2, as in
  // kilograms.
  EXPECT_EQ(magnitude->SetModelUnit(types->FindUnit("mm")), E_INVALIDARG);
  EXPECT_EQ(magnitude->ConvertToMKS(2), 2);
  EXPECT_EQ(magnitude->SetModelUnit(types->FindUnit("t")), S_OK);
  // Two tonnes are 2000 kg.
  EXPECT_EQ(magnitude->ConvertToMKS(2), 2000);
}

TEST(Parameters, RefuseWhatTheirTypeCannotHold) {
  const QAVIHwoParmFactory_var factory = QAVHwoGlobalFunctions::GetVolatileFactory();
  const QAVIHwoParm_var number = factory->CreateInteger("n", 3);
  const QAVIHwoParm_var list = factory->CreateList("l", "Integer");
  // Text is not converted, even where it reads as an integer.
  EXPECT_EQ(number->Valuate("4"), E_FAIL);
  EXPECT_EQ(number->AddItem(number), E_FAIL);
  // The list was made for integers, so it cannot hold a list, itself included.
  EXPECT_EQ(list->AddItem(list), E_FAIL);
  EXPECT_EQ(list->AddItem(number), S_OK);
  // Still the 3 from the creation, so the refused "4" left no trace.
  EXPECT_EQ(list->Items()[1]->AsString(), "3");
  // An integer type does not make an enumeration, and the factory answers with null.
  EXPECT_FALSE(factory->CreateEnumere("e", number->Type(), 1));
}

TEST(Variant, ConvertsOnlyWhatFits) {
  // Stays 9 through an empty variant, a number too large for an int and a text that is no number:
  // a failed conversion leaves its target alone.
  int integer = 9;
  EXPECT_EQ(ConvertVariant({}, integer), E_FAIL);
  EXPECT_EQ(ConvertVariant({1e300}, integer), E_FAIL);
  EXPECT_EQ(ConvertVariant({QAVUnicodeString("many")}, integer), E_FAIL);
  EXPECT_EQ(integer, 9);
  // The fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_TRUE(ConvertVariant({QAVUnicodeString("2.9")}, integer) == S_OK && integer == 2);
  // Starts as true, so that the false can only come from the text.
  bool truth = true;
  EXPECT_TRUE(ConvertVariant({QAVUnicodeString("FALSE")}, truth) == S_OK && !truth);
}

}  // namespace
