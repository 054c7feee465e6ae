// Creation, renaming and removal: what every kind of element inherits.

#include <functional>
#include <vector>

#include "QAVPLMDictionary/NYXDicBase/attributes/NyxDicAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicComment.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicGenericAttribute.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicProperty.h"
#include "QAVPLMDictionary/NYXDicBase/values/NyxDicEnum.h"
#include "tests/dictionary/registry/Model.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// SetName takes a pointer. The reference gives a literal an object whose address can be passed;
// the null case has to call SetName directly.
template <class Interface>
HRESULT renameTo(const QAVHandle<Interface>& element, const QAVString& name) {
  return element->SetName(&name);
}

// Keeps the order of the list, because the renaming test compares positions as well as names.
Texts subClassesOf(const char* name) {
  QAVListValWEMIDicClass_var classes;
  classNamed(name)->GetSubClasses(classes);
  return namesOf(classes);
}

// Refuses whatever owner it is offered, so that creation fails at a point where the object already
// exists and has to be given up again.
struct ElementThatAcceptsNoOwner : NyxDicProperty {
  HRESULT acceptOwner(const NyxDicObj*) const override { return E_FAIL; }
};

TEST(ElementCreation, ARefusalLeavesTheListAndTheRegistryAsTheyWere) {
  const Outcome outcome = Site().run([] {
    NyxDicClass& owner = model::addClass(model::addPackage("P"), "Part");
    NyxHashList children;
    const auto create = [&](const NyxDicIdentity& identity) {
      return NyxDicObjCreateIfNotExists<NyxDicProperty>(identity, children, &owner);
    };
    const QAVUuid taken = model::uuidOf(1).toUuid(), spare = model::uuidOf(2).toUuid();
    // Takes both the name "Holder" and the first uuid; the next two attempts each collide with one
    // of them.
    const NyxDicObj* holder = create({"Holder", taken, true});
    ASSERT_NE(holder, nullptr);

    // A name already in the list is refused quietly, as the check of the errors at the end
    // confirms, while a uuid in use under a new name is reported.
    EXPECT_EQ(create({"Holder", spare, true}), nullptr);
    EXPECT_EQ(create({"Twin", taken, true}), nullptr);
    EXPECT_EQ(create(NyxDicIdentity(static_cast<const QAVString*>(nullptr), nullptr)), nullptr);
    EXPECT_EQ(NyxDicObjCreateIfNotExists<ElementThatAcceptsNoOwner>({"Stray", spare, true}, children, &owner), nullptr);
    // Here the factory itself yields nothing, so there is no object to clean up, but the failure
    // must still come back as null.
    EXPECT_EQ(
        NyxDicObjCreateIfNotExists({"Void", spare, true}, children, &owner, []() -> NyxDicObj* { return nullptr; }),
        nullptr);

    // Three of the failed attempts carried the spare uuid. Finding nothing under it shows that
    // none of them left an entry in the registry, which would otherwise point to an object that is
    // gone.
    EXPECT_EQ(children.Size(), 1);
    EXPECT_EQ(theDictionary().search_Obj(taken), holder);
    EXPECT_EQ(theDictionary().search_Obj(spare), nullptr);
    EXPECT_EQ(owner.RemoveFromDictionary(children), S_OK);
    EXPECT_EQ(theDictionary().search_Obj(taken), nullptr);
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("Could not create element Twin ["), HasSubstr("Could not create element Stray ["),
                    HasSubstr("Invalid attempt to aggregate"), HasSubstr("AssertionFailed:seek"),
                    Not(HasSubstr("Could not create element Holder")), Not(HasSubstr("AssertionFailed:m_cRef"))));
}

// Screw is declared in Shop while its super class is in Base, so its name counts in the lists of
// two packages. A rename has to succeed in all of them or in none.
TEST(ElementRenaming, KeepsThePlaceInEveryListOrChangesNothing) {
  Site site;
  site.package("Base", R"(<Class Name="Part"/><Class Name="Nut" SuperName="Part"/><Class Name="Tool"/>)");
  site.package("Shop", R"(<Class Name="Screw" SuperName="Part"/><Class Name="Pin" SuperName="Part"/>)",
               R"(UseNames="Base")");
  const Outcome outcome = site.run([] {
    // Loading Shop brings in Base through UseNames; the test uses Part without loading Base
    // itself.
    ASSERT_EQ(loadPackages("Shop"), S_OK);
    const WEMIDicClass_var screw = classNamed("Screw");
    Texts siblings = subClassesOf("Part");

    EXPECT_EQ(renameTo(screw, "Pin"), E_FAIL) << "taken in its package";
    // Nut belongs to Base, so nothing in Shop clashes with it. The clash is in the list of sub
    // classes of Part, which holds classes of both packages.
    EXPECT_EQ(renameTo(screw, "Nut"), E_FAIL) << "taken among the sub classes of its super";
    EXPECT_EQ(screw->SetName(nullptr), E_INVALIDARG);
    EXPECT_EQ(renameTo(screw, "Screw"), S_OK);
    // After three refusals and a rename to its own name, the class must still be found under the
    // old name.
    EXPECT_EQ(elementNamed("Shop", "Screw"), screw);

    EXPECT_EQ(renameTo(screw, "Bolt"), S_OK);
    EXPECT_EQ(classNamed("Bolt"), screw);
    EXPECT_EQ(elementNamed("Shop", "Bolt"), screw);
    EXPECT_FALSE(classNamed("Screw"));
    EXPECT_FALSE(elementNamed("Shop", "Screw"));
    // The expected list is the earlier one with one name exchanged at the same position, so a
    // rename done by removing and appending would fail here.
    std::replace(siblings.begin(), siblings.end(), std::string("Screw"), std::string("Bolt"));
    EXPECT_EQ(subClassesOf("Part"), siblings);
    QAVListValWEMIDicClass_var declared;
    packageNamed("Shop")->GetClasses(declared);
    EXPECT_THAT(namesOf(declared), ElementsAre("Bolt", "Pin"));

    // Base stays loaded, and its class Part must forget the sub classes that went away with Shop.
    ASSERT_EQ(removePackage("Shop"), S_OK);
    EXPECT_THAT(subClassesOf("Part"), ElementsAre("Nut"));
    EXPECT_FALSE(classNamed("Bolt"));
  });
  EXPECT_EQ(outcome.errors, "");
}

// A handle may outlive the package of its element. The element then still answers for its name and
// uuid, while whatever needs an owner fails cleanly.
TEST(ElementRemoval, AHandleKeepsNameAndUuidAndLosesItsOwner) {
  Site site;
  site.package("P", R"(
    <Enum Name="Colour"><Enumerator Name="Red" Value="1"/></Enum>
    <Class Name="Part"><Simple Name="Mass" Type="Double"/></Class>
    <Extension Name="Stocked" ScopeNames="Part"/>
    <RelationClass Name="Uses"/>)");
  const Outcome outcome = site.run([] {
    ASSERT_EQ(loadPackages("P"), S_OK);
    const WEMIDicElement_var part = classNamed("Part");
    // The order of the members matters: name and uuid are initialised from element, so element has
    // to be declared first. Both are read while the package is still there, for comparison after
    // its removal.
    struct Held {
      WEMIDicElement_var element;
      std::string name = nameOf(element);
      QAVUuid uuid = implementationOf<NyxDicObj>(element)->getUuid();
    };
    const Held handles[] = {{part},
                            {simpleNamed("Part", "Mass")},
                            {elementNamed("P", "Colour")},
                            {elementNamed("P", "Stocked")},
                            {elementNamed("P", "Uses")},
                            {receive<WEMIDicComment>([&](auto out) { return part->CreateComment(out); })}};
    ASSERT_EQ(removePackage("P"), S_OK);

    for (const auto& [element, name, uuid] : handles) {
      SCOPED_TRACE(name);
      WEMIDicPackage* package = nullptr;
      // Starts with a handle in it, so that finding it empty proves that GetOwnedBy cleared it
      // instead of leaving the old value.
      WEMIDicElement_var owner = part;
      QAVUnicodeString text;
      const QAVDbBinary otherUuid = model::uuidOf(1);
      EXPECT_EQ(element->GetPackage(&package), E_FAIL);
      EXPECT_EQ(element->GetPackageName(), "");
      EXPECT_EQ(element->GetOwnedBy(owner), S_FALSE);
      EXPECT_FALSE(owner);
      EXPECT_EQ(element->GetNLSValue(text), E_FAIL);
      EXPECT_FALSE(receive<WEMIDicComment>([handle = element](auto out) { return handle->CreateComment(out); }));
      // A removed element takes no new uuid; the comparison with the remembered one below depends
      // on it.
      EXPECT_EQ(element->SetUuid(&otherUuid), E_FAIL);

      NyxDicObj* object = implementationOf<NyxDicObj>(element);
      // A second removal is no error; S_FALSE says that there was nothing left to do.
      EXPECT_EQ(object->RemoveFromDictionary(), S_FALSE);
      EXPECT_EQ(nameOf(element), name);
      EXPECT_EQ(object->getUuid(), uuid);
      // The object keeps its uuid, but the registry no longer leads to it.
      EXPECT_EQ(theDictionary().search_Obj(uuid), nullptr);
    }
  });
  EXPECT_THAT(outcome.errors, Not(HasSubstr("AssertionFailed")));
}

// Inherited attributes are included, so the answer for Screw depends on what its super class Part
// still owns.
Texts simplesOf(const char* className) {
  QAVListValWEMIDicSimple_var simples;
  classNamed(className)->GetSimples(simples, /*withInherited=*/true);
  return namesOf(simples);
}

Texts classesOf(const char* package) {
  QAVListValWEMIDicClass_var classes;
  packageNamed(package)->GetClasses(classes);
  return namesOf(classes);
}

// Looks the class up at each call, because every case loads the package anew and a kept reference
// would point into the model of an earlier run.
NyxDicElement& partElement() { return *implementationOf<NyxDicElement>(classNamed("Part")); }

TEST(ElementRemoval, AnElementRemovedAloneLeavesItsOwnersListsAtOnce) {
  struct Case {
    const char* removed;
    std::function<NyxDicObj*()> element;
    // Both steps are functions and not values: the table is built before any package is loaded,
    // and they are to run inside the site, one before and one after the removal.
    std::function<void()> expectForgotten;
  };
  const Case cases[] = {
      {"an attribute, inherited by a sub class",
       [] { return implementationOf<NyxDicObj>(simpleNamed("Part", "Mass")); },
       [] {
         // Size has to stay and Mass has to go in both classes, though Mass was declared in Part
         // alone.
         EXPECT_THAT(simplesOf("Part"), ElementsAre("Size"));
         EXPECT_THAT(simplesOf("Screw"), ElementsAre("Size"));
         EXPECT_FALSE(simpleNamed("Screw", "Mass"));
       }},
      {"a class with a sub class", [] { return implementationOf<NyxDicObj>(classNamed("Part")); },
       [] {
         // The sub class survives the removal of its super class and stays in the package, but it
         // loses the attributes that it inherited.
         EXPECT_THAT(classesOf("P"), ElementsAre("Screw", "Nut"));
         EXPECT_THAT(simplesOf("Screw"), ElementsAre());
       }},
      {"a property", [] { return partElement().properties().Search("Note"); },
       [] {
         // A property that is gone reads as empty text, and its neighbour must keep its value.
         EXPECT_EQ(partElement().getPropertyValue("Note"), "");
         EXPECT_EQ(partElement().getPropertyValue("Finish"), "Matt");
       }},
      {"a comment", [] { return static_cast<NyxDicObj*>(partElement().createComment()); },
       [] { EXPECT_FALSE(receive<WEMIDicComment>([](auto out) { return classNamed("Part")->GetComment(out); })); }},
  };

  Site site;
  site.package("P", R"(
      <Class Name="Part"><Simple Name="Mass" Type="Double"/><Simple Name="Size" Type="Integer"/>
        <Property Name="Note" Value="Brass"/><Property Name="Finish" Value="Matt"/></Class>
      <Class Name="Screw" SuperName="Part"/><Class Name="Nut"/>)");
  for (const Case& removal : cases) {
    SCOPED_TRACE(removal.removed);
    const Outcome outcome = site.run([&] {
      ASSERT_EQ(loadPackages("P"), S_OK);
      // A list first made after the removal would be right by itself; one made before it has to be
      // brought up to date.
      ASSERT_THAT(simplesOf("Screw"), ElementsAre("Mass", "Size")) << "so that the full lists are made";
      // As other components of the platform may. With no handle on it, the element is destroyed at once.
      NyxDicObj* element = removal.element();
      ASSERT_NE(element, nullptr);
      // The pointer may dangle after this call, so the checks that follow look everything up by
      // name again.
      EXPECT_EQ(element->RemoveFromDictionary(), S_OK);
      removal.expectForgotten();
      // Removing the rest must still work, which it could not do reliably if a list still held the
      // destroyed element.
      EXPECT_EQ(removePackage("P"), S_OK);
    });
    EXPECT_EQ(outcome.errors, "");
  }
}

TEST(HashList, KeepsDistinctNamesInOrderAndRemovesARenamedElement) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& package = model::addPackage("P");
    const auto add = [&](const char* name) { return model::addBare(package, WEMDicENUM, name); };
    // Two elements share the name B. The one named b is a different name, since case counts.
    NyxDicObj *a = add("A"), *b = add("B"), *otherB = add("B"), *lowerB = add("b");
    NyxHashList list, more;
    for (NyxDicObj* element : {a, b}) list.Append(element);
    for (NyxDicObj* element : {otherB, lowerB}) more.Append(element);

    // The list holds A and B. Of the two to append, the second B is refused and b is taken, which
    // gives A, B, b and an overall E_FAIL.
    EXPECT_EQ(list.Append(more), E_FAIL) << "but what follows the duplicate is appended";
    // Search goes by name, so the B outside the list finds the one inside. Locate goes by the
    // element and counts from 1: b is third, the other B gives 0 as it is not in the list, and
    // null gives -1.
    EXPECT_EQ(list.Search(otherB), b);
    EXPECT_EQ(list.Locate(lowerB), 3);
    EXPECT_EQ(list.Locate(otherB), 0);
    EXPECT_EQ(list.Locate(nullptr), -1);

    // erase wants the very element and so leaves the list alone, whereas Remove falls back on the
    // name and takes out the B that is there. Hence the next Remove finds nothing, and b moves
    // from place 3 to 2.
    EXPECT_FALSE(list.erase(*otherB));
    EXPECT_EQ(list.Remove(otherB), S_OK);
    EXPECT_EQ(list.Remove(b), S_FALSE);
    EXPECT_EQ(list[2], lowerB);
    EXPECT_EQ(list[3], nullptr);

    // The first element now bears the name of the other one left. Remove has to take the element
    // it was given; going by the name first could take the wrong one.
    a->setName("b");
    EXPECT_EQ(list.Remove(a), S_OK);
    EXPECT_EQ(list[1], lowerB);
  });
  // The report of the refused B lists what the list held at that moment, A and B, and numbers them
  // from 0, unlike Locate.
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Could not insert 'P.B' ["), HasSubstr("There are 2 elements"),
                                    HasSubstr(" ... [0] - 'P.A' [")));
}

/// A cast remembers the last class that it found to be of its target. Whatever it met before, it must answer as a
/// dynamic_cast does, for elements of that class, of other classes and of none.
template <class Target>
void expectTheAnswersOfADynamicCast(const std::vector<NyxDicObj*>& elements) {
  // The order of the elements is part of the test, since what a cast remembers from one element
  // may affect its answer for the next. Each is cast through a plain and a const pointer.
  for (std::size_t at = 0; at < elements.size(); ++at) {
    NyxDicObj* const element = elements[at];
    const NyxDicObj* const constant = element;
    EXPECT_EQ(nyx_element_cast<Target>(element), dynamic_cast<Target*>(element)) << "element " << at;
    EXPECT_EQ(nyx_element_cast<Target>(constant), dynamic_cast<const Target*>(constant)) << "element " << at;
  }
}

TEST(ElementCast, AnswersAsADynamicCastWhateverItMetBefore) {
  Site().run([] {
    NyxDicPackage& package = model::addPackage("P");
    NyxDicClass& part = model::addClass(package, "Part");
    NyxDicObj* const mass = model::addSimple(part, "Mass");
    NyxDicObj* const colour = model::addEnum(package, "Colour");
    // Each one twice in a row: the second cast may take the short way.
    const std::vector<NyxDicObj*> elements = {&part,   &part,    mass,     mass,  colour, colour,
                                              nullptr, &package, &package, &part, mass};
    // Makes sure that these casts can succeed at all; if both casts gave null throughout, the
    // comparison would pass without proving anything.
    ASSERT_NE(nyx_element_cast<NyxDicGenericWithAttributes>(&part), nullptr);
    ASSERT_NE(nyx_element_cast<NyxDicGenericAttribute>(mass), nullptr);

    // The targets range from bases shared by several classes to one concrete class, so each run
    // sees a different mix of hits and misses over the same elements.
    expectTheAnswersOfADynamicCast<NyxDicGenericWithAttributes>(elements);
    expectTheAnswersOfADynamicCast<NyxDicGenericAttribute>(elements);
    expectTheAnswersOfADynamicCast<NyxDicElement>(elements);
    expectTheAnswersOfADynamicCast<NyxDicClass>(elements);
  });
}

}  // namespace
