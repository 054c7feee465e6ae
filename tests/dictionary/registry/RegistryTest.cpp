/*
 * Exercises the dictionary's registry from outside: packages, classes and attributes are declared,
 * renamed, given other uuids and removed, and the lookups by name, uuid and database name are
 * compared with what should be left. A test sets up a site and runs a lambda in it; expectations
 * on elements belong inside the lambda, while logged error texts come back in the outcome and are
 * checked after the run. The helpers in the middle turn uuid lookups into plain values, an empty
 * string meaning that nothing was found. The two tests at the end turn to the flush, and to
 * handles that are still held when it frees the elements.
 */
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDicRegistry.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicNamed.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"
#include "tests/dictionary/registry/Model.h"

namespace {

using namespace model;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A search that matches nothing must still return S_OK, so an empty result here is an answer and
// not an error. The order of the labels is kept, because the tests compare it.
Texts searchKind(WEMDicTYPE kind, const QAVString& name) {
  QAVListPtrIUnknown found;
  EXPECT_EQ(theManager()->SearchByName(kind, &name, &found), S_OK);
  return takeLabels(found);
}

// The name A is given to a package, a class, an enum and later an extension, so that each search
// shows which of them it covers.
TEST(Registry, FindsWhatPackagesDeclareByNameAndEverythingByUuid) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& first = addPackage("First");
    NyxDicPackage& second = addPackage("A");
    NyxDicClass& classA = addClass(first, "A");
    addEnum(second, "A");
    addSimple(classA, "weight", uuidOf(7));

    // Without a kind to narrow it, this search gives the class and the enum in the order they were
    // made, but leaves out the package A. The search without a kind argument, further down, puts
    // that package first.
    EXPECT_THAT(searchKind(WEMDicUNDEF, "A"), ElementsAre("First.A", "A.A"));
    EXPECT_THAT(searchKind(WEMDicENUM, "A"), ElementsAre("A.A"));
    // An attribute cannot be found by its name, not even without a kind. The search by uuid at the
    // end does find this same attribute.
    EXPECT_THAT(searchKind(WEMDicUNDEF, "weight"), IsEmpty());
    EXPECT_THAT(searchKind(WEMDicAPPLICATIONSERVICE, "A"), IsEmpty());

    const QAVString name = "A";
    QAVListPtrIUnknown found;
    EXPECT_EQ(theManager()->SearchByName(&name, &found), S_OK);
    EXPECT_THAT(takeLabels(found), ElementsAre("A", "First.A", "A.A"));
    // A missing result list is refused with E_FAIL and leaves a message in the log, which is
    // checked after the run.
    EXPECT_EQ(theManager()->SearchByName(&name, nullptr), E_FAIL);

    const NyxDicObj* extension = addBare(second, WEMDicEXTENSION, "A");
    // The last argument decides how strictly the kind is taken: with false, a search for classes
    // also gives the extension A, and with true it gives the class alone.
    EXPECT_THAT(theDictionary().searchByName(WEMDicCLASS, "A", false), ElementsAre(&classA, extension));
    EXPECT_THAT(theDictionary().searchByName(WEMDicCLASS, "A", true), ElementsAre(&classA));

    QAVRef<WEMIDicElementH> element;
    const QAVDbBinary known = uuidOf(7), unknown = uuidOf(8);
    // This has to be an ASSERT, since the next line goes through the element that the search hands
    // out.
    ASSERT_EQ(theManager()->Search(&known, element.out()), S_OK);
    EXPECT_EQ(element->getName(), "weight");
    // An unknown uuid and a null one give the same code, so a caller cannot tell them apart by it.
    EXPECT_EQ(theManager()->Search(&unknown, element.out()), E_FAIL);
    EXPECT_EQ(theManager()->Search(nullptr, element.out()), E_FAIL);
  });
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Invalid input argument, iDicType=28"), HasSubstr("ioElts is NULL")));
}

// A refused creation must change nothing: the output pointer stays null, the holder keeps its name
// and uuid, and no trace of the newcomer can be found.
TEST(Registry, RefusesANameOrUuidInUseAndKeepsTheHolder) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& package = addPackage("P", uuidOf(1));
    NyxDicClass& holder = addClass(package, "Holder", uuidOf(2));

    const QAVString taken = "P", fresh = "Q";
    const QAVDbBinary packageUuid = uuidOf(1), classUuid = uuidOf(2);
    WEMIDicPackage* refused = nullptr;
    // Three separate reasons to refuse: a name in use, a free name with a uuid in use, and no name
    // at all. The one check for null below covers all three calls, as they share the output
    // pointer.
    EXPECT_EQ(theManager()->CreatePackage(&taken, nullptr, nullptr, &refused), E_FAIL);
    EXPECT_EQ(theManager()->CreatePackage(&fresh, &packageUuid, nullptr, &refused), E_FAIL);
    EXPECT_EQ(theManager()->CreatePackage(nullptr, nullptr, nullptr, &refused), E_FAIL);
    EXPECT_EQ(refused, nullptr);
    EXPECT_THAT(loadedPackages(), ElementsAre("P"));

    NyxDicClass* twin = nullptr;
    // The name Q is free and only the uuid clashes. Afterwards the uuid must still lead to the
    // holder, and a search for Q must be empty, so the name may not stay behind from an insertion
    // that failed halfway.
    EXPECT_EQ(package.createClass(&fresh, &classUuid, &twin), E_FAIL);
    EXPECT_EQ(theDictionary().search_Obj(classUuid.toUuid()), &holder);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Q"), IsEmpty());
  });
  // The uuid in the message is that of the class, the byte 02 sixteen times. It is printed here
  // with three dashes, not the usual four.
  EXPECT_THAT(
      outcome.errors,
      AllOf(HasSubstr("Package 'P' already exists"), HasSubstr("Could not create Package 'Q'"),
            HasSubstr("Uuid violation: is already defined ! 02020202-0202-0202-0202020202020202"),
            HasSubstr("Uuid is already defined for 'Class P.Holder'"), HasSubstr("Could not insert 'Class P.Q'")));
}

// Three packages share a class name and a database name, so a removal has to take its own entry
// out of lists that others are in too.
TEST(Registry, ARemovedPackageLeavesNothingBehind) {
  Site().run([] {
    // The packages differ only in their own name and the uuid of their class. Everything else is
    // equal, so the lookups can tell the classes apart only by identity.
    const auto declare = [](const QAVString& packageName, unsigned char uuid) -> NyxDicClass& {
      NyxDicClass& part = addClass(addPackage(packageName), "Part", uuidOf(uuid));
      part.setAttribute("DatabaseName", "PARTS");
      addSimple(part, "weight");
      return part;
    };
    declare("P", 1);
    NyxDicClass& survivor = declare("Q", 2);
    declare("R", 3);
    // Taken after the declarations, so that the difference below counts removals alone. Two
    // succeed and the third finds nothing, which makes before + 2 and not before + 3.
    const unsigned before = theManager()->GetLastModTimestamp();

    // P and R are the first and the last of the three namesakes, which leaves the middle one to be
    // found.
    EXPECT_EQ(removePackage("P"), S_OK);
    EXPECT_EQ(removePackage("R"), S_OK);
    EXPECT_EQ(removePackage("R"), S_FALSE);
    EXPECT_EQ(theManager()->GetLastModTimestamp(), before + 2);
    EXPECT_THAT(loadedPackages(), ElementsAre("Q"));
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("Q.Part"));
    EXPECT_THAT(theDictionary().registry().byDatabaseName().find("PARTS"), ElementsAre(&survivor));

    removePackage("Q");
    // With the last package gone the registry holds no element at all, neither class nor
    // attribute.
    EXPECT_TRUE(theDictionary().registry().elements().empty());
    // Declares again the names and the uuid that the first P had, which needs all of them to be
    // free.
    declare("P", 1);
  });
}

// The registry finds elements by name and uuid, so a change of either has to move the entry, and a
// refused change has to leave it where it was.
TEST(Registry, FollowsChangesOfNameAndUuid) {
  Site().run([] {
    NyxDicPackage& package = addPackage("P");
    addPackage("Q");
    NyxDicClass& part = addClass(package, "Part", uuidOf(1));
    addClass(package, "Other", uuidOf(2));
    part.setAttribute("DatabaseName", "PARTS");
    // Empties the queues that the declarations may have filled, so that the check on
    // AddSystemAttribute below sees nothing but what SetUuid puts there.
    theDictionary().ResetPendingReferences();

    const QAVDbBinary taken = uuidOf(2), free = uuidOf(3);
    // Uuid 2 belongs to the class Other. After the refusal, Part must still be found under uuid 1.
    EXPECT_EQ(part.SetUuid(&taken), E_FAIL);
    EXPECT_EQ(theDictionary().search_Obj(uuidOf(1).toUuid()), &part);
    EXPECT_EQ(part.SetUuid(&free), S_OK);
    EXPECT_EQ(theDictionary().search_Obj(uuidOf(1).toUuid()), nullptr);
    EXPECT_EQ(theDictionary().search_Obj(free.toUuid()), &part);
    // Getting its system attributes a second time would fail the next load.
    EXPECT_TRUE(theDictionary().pendingReferences()[NyxDicQueue::AddSystemAttribute].empty());
    // A new uuid must not cost the class its entry under the database name.
    EXPECT_THAT(theDictionary().registry().byDatabaseName().find("PARTS"), ElementsAre(&part));

    const QAVString piece = "Piece", q = "Q", r = "R";
    EXPECT_EQ(part.SetName(&piece), S_OK);
    // Q is the name of the other package, so the change is refused; R is free.
    EXPECT_EQ(package.SetName(&q), E_FAIL);
    EXPECT_EQ(package.SetName(&r), S_OK);
    // The renamed package keeps its place: R stands first, where P was, and does not move behind
    // Q.
    EXPECT_THAT(loadedPackages(), ElementsAre("R", "Q"));
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), IsEmpty());
    // The label carries the new names of both the class and its package, although the package was
    // renamed after the class.
    EXPECT_THAT(searchKind(WEMDicCLASS, "Piece"), ElementsAre("R.Piece"));

    // The plain setter tells nobody, and the entry must still go with the element.
    part.setName("Hidden");
    // The entry is still under Piece, the last name given through SetName, while the class itself
    // now says Hidden. Removal must therefore not look the entry up by the current name.
    EXPECT_EQ(removePackage("R"), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Piece"), IsEmpty());
  });
}

// Namesakes are listed in the order they were made. Removing some must keep the order of the rest,
// and one that comes back goes to the end.
TEST(Registry, NamesakesKeepTheirOrderAsTheyComeAndGo) {
  Site().run([] {
    for (const char* package : {"P", "Q", "R", "S"}) addClass(addPackage(package), "Part");
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("P.Part", "Q.Part", "R.Part", "S.Part"));

    // Takes out the first and a middle entry, so that both kinds of gap are closed.
    EXPECT_EQ(removePackage("P"), S_OK);
    EXPECT_EQ(removePackage("R"), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("Q.Part", "S.Part"));
    addClass(addPackage("P"), "Part");
    // The new P.Part is a later creation than the two that stayed, so it stands last and does not
    // get its old place back.
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("Q.Part", "S.Part", "P.Part"));

    // The first one renamed by the plain setter is still found under its old name, and goes with its package.
    EXPECT_EQ(theDictionary().searchByName(WEMDicCLASS, "Part", true).front()->setName("Hidden"), S_OK);
    EXPECT_EQ(removePackage("Q"), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("S.Part", "P.Part"));

    const QAVString piece = "Piece";
    // With Q gone, the front is S.Part. SetName, unlike the plain setter used above, moves it from
    // the list for Part to the one for Piece.
    NyxDicObj* second = theDictionary().searchByName(WEMDicCLASS, "Part", true).front();
    EXPECT_EQ(second->SetName(&piece), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("P.Part"));
    EXPECT_THAT(searchKind(WEMDicCLASS, "Piece"), ElementsAre("S.Piece"));
    EXPECT_EQ(removePackage("P"), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), IsEmpty());
    // The list for Part has just become empty, and must take a new entry as if it had never been
    // used.
    addClass(addPackage("Q"), "Part");
    EXPECT_THAT(searchKind(WEMDicCLASS, "Part"), ElementsAre("Q.Part"));
  });
}

TEST(Registry, ForgetsTheElementsOfARemovedPackageAmongThoseMadeBetweenThem) {
  Site().run([] {
    // Made by turns, so that the two packages' classes and attributes take every other creation number, over several
    // hundred of them; half of the names are in both packages.
    NyxDicPackage& kept = addPackage("Kept");
    NyxDicPackage& removed = addPackage("Gone");
    // Each round makes four elements, a class and an attribute for either package, 600 in all. For
    // i = 1 both packages get a class Both1; for i = 2 Kept gets Both2 and Gone gets Gone2.
    for (int i = 0; i < 150; ++i) {
      addSimple(addClass(kept, QAVString("Both" + std::to_string(i))), "weight");
      addSimple(addClass(removed, QAVString((i % 2 ? "Both" : "Gone") + std::to_string(i))), "weight");
    }
    EXPECT_EQ(removePackage("Gone"), S_OK);
    for (int i = 0; i < 150; ++i) {
      const std::string number = std::to_string(i);
      // For an odd number the name had two holders before the removal, and just the one in Kept
      // may be left. For an even number it had one from the start.
      EXPECT_THAT(searchKind(WEMDicCLASS, ("Both" + number).c_str()), ElementsAre("Kept.Both" + number));
      EXPECT_THAT(searchKind(WEMDicUNDEF, ("Gone" + number).c_str()), IsEmpty());
    }
    EXPECT_EQ(removePackage("Kept"), S_OK);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Both1"), IsEmpty());
  });
}

/// The uuid that a caller reads through a handle.
template <class Handle>
QAVUuid uuidAnswered(const Handle& element) {
  QAVDbBinary uuid;
  // An EXPECT and not an ASSERT, because an ASSERT can only stand in a function that returns void.
  EXPECT_EQ(element->GetUuid(&uuid), S_OK);
  return uuid.toUuid();
}

/// The name of the element that a search by uuid finds; empty when it finds none.
std::string foundByUuid(const QAVUuid& uuid) {
  const QAVDbBinary searched(uuid);
  QAVRef<WEMIDicElementH> element;
  // Any failure counts as not found, so the tests check that an element is gone by comparing with
  // an empty string.
  if (theManager()->Search(&searched, element.out()) != S_OK) return {};
  return std::string(element->getName().view());
}

/// The uuid with another number in its last four bytes.
QAVUuid renumbered(const QAVUuid& uuid, std::uint32_t number) {
  // Only the tail changes, bytes 12 to 15 of the sixteen, copied in the byte order of the machine.
  // Bytes 6 and 8, which mark the form of a uuid, stay as they were, so the result still looks
  // like one made at random.
  QAVUuid::Bytes bytes = uuid.bytes();
  std::memcpy(bytes.data() + bytes.size() - sizeof number, &number, sizeof number);
  return QAVUuid(bytes);
}

// Uuids that the dictionary makes itself have to behave like declared ones: they are unique, can
// be searched, block others from using them, and can be replaced and given back.
TEST(Registry, FindsElementsByTheUuidsTheyAreMadeWithAndByThoseTheyAreGiven) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& package = addPackage("P");
    NyxDicClass& part = addClass(package, "Part");
    // Handles are taken because the uuids are read through them, in the case of the attribute even
    // after its package has been removed.
    const WEMIDicClass_var partHandle = &part, tool = &addClass(package, "Tool");
    const WEMIDicSimple_var weight = addSimple(part, "weight");

    // Made without one, each has a uuid of its own in the random form, by which it is found.
    const QAVUuid partUuid = uuidAnswered(partHandle), toolUuid = uuidAnswered(tool), weightUuid = uuidAnswered(weight);
    EXPECT_EQ(std::set<QAVUuid>({partUuid, toolUuid, weightUuid}).size(), 3);
    for (const QAVUuid& uuid : {partUuid, toolUuid, weightUuid}) {
      // In a random uuid the upper half of byte 6 is the version, 4, and the top two bits of byte
      // 8 are binary 10. A byte 6 of 0x4A gives 4 when shifted by four, and a byte 8 of 0x9F gives
      // 2 when shifted by six.
      EXPECT_EQ(uuid.bytes()[6] >> 4, 4);
      EXPECT_EQ(uuid.bytes()[8] >> 6, 2);
    }
    EXPECT_EQ(foundByUuid(partUuid), "Part");
    EXPECT_EQ(foundByUuid(weightUuid), "weight");
    EXPECT_EQ(foundByUuid(renumbered(partUuid, 0xFFFFFF00)), "");

    // Such a uuid is taken like a declared one, and one of its form that no element has is free.
    const QAVString copy = "Copy", ahead = "Ahead";
    // The first is the generated uuid of Tool. The second differs from that of Part in its last
    // four bytes alone, so a lookup that ignored those would take it for Part.
    const QAVDbBinary taken(toolUuid), free(renumbered(partUuid, 0xFFFFFF00));
    NyxDicClass* created = nullptr;
    EXPECT_EQ(package.createClass(&copy, &taken, &created), E_FAIL);
    EXPECT_EQ(package.createClass(&ahead, &free, &created), S_OK);
    EXPECT_EQ(foundByUuid(free.toUuid()), "Ahead");
    EXPECT_EQ(foundByUuid(toolUuid), "Tool");
    // An attribute made after a uuid of the generated form was handed in from outside still gets
    // one by which it is found.
    EXPECT_EQ(foundByUuid(uuidAnswered(WEMIDicSimple_var(addSimple(part, "length")))), "length");

    // A uuid given later replaces it, and giving it back restores it.
    const QAVDbBinary given = uuidOf(9), original(partUuid);
    EXPECT_EQ(part.SetUuid(&taken), E_FAIL);
    // Part still has its generated uuid here, so another element may not take it, just as Part may
    // not take that of Tool.
    EXPECT_EQ(tool->SetUuid(&original), E_FAIL);
    EXPECT_EQ(part.SetUuid(&given), S_OK);
    EXPECT_EQ(uuidAnswered(partHandle), given.toUuid());
    EXPECT_EQ(foundByUuid(given.toUuid()), "Part");
    // While Part has the given uuid, its first one leads nowhere; it does not stay on as a second
    // key.
    EXPECT_EQ(foundByUuid(partUuid), "");
    EXPECT_EQ(part.SetUuid(&original), S_OK);
    EXPECT_EQ(foundByUuid(partUuid), "Part");
    EXPECT_EQ(foundByUuid(given.toUuid()), "");

    // A handle keeps the uuid of a removed element, which nothing finds any more.
    EXPECT_EQ(removePackage("P"), S_OK);
    EXPECT_EQ(uuidAnswered(weight), weightUuid);
    EXPECT_EQ(foundByUuid(weightUuid), "");
    // The uuid that was handed in at creation is forgotten with the package, like the generated
    // one.
    EXPECT_EQ(foundByUuid(free.toUuid()), "");
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("Uuid violation: is already defined !"), HasSubstr("Could not insert 'Class P.Copy'")));
}

// Two packages are loaded with creation numbers that agree in their low 32 bits. Anything that
// kept only those bits would mix up their elements, or drop those of one package with the other.
TEST(Registry, KeepsElementsApartWhoseCreationNumbersPassThirtyTwoBits) {
  Site site;
  const std::vector<std::string> old = {"Old0", "Old1", "Old2", "Old3"}, fresh = {"New0", "New1", "New2", "New3"};
  const auto declaring = [](const std::vector<std::string>& names) {
    std::string content;
    for (const std::string& name : names) content += R"(<Class Name=")" + name + R"("/>)";
    return content;
  };
  site.package("First");
  site.package("Old", declaring(old));
  site.package("New", declaring(fresh));
  const Outcome outcome = site.run([&] {
    // Comes before the numbers are set, so that whatever a first load makes besides its package
    // takes none of the numbers chosen below.
    ASSERT_EQ(loadPackages("First"), S_OK);
    // Old crosses 2^32, and New comes as many creations after it as 32 bits count.
    NyxDicEmofObject::setNextSequenceNumberForTesting((std::uint64_t{1} << 32) - 2);
    ASSERT_EQ(loadPackages("Old"), S_OK);
    NyxDicEmofObject::setNextSequenceNumberForTesting((std::uint64_t{1} << 33) - 2);
    ASSERT_EQ(loadPackages("New"), S_OK);

    std::map<std::string, QAVUuid> uuids;
    for (const auto* names : {&old, &fresh}) {
      for (const std::string& name : *names) {
        const WEMIDicClass_var found = classNamed(name.c_str());
        ASSERT_TRUE(found) << name;
        uuids[name] = uuidAnswered(found);
        // Checked while both packages are loaded, when a mix-up would lead to the namesake
        // position in the other package.
        EXPECT_EQ(foundByUuid(uuids[name]), name);
      }
    }
    std::set<QAVUuid> distinct;
    for (const auto& [name, uuid] : uuids) distinct.insert(uuid);
    // Four old classes and four new ones, with no uuid shared between them.
    EXPECT_EQ(distinct.size(), 8);

    // New goes while Old stays, so an entry taken out by a shortened number would be missed in the
    // loop over the old names.
    EXPECT_EQ(removePackage("New"), S_OK);
    for (const std::string& name : old) {
      EXPECT_TRUE(classNamed(name.c_str())) << name;
      EXPECT_EQ(foundByUuid(uuids[name]), name);
    }
    for (const std::string& name : fresh) EXPECT_EQ(foundByUuid(uuids[name]), "") << name;
  });
  EXPECT_EQ(outcome.errors, "");
}

// An element that the dictionary does not hold is offered for deletion under the creation number
// of one that it does hold. The number alone must not be enough to find the entries to remove.
TEST(Registry, TakesNoNameFromAnotherElementOfTheSameCreationNumber) {
  Site().run([] {
    NyxDicPackage& package = addPackage("P");
    // A number given twice, which no process comes to on its own.
    const std::uint64_t number = std::uint64_t{1} << 40;
    NyxDicEmofObject::setNextSequenceNumberForTesting(number);
    NyxDicClass& kept = addClass(package, "Kept");
    kept.setAttribute("DatabaseName", "KEPT");
    NyxDicEmofObject::setNextSequenceNumberForTesting(number);
    // Made directly and never added to a package. The handle takes over the reference that comes
    // with new, so nothing else has to release it.
    const auto twin = QAVRef<NyxDicObj>::adopt(new NyxDicNamed(WEMDicCLASS));

    // The deletion is refused, and both the name and the database name must still lead to the
    // class Kept.
    EXPECT_EQ(theDictionary().DeleteAndDestroy(twin.get()), E_FAIL);
    EXPECT_THAT(searchKind(WEMDicCLASS, "Kept"), ElementsAre("P.Kept"));
    EXPECT_THAT(theDictionary().registry().byDatabaseName().find("KEPT"), ElementsAre(&kept));
  });
}

// Covers two static helpers that need no elements: the tag of a kind, and the rewriting of a
// uuid's beginning.
TEST(Registry, NamesKindsAndMarksPlaceholderUuids) {
  const Outcome outcome = Site().run([] {
    // The numbers lie on both sides of the gaps between valid kinds: 40 has a tag and 41 has none,
    // 58 has none and 59 has one. Negative and large numbers must give the question mark too.
    for (const auto& [kind, tag] : std::vector<std::pair<int, const char*>>{{1, "Primitive"},
                                                                            {25, "SubRelationship"},
                                                                            {40, "PathOfInstances"},
                                                                            {54, "RangeClause"},
                                                                            {59, "PathType"},
                                                                            {0, "?"},
                                                                            {41, "?"},
                                                                            {55, "?"},
                                                                            {58, "?"},
                                                                            {60, "?"},
                                                                            {61, "?"},
                                                                            {99, "?"},
                                                                            {-1, "?"}}) {
      EXPECT_EQ(NyxDictionary::getTagForType(static_cast<WEMDicTYPE>(kind)), tag) << kind;
    }

    // The helper changes its argument in place, so the text is passed by value and the changed
    // copy returned.
    const auto depreciated = [](QAVUnicodeString uuid) {
      NyxDictionary::depreciateUuid(uuid);
      return uuid;
    };
    // The first four characters, abcd, become 1234 and the rest stays. The same digits without
    // dashes, on the next line, are left as they are.
    EXPECT_EQ(depreciated("abcdef01-0000-0000-0000-000000000001"), "1234ef01-0000-0000-0000-000000000001");
    EXPECT_EQ(depreciated("abcdef01000000000000000000000001"), "abcdef01000000000000000000000001");
    EXPECT_THAT(depreciated("").str(), AllOf(testing::StartsWith("0123"), testing::SizeIs(35)));
    EXPECT_TRUE(NyxDictionary::isDepreciatedUuid(depreciated("")));
    EXPECT_FALSE(NyxDictionary::isDepreciatedUuid("123"));
  });
  EXPECT_THAT(outcome.errors, HasSubstr("Unknown object Type=61"));
}

// By default a flush keeps the elements. Either of two switches makes it free them, and the leak
// switch overrules PWX_RQT_IN.
TEST(Flush, FreesTheElementsOnlyWhenASwitchAsksForIt) {
  struct Case {
    Texts variables;
    bool frees;
  };
  for (const Case& test : std::vector<Case>{{{}, false},
                                            {{"NYXDIC_RemoveNyxDicObjOnFlush"}, true},
                                            {{"PWX_RQT_IN"}, true},
                                            {{"PWX_RQT_IN", "NYXDIC_LeakNyxDicObjOnFlush"}, false}}) {
    Installation site;
    for (const std::string& variable : test.variables) site.set(variable);
    site.run([&] {
      // Keeps the class object alive through the flush, so that isNull can be asked of it even
      // when the dictionary has let it go.
      const auto kept = QAVRef<NyxDicClass>::retain(&addClass(addPackage("P"), "Part"));
      addSimple(*kept, "weight");

      EXPECT_EQ(theDictionary().Flush(), S_OK);
      EXPECT_EQ(loadedPackages().empty(), test.frees);
      EXPECT_EQ(theDictionary().registry().elements().empty(), test.frees);
      EXPECT_EQ(kept->isNull(), test.frees);
      // Once the elements are freed the package is unknown and its removal gives S_FALSE;
      // otherwise it is still there to be removed.
      EXPECT_EQ(removePackage("P"), test.frees ? S_FALSE : S_OK);
      // A second flush has to work on what is left, which by now is nothing in either case.
      EXPECT_EQ(theDictionary().Flush(), S_OK);
    });
  }
}

// Handles must stay usable after the exit flush: what needs another element fails or comes back
// empty, and what an element knows by itself is still answered.
TEST(Flush, HandlesOutliveTheDictionaryAtExit) {
  const Outcome outcome = Site().run([] {
    NyxDicClass& part = addClass(addPackage("P"), "Part");
    // No handle is taken for this class. The package Q that contains it is held, and must not list
    // it after the flush.
    addClass(addPackage("Q"), "Unheld");
    const WEMIDicPackage_var held = packageNamed("Q");
    const WEMIDicClass_var type = &part;
    const WEMIDicSimple_var weight = addSimple(part, "weight");

    // Called inside the run and not left to the exit, so that the handles are still in scope and
    // can be questioned afterwards.
    exit_flush(0);

    WEMIDicPackage* package = nullptr;
    EXPECT_EQ(type->GetPackage(&package), E_FAIL);
    EXPECT_EQ(weight->GetPackage(&package), E_FAIL);
    QAVString name;
    // The name belongs to the attribute itself, so it survives, whereas the way to the package is
    // cut.
    EXPECT_EQ(weight->GetName(&name), S_OK);
    EXPECT_EQ(name, "weight");
    QAVListValWEMIDicClass_var classes;
    held->GetClasses(classes);
    EXPECT_EQ(classes.Size(), 0);
  });
  EXPECT_THAT(outcome.errors, Not(HasSubstr("AssertionFailed")));
}

}  // namespace
