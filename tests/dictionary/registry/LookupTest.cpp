/*
 * Checks how the dictionary finds an element by name: which namesake wins, what a miss returns,
 * writes and leaves in the caller's handle, and when a miss may load a package. The misses and the
 * reused handles are tables, whose rows hold a function that makes one lookup, and a parameterized
 * test runs each row on a site of its own. Other tests build names with equal hash bits to reach
 * the comparison of texts. The last ones use a FixedLocator as index, so that a lookup can load
 * packages.
 */
#include <functional>
#include <unordered_map>

#include "QAVPLMDictionary/NYXDicBase/classes/disciplines/NyxDicDiscipline.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicLookup.h"
#include "QAVPLMDictionary/NYXDicTools/NyxHash.h"
#include "tests/dictionary/registry/Model.h"
#include "tests/support/model/FixedLocator.h"

namespace {

using namespace model;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The handle is dropped at once, so this tells whether the class is found but does not give access
// to it.
HRESULT askForClass(const char* name, bool loadIfNeeded = false) {
  WEMIDicClass_var found;
  return theManager()->GetClass(name, found, loadIfNeeded);
}

TEST(Lookup, EachLookupHasItsKindsAndItsWinnerAmongNamesakes) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& package = addPackage("P");
    std::map<WEMDicTYPE, std::vector<NyxDicObj*>> declared;
    for (const WEMDicTYPE kind :
         {WEMDicEXTENSION, WEMDicCLASS, WEMDicRELATIONCLASS, WEMDicPATHTYPE, WEMDicSIMPLE, WEMDicDISCIPLINE}) {
      // Braces evaluate their elements from left to right, so the front is the element that was
      // added first and the back the one added last.
      declared[kind] = {addBare(package, kind, "N"), addBare(package, kind, "N")};
    }
    const auto find = [](NyxDicSought sought, const char* name = "N") {
      return theDictionary().lookup().find(sought, name, true, true);
    };

    // The winner depends on the lookup: for classes and extensions the last one added, for
    // relation classes, path types and global simples the first.
    EXPECT_EQ(find(NyxDicSought::Class), declared[WEMDicCLASS].back());
    EXPECT_EQ(find(NyxDicSought::Extension), declared[WEMDicEXTENSION].back());
    // A class, a relation class and an extension of this name all exist, and the last relation
    // class is the answer.
    EXPECT_EQ(find(NyxDicSought::GenericClass), declared[WEMDicRELATIONCLASS].back());
    EXPECT_EQ(find(NyxDicSought::RelationClass), declared[WEMDicRELATIONCLASS].front());
    EXPECT_EQ(find(NyxDicSought::PathType), declared[WEMDicPATHTYPE].front());
    EXPECT_EQ(find(NyxDicSought::GlobalSimple), declared[WEMDicSIMPLE].front());
    EXPECT_EQ(theDictionary().lookup().findDiscipline("N"), declared[WEMDicDISCIPLINE].back());
    // Names are compared with regard to case.
    EXPECT_EQ(find(NyxDicSought::Class, "n"), nullptr);
    EXPECT_EQ(find(NyxDicSought::PathType, ""), nullptr);
    EXPECT_EQ(find(NyxDicSought::GlobalSimple, ""), nullptr);
  });
  EXPECT_EQ(occurrences(outcome.errors, "More than one Class were found for name 'N'"), 3 + 5);
  // Ten such lines in all, eight of which speak of a class.
  EXPECT_EQ(occurrences(outcome.errors, "More than one "), 3 + 5 + 1 + 1);
  // The two messages for an empty name differ by one comma, and both must be there.
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Invalid input argument, iName is NULL"),
                                    HasSubstr("Invalid input argument iName is NULL")));
}

TEST(Lookup, TheManagerHandsOutWhatALoadHasBrought) {
  Site site;
  site.package("Parts", "<GlobalSimple Name='mass' Type='Double'/><Class Name='Part'/>");
  site.package("RELATION_ENUMS",
               "<Enum Name='C_RoleEnum'><Enumerator Name='Owner' Value='1'/><Enumerator Name='Tool' Value='2'/></Enum>",
               "ModelerType='Resources'");
  // The package of roles is listed as a resource, so the load of "Parts" below brings it in
  // without naming it.
  site.write("ListDictionaryResources.txt", "RELATION_ENUMS\n");
  site.run([] {
    const WEMIDicMgr_var mgr = theManager();
    QAVListValQAVString roles;
    // Before the first load there are no roles to give, and this call does not load them itself.
    EXPECT_EQ(theDictionary().GetPLMRoleNameList(roles), E_FAIL);
    ASSERT_EQ(mgr->LoadPackage("Parts"), S_OK);
    EXPECT_EQ(theDictionary().GetPLMRoleNameList(roles), S_OK);
    EXPECT_THAT(roles, ElementsAre("Owner", "Tool"));

    WEMIDicClass_var part;
    QAVRef<WEMIDicClass> pointer;
    WEMIDicGenericClass_var generic;
    EXPECT_EQ(mgr->GetClass("Part", part, false), S_OK);
    EXPECT_EQ(mgr->GetClass("Part", pointer.out()), S_OK);
    EXPECT_EQ(mgr->GetGenericClass("Part", generic, false), S_OK);
    // The three ways of asking lead to one and the same element.
    EXPECT_TRUE(part == pointer.get() && part == generic);
    // "mass" exists, but a global simple is no generic class. The handle still holds "Part" from
    // the call before and must come back null.
    EXPECT_EQ(mgr->GetGenericClass("mass", generic, false), E_FAIL);
    EXPECT_FALSE(generic);
    EXPECT_EQ(mgr->GetClass("Part", nullptr), E_FAIL);

    WEMIDicSimple_var mass;
    WEMIDicExtension_var extension;
    WEMIDicDiscipline_var discipline;
    WEMIDicPackage_var package;
    EXPECT_EQ(mgr->GetGlobalSimple("mass", mass, false), S_OK);
    EXPECT_EQ(mgr->GetExtension("Part", extension, false), E_FAIL);
    // A missing discipline gives S_FALSE, where a missing extension gives E_FAIL. Both leave the
    // caller without an element.
    EXPECT_EQ(mgr->GetDiscipline("Part", discipline), S_FALSE);
    // The part before the dot names the package, so "Parts.Part" leads to "Parts". In ".Part" that
    // part is empty, which is a failure.
    EXPECT_EQ(mgr->GetPackage("Parts.Part", package), S_OK);
    EXPECT_EQ(mgr->GetPackage(".Part", package), E_FAIL);

    QAVListPtrIUnknown packages;
    // Both calls add to one list, so "Parts" appears twice. The resource package appears once, as
    // one of the two flags leaves it out.
    EXPECT_EQ(mgr->GetPackages(&packages, true), S_OK);
    EXPECT_EQ(mgr->GetPackages(&packages, false), S_OK);
    EXPECT_THAT(takeLabels(packages), ElementsAre("Parts", "RELATION_ENUMS", "Parts"));
  });
}

/// A lookup of the name "None", which no package declares and no index holds.
struct Miss {
  // This also becomes the name of the test case, so it must be unique in the table and consist of
  // letters, digits and underscores.
  const char* lookup;
  HRESULT result;
  std::function<HRESULT(WEMIDicMgr&)> ask;
  const char* errorLine = "";  ///< The one that it writes, if any.
};

// GoogleTest finds this function through the type of its argument. PrintToStringParamName uses
// what it prints as the name of the case.
void PrintTo(const Miss& miss, std::ostream* out) { *out << miss.lookup; }

using Names = QAVListValQAVUnicodeString;

// The results are not uniform: some lookups answer a miss with S_FALSE, which the SUCCEEDED macro
// takes for success, and the search by name even answers S_OK with an empty list. Callers depend
// on these values, so each row fixes its own.
const Miss kMisses[] = {
    {"GetPackage", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicPackage_var p;
       return m.GetPackage(QAVUnicodeString("None"), p);
     }},
    {"GetClass", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicClass_var c;
       return m.GetClass("None", c, true);
     }},
    {"GetRelationClass", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicRelationClass_var c;
       return m.GetRelationClass("None", c, true);
     }},
    {"GetExtension", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicExtension_var e;
       return m.GetExtension("None", e, true);
     }},
    {"GetGenericClass", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicGenericClass_var c;
       return m.GetGenericClass("None", c, true);
     }},
    {"GetPathType", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicPathType_var t;
       return m.GetPathType("None", t, true);
     }},
    {"GetGlobalSimple", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicSimple_var s;
       return m.GetGlobalSimple("None", s, true);
     }},
    {"GetFunction", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicFunction_var f;
       return m.GetFunction("None", f);
     }},
    {"GetClassRule", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicClassRule_var r;
       return m.GetClassRule("None", r);
     }},
    {"GetPackageNameFromIndex", E_FAIL,
     [](WEMIDicMgr& m) {
       QAVUnicodeString name;
       return m.GetPackageNameFromIndex("None", name);
     }},
    {"GetSimpleOfAClass", E_FAIL,
     [](WEMIDicMgr&) {
       // This row asks the class "Part" and not the manager, so it depends on the package that the
       // test loads.
       WEMIDicSimple_var s;
       return classNamed("Part")->GetSimple("None", s);
     }},
    {"GetProcedure", S_FALSE,
     [](WEMIDicMgr& m) {
       WEMIDicProcedure* p = nullptr;
       return m.GetProcedure("None", &p);
     }},
    {"GetEnumType", S_FALSE,
     [](WEMIDicMgr& m) {
       QAVIType_var t;
       return m.GetEnumType("None", t);
     }},
    {"GetDiscipline", S_FALSE,
     [](WEMIDicMgr& m) {
       WEMIDicDiscipline_var d;
       return m.GetDiscipline(QAVUnicodeString("None"), d);
     }},
    {"GetModelerName", S_FALSE,
     [](WEMIDicMgr& m) {
       QAVUnicodeString name;
       return m.GetModelerName("None", name);
     }},
    {"SearchByName", S_OK,
     [](WEMIDicMgr& m) {
       QAVString name("None");
       QAVListPtrIUnknown found;
       return m.SearchByName(&name, &found);
     }},
    {"GetUniqueKeys", E_FAIL,
     [](WEMIDicMgr& m) {
       QAVListValWEMIDicUniqueKey_var keys;
       return m.GetUniqueKeys("None", keys, false);
     },
     "No Class was found for name 'None'"},
    {"GetUsableExtensionNamesForType", E_FAIL,
     [](WEMIDicMgr& m) {
       Names names;
       return m.GetUsableExtensionNamesForType("None", names);
     },
     "No Class nor RelationClass was found for name 'None'"},
    {"GetTargetListByRelationClassSubClause", S_FALSE,
     [](WEMIDicMgr& m) {
       QAVListValWEMIDicElement_var targets;
       return m.GetTargetListByRelationClassSubClause("None", "from", targets, WEMDicCLASS);
     },
     "RelationClass 'None' was not found"},
    {"GetGenericClassFromTypeId", E_FAIL,
     [](WEMIDicMgr& m) {
       WEMIDicGenericClass_var c;
       // "None" stands for the package here, so the lookup already ends there and the error line
       // speaks of a package.
       return m.GetGenericClassFromTypeId("M", "None", "T", c);
     },
     "NyxDictionary::getPackage('None') failed !"},
    {"GetSubTypeNamesFromIndex", E_FAIL,
     [](WEMIDicMgr& m) {
       Names names;
       return m.GetSubTypeNamesFromIndex("None", names);
     },
     "No 'None' record was found in index"},
    {"GetInsertableSubTypeNamesFromIndex", E_FAIL,
     [](WEMIDicMgr& m) {
       Names names, labels, icons;
       return m.GetInsertableSubTypeNamesFromIndex("None", names, labels, icons);
     },
     "No 'None' record was found in index"},
    {"GetUIDataFromIndex", E_FAIL,
     [](WEMIDicMgr& m) {
       unsigned char flags[6] = {};
       return m.GetUIDataFromIndex("None", flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
     },
     "No 'None' record was found in index"},
};

class LookupMiss : public testing::TestWithParam<Miss> {};

// The test loads one package first, so that the name is missing from a dictionary in use and not
// from an empty one.
TEST_P(LookupMiss, AnswersAndWritesWhatTheHostIsTold) {
  Site site;
  site.package("Parts", "<Class Name='Part'/>");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("Parts"), S_OK);
    EXPECT_EQ(GetParam().ask(*theManager()), GetParam().result);
  });
  // An empty text in the row means that the miss must be silent, which is checked as strictly as
  // the lines that are expected.
  if (*GetParam().errorLine) {
    EXPECT_THAT(outcome.errors, HasSubstr(std::string("*** ERROR *** - ") + GetParam().errorLine));
  } else {
    EXPECT_EQ(outcome.errors, "");
  }
}

INSTANTIATE_TEST_SUITE_P(, LookupMiss, testing::ValuesIn(kMisses), testing::PrintToStringParamName());

/// A lookup that fills a handle with `held`, then asks for "None" into the same handle, as a host does that keeps one
/// handle for several lookups.
struct Refill {
  const char* lookup;
  // The type of the handle is hidden inside the function, so that rows with different handle types
  // fit into one table.
  std::function<void()> hitThenMiss;
};

void PrintTo(const Refill& refill, std::ostream* out) { *out << refill.lookup; }

template <class Handle, class Ask>
Refill refill(const char* lookup, const char* held, Ask ask) {
  // The function is run long after this call has returned, so it holds copies of its values. The
  // pointers stay valid because the rows pass string literals.
  return {lookup, [=] {
            Handle handle;
            ASSERT_EQ(ask(held, handle), S_OK);
            // Without a filled handle, the null after the miss would prove nothing.
            ASSERT_TRUE(handle);
            // Lookups report a miss with either E_FAIL or S_FALSE, so the check is just that it is
            // not S_OK.
            EXPECT_NE(ask("None", handle), S_OK);
            EXPECT_FALSE(handle) << "the handle still holds " << held;
          }};
}

// The rule is looked up at each call, since the table is built before a test has loaded a package.
WEMIDicClassRule_var theRule() {
  WEMIDicClassRule_var rule;
  theManager()->GetClassRule("Rule", rule);
  return rule;
}

// Building the table makes no lookup: a row stores only names and a function, and the manager is
// first asked when its test runs. The handle type given to refill decides what the auto parameter
// stands for.
const Refill kRefills[] = {
    refill<WEMIDicPackage_var>(
        "GetPackage", "Parts",
        [](const char* name, auto& p) { return theManager()->GetPackage(QAVUnicodeString(name), p); }),
    refill<WEMIDicClass_var>("GetClass", "Part",
                             [](const char* name, auto& c) { return theManager()->GetClass(name, c, true); }),
    refill<WEMIDicRelationClass_var>(
        "GetRelationClass", "Uses",
        [](const char* name, auto& c) { return theManager()->GetRelationClass(name, c, true); }),
    refill<WEMIDicExtension_var>("GetExtension", "Stocked",
                                 [](const char* name, auto& e) { return theManager()->GetExtension(name, e, true); }),
    refill<WEMIDicGenericClass_var>(
        "GetGenericClass", "Uses",
        [](const char* name, auto& c) { return theManager()->GetGenericClass(name, c, true); }),
    refill<WEMIDicPathType_var>("GetPathType", "Link",
                                [](const char* name, auto& t) { return theManager()->GetPathType(name, t, true); }),
    refill<WEMIDicSimple_var>("GetGlobalSimple", "mass",
                              [](const char* name, auto& s) { return theManager()->GetGlobalSimple(name, s, true); }),
    refill<WEMIDicFunction_var>("GetFunction", "Sum",
                                [](const char* name, auto& f) { return theManager()->GetFunction(name, f); }),
    refill<WEMIDicClassRule_var>("GetClassRule", "Rule",
                                 [](const char* name, auto& r) { return theManager()->GetClassRule(name, r); }),
    refill<QAVIType_var>("GetEnumType", "Colour",
                         [](const char* name, auto& t) { return theManager()->GetEnumType(name, t); }),
    refill<WEMIDicDiscipline_var>(
        "GetDiscipline", "Piping",
        [](const char* name, auto& d) { return theManager()->GetDiscipline(QAVUnicodeString(name), d); }),
    refill<WEMIDicGenericClass_var>(
        "GetGenericClassFromTypeId", "Part",
        [](const char* name, auto& c) { return theManager()->GetGenericClassFromTypeId("", "", name, c); }),
    refill<WEMIDicSimple_var>("GetSimpleOfAClass", "weight",
                              [](const char* name, auto& s) { return classNamed("Part")->GetSimple(name, s); }),
    refill<WEMIDicVolatile_var>("GetVolatileOfAClass", "Age",
                                [](const char* name, auto& v) { return classNamed("Part")->GetVolatile(name, v); }),
    refill<WEMIDicElement_var>(
        "GetSimpleOrVolatileOfAClass", "weight",
        [](const char* name, auto& e) { return classNamed("Part")->GetSimpleOrVolatile(name, e); }),
    refill<WEMIDicUniqueKey_var>(
        "GetUniqueKeyOfAPackage", "Key",
        [](const char* name, auto& k) { return packageNamed("Parts")->GetUniqueKey(name, k); }),
    refill<WEMIDicFunction_var>("GetFunctionOfAPackage", "Sum",
                                [](const char* name, auto& f) { return packageNamed("Parts")->GetFunction(name, f); }),
    refill<WEMIDicClassRule_var>(
        "GetClassRuleOfAPackage", "Rule",
        [](const char* name, auto& r) { return packageNamed("Parts")->GetClassRule(name, r); }),
    refill<WEMIDicClassPatternConstraint_var>(
        "GetClassPatternConstraintOfARule", "Pattern",
        [](const char* name, auto& c) { return theRule()->GetClassPatternConstraint(name, c); }),
    refill<WEMIDicSemanticRelation_var>(
        "GetSemanticRelationOfARule", "Inner",
        [](const char* name, auto& r) { return theRule()->GetSemanticRelation(name, r); }),
    refill<WEMIDicSRPatternConstraint_var>(
        "GetPatternConstraintOfARule", "c",
        [](const char* name, auto& c) { return theRule()->GetPatternConstraint(name, c); }),
};

class LookupRefill : public testing::TestWithParam<Refill> {};

TEST_P(LookupRefill, AMissLeavesTheHandleNull) {
  Site site;
  // The package must declare each name that a row holds, with the kind that the row asks for, or
  // the first lookup of that row fails.
  site.package("Parts", R"(<Class Name="Part"><Simple Name="weight" Type="Double"/><Volatile Name="Age"/></Class>
    <Extension Name="Stocked" ScopeNames="Part"/><RelationClass Name="Uses"/><PathType Name="Link"/>
    <GlobalSimple Name="mass" Type="Double"/><Function Name="Sum"/>
    <ClassRule Name="Rule"><ClassPatternConstraint Name="Pattern"/><SemanticRelation Name="Inner"/>
      <SRPatternConstraint Name="c"/></ClassRule>
    <Enum Name="Colour"><Enumerator Name="Red" Value="1"/></Enum><Discipline Name="Piping" TypeNames="Part"/>
    <UniqueKey Name="Key" ClassName="Part" AttributeNames="weight"/>)");
  site.run([] {
    ASSERT_EQ(loadPackages("Parts"), S_OK);
    GetParam().hitThenMiss();
  });
}

INSTANTIATE_TEST_SUITE_P(, LookupRefill, testing::ValuesIn(kRefills), testing::PrintToStringParamName());

/// Two names of `length` characters whose hashes agree in the bits of `mask`, found by trying names in turn. What
/// differs among the names tried starts at `at`, and the rest is all 'x', so that the two differ where a comparison
/// of texts reads the word that holds `at`.
std::pair<std::string, std::string> namesSharingHashBits(std::size_t length, std::uint32_t mask, std::size_t at = 0) {
  // The first character is a letter, while the later ones may also be digits.
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::string_view characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // At most five characters vary, and fewer when the name has less room after "at". Five give far
  // more names than the loop tries.
  constexpr std::size_t kVarying = 5;
  std::unordered_map<std::uint32_t, std::string> tried;
  for (std::uint64_t number = 0; number < 4'000'000; ++number) {
    // The number is written with base 52 for the first character and base 62 for the others, so
    // each number gives another text. For example, 53 gives "b" with a rest of 1, and then "b" and
    // three times "a": "bbaaa".
    std::string varying(1, letters[number % letters.size()]);
    for (std::uint64_t rest = number / letters.size(); varying.size() < std::min(kVarying, length - at);
         rest /= characters.size())
      varying += characters[rest % characters.size()];
    // When the characters after the first are all "a" again, the short names are used up. With two
    // characters this happens at 52 * 62 = 3224. Going on would find a name equal to itself and
    // return it as a pair.
    if (number / letters.size() > 0 && varying.find_first_not_of(characters[0], 1) == std::string::npos) break;
    std::string name = std::string(at, 'x') + varying;
    name.resize(length, 'x');
    // The table keeps the first name for each value of the masked hash. A second name with that
    // value is not stored but makes the pair.
    const auto [sharing, isNew] = tried.try_emplace(nyxHashText(name) & mask, name);
    if (!isNew) return {sharing->second, name};
  }
  ADD_FAILURE() << "no two names of " << length << " characters share those bits of their hashes";
  return {};
}

TEST(Lookup, ANameIsToldFromOneThatSharesItsHashByItsText) {
  // The registry files classes by the whole hash of the name, and a class's list places its attributes by the top 16
  // bits of it: only the texts tell these apart, at each length that a comparison of names treats in its own way.
  std::vector<std::pair<std::string, std::string>> classes, attributes;
  // Each pair differs at its start, and the longer ones also only in a middle word or only in the last one. The
  // registry keeps names of up to 11 bytes in its buckets and borrows longer ones.
  const std::pair<std::size_t, std::size_t> classNames[] = {{5, 0},  {8, 0},   {11, 6},  {12, 7},  {13, 0},
                                                            {13, 8}, {19, 14}, {20, 15}, {24, 10}, {24, 19}};
  const std::pair<std::size_t, std::size_t> attributeNames[] = {{2, 0},  {3, 0},  {4, 0},  {7, 0},   {8, 0},
                                                                {9, 0},  {9, 4},  {16, 0}, {16, 11}, {17, 0},
                                                                {17, 9}, {24, 0}, {24, 8}, {24, 19}};
  // Classes need pairs that agree in all 32 bits, attributes only in the upper 16.
  for (const auto& [length, at] : classNames) classes.push_back(namesSharingHashBits(length, 0xFFFFFFFF, at));
  for (const auto& [length, at] : attributeNames) attributes.push_back(namesSharingHashBits(length, 0xFFFF0000, at));

  // No name that is tried contains an underscore, so the holder cannot collide with one of them.
  std::string body = "<Class Name='Holder_'>";
  // Only the first name of each pair is declared. The second one is asked for later and must not
  // be found.
  for (const auto& [declared, other] : attributes) body += "<Simple Name='" + declared + "' Type='String'/>";
  body += "</Class>";
  for (const auto& [declared, other] : classes) body += "<Class Name='" + declared + "'/>";
  Site site;
  site.package("P", body);
  const Outcome outcome = site.run([&] {
    ASSERT_EQ(theManager()->LoadPackage("P"), S_OK);
    for (const auto& [declared, other] : classes) {
      EXPECT_EQ(askForClass(declared.c_str()), S_OK) << declared;
      // A registry that trusted the hash alone would answer this with the declared class.
      EXPECT_EQ(askForClass(other.c_str()), E_FAIL) << other << " shares the hash of " << declared;
    }
    WEMIDicClass_var holder;
    ASSERT_EQ(theManager()->GetClass("Holder_", holder, false), S_OK);
    for (const auto& [declared, other] : attributes) {
      WEMIDicSimple_var simple;
      EXPECT_EQ(holder->GetSimple(declared.c_str(), simple), S_OK) << declared;
      // The handle still holds the declared attribute here, so the check after this also shows
      // that the miss clears it.
      EXPECT_EQ(holder->GetSimple(other.c_str(), simple), E_FAIL) << other << " shares the fingerprint of " << declared;
      EXPECT_FALSE(simple);
    }
  });
  EXPECT_EQ(outcome.errors, "");
}

TEST(Lookup, PrimitivesAndSystemAttributeNames) {
  Site().run([] {
    QAVRef<WEMIDicPrimitive> primitive;
    // The codes 0 and 12 lie just outside the valid range of 1 to 11.
    for (int code = 0; code <= 12; ++code) {
      const bool exists = code >= 1 && code <= 11;
      ASSERT_EQ(theManager()->GetPrimitive(WEMDicPRIMITIVEType(code), primitive.out()), exists ? S_OK : E_FAIL) << code;
      // The primitive is read only when it exists, as the second operand is skipped for the two
      // codes outside the range.
      EXPECT_TRUE(!exists || primitive->PrimitiveType() == code);
    }

    QAVUnicodeString name;
    EXPECT_EQ(NyxDictionary::GetZq9AttributeName("V_user", name), S_OK);
    EXPECT_EQ(name, "owner");
    EXPECT_EQ(NyxDictionary::GetPLMAttributeName("reservedby", name), S_OK);
    EXPECT_EQ(name, "LOCKUSER");
    // This function does not know "V_user". It hands the name back unchanged with S_FALSE, while
    // an empty name is an error.
    EXPECT_EQ(NyxDictionary::GetPLMAttributeName("V_user", name), S_FALSE);
    EXPECT_EQ(name, "V_user");
    EXPECT_EQ(NyxDictionary::GetPLMAttributeName("", name), E_FAIL);
  });
}

TEST(Lookup, ALocatorLoadsItsPackageButNothingElse) {
  Site site;
  site.package("Parts", "<Class Name='Part' Uuid='07070707-0707-0707-0707-070707070707'/>");
  site.package("Other", "");
  const Outcome outcome = site.run([] {
    QAVRef<WEMIDicElement> element;
    // A locator has 56 bytes: the package name padded with blanks to 40, then the 16 bytes of the
    // uuid. Repeating the byte 7 gives the uuid of class "Part".
    const auto locator = [](std::string package, char uuid) {
      package.resize(40, ' ');
      package.append(16, uuid);
      return package;
    };
    const auto open = [&](const std::string& package, char uuid, std::size_t size = 56) {
      // The text is a temporary that lives until the call has returned, so the pointer to its data
      // is valid as long as it is used.
      return theManager()->GetElementByURL(QAVDbBinary(locator(package, uuid).data(), size), element.out());
    };

    // One byte short of a whole locator is refused.
    EXPECT_EQ(open("Parts", 7, 55), E_FAIL);
    // Names with path separators or a semicolon are refused, and none of the packages mentioned in
    // them gets loaded.
    for (const char* hostile : {"../metadata/Parts", "..\\metadata\\Parts", "Other;Parts"})
      EXPECT_EQ(open(hostile, 7), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre());

    // Blanks around the name do not count, so this loads "Parts".
    ASSERT_EQ(open(" Parts", 7), S_OK);
    QAVString name;
    element->GetName(&name);
    EXPECT_EQ(name, "Part");
    WEMIDicElement* kept = element.get();
    EXPECT_EQ(theManager()->GetElementByURL(QAVDbBinary(locator("../Parts", 9).data(), 56), &kept), E_FAIL);
    EXPECT_EQ(kept, element.get()) << "a refused locator leaves the caller's pointer alone";
    // There is no package "Ignored", but the element with this uuid is already loaded and is found
    // without one.
    EXPECT_EQ(open("Ignored", 7), S_OK);
    // The length is given because a plain literal would end at the null byte. The package name
    // does end there: "Other" is loaded, though it holds no element with this uuid, hence the
    // failure.
    EXPECT_EQ(open(std::string("Other\0junk", 10), 8), E_FAIL);
    EXPECT_THAT(loadedPackages(), ElementsAre("Parts", "Other"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Could not load Package ../metadata/Parts"));
}

TEST(LazyLoading, AMissLoadsOnlyUnderItsConditions) {
  struct Case {
    const char* what;
    Texts variables;
    bool isFromFactory;
    bool loadIfNeeded;
    HRESULT result;
  };
  // This variable leaves the decision to the caller's argument. Without it, the factory mode loads
  // even when the argument is false.
  const char* const strict = "NYXDIC_Incremental_ActivateLoadPackageIfNeeded";
  for (const Case& test : std::vector<Case>{{"factory mode", {}, true, false, S_OK},
                                            {"no provider and no cache by package", {}, false, true, E_FAIL},
                                            {"build-time mode", {"NYXDIC_BUILDTIME"}, true, true, E_FAIL},
                                            {"the caller decides against", {strict}, true, false, E_FAIL},
                                            {"the caller decides for", {strict}, true, true, S_OK},
                                            {"an incremental provider overrules",
                                             {strict, "NYXDIC_TSTProviderIncrementalLoading"},
                                             true,
                                             false,
                                             S_OK}}) {
    // Each case has its own site, since its variables and loaded packages must not reach the next
    // case.
    Site site;
    site.package("Parts", "<Class Name='Part'/>");
    for (const std::string& variable : test.variables) site.set(variable);
    site.run([&] {
      const FixedLocator index{{"Part", "Parts"}};
      if (test.isFromFactory) theDictionary().disableAdmin();
      // No index entry exists for this name, so it stays a miss under all conditions and must not
      // disturb the lookup after it.
      EXPECT_EQ(askForClass("Unknown", test.loadIfNeeded), E_FAIL) << test.what;
      EXPECT_EQ(askForClass("Part", test.loadIfNeeded), test.result) << test.what;
      // The package must be loaded exactly where the class is found, so a refused lookup leaves no
      // trace.
      EXPECT_EQ(theDictionary().isPackageLoaded("Parts"), test.result == S_OK) << test.what;
    });
  }
}

TEST(LazyLoading, LoadsNestAndEndEvenWhenTheIndexIsWrong) {
  Site site;
  site.package("Bolts", "<Class Name='Bolt' SuperName='Part'/>");
  site.package("Parts", "<Class Name='Part'><Simple Name='weight' Type='Double'/></Class>");
  site.package("Orphans", "<Class Name='Orphan' SuperName='Ghost'/>");
  site.run([] {
    // A missing "PRODUCT" loads without failure, and the resolution of that load misses "Ghost" again.
    const FixedLocator index{{"Bolt", "Bolts"}, {"Part", "Parts"}, {"Orphan", "Orphans"}, {"Ghost", "PRODUCT"}};
    theDictionary().disableAdmin();

    EXPECT_EQ(askForClass("Orphan"), E_FAIL);
    // A class whose super cannot be found fails its whole package, which is then not kept.
    EXPECT_THAT(loadedPackages(), Not(Contains("Orphans")));

    // Loading "Bolts" meets the super "Part" and loads "Parts" within the same lookup. Finding the
    // inherited attribute shows that the super was resolved by the time the lookup returned.
    NyxDicGenericClass* bolt = theDictionary().getClass("Bolt", true, true);
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(bolt->findAttribute("weight"), nullptr);

    removePackage("Bolts");
    // The index still points to the removed package, so the next lookup loads it again.
    EXPECT_EQ(askForClass("Bolt"), S_OK);
  });
}

}  // namespace
