/*
 * Runs the dictionary's queues of pending references through adding, replacing, removing, walking,
 * clearing and checking, and compares what they hold with expected text. Each test builds packages
 * and classes inside a scenario handed to run, because the helpers work on whatever
 * theDictionary() returns at that moment. Return codes and queue contents are checked within the
 * scenario, while error texts are read from the outcome after it ends. The order of steps inside a
 * test matters, since later expectations build on entries left by earlier ones.
 */
#include "QAVPLMDictionary/NYXDicBase/resolution/NyxDicPendingReferences.h"
#include "QAVPLMDictionary/NYXDicBase/resolution/ReferenceChecks.h"
#include "tests/dictionary/registry/Model.h"

namespace {

using namespace model;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Direction = NyxDicPendingQueue::Direction;

NyxDicPendingQueue& queue(NyxDicQueue which) { return theDictionary().pendingReferences()[which]; }

/// "element|uuid|name" for each entry.
Texts entriesOf(NyxDicQueue which) {
  Texts entries;
  for (const NyxDicPendingEntry& entry : queue(which)) {
    // A part that was not given stays empty between its bars, so a package queued with only the
    // name A reads "P||A".
    entries.push_back((entry.element->getName().asQUS() + "|" + entry.uuid.view() + "|" + entry.name.view()).str());
  }
  return entries;
}

// Adds straight to the queues, without going through the dictionary's tag-based calls. The cast
// needs the enumerators to run from 0 to kNyxDicQueueCount - 1.
void queueEverywhere(NyxDicObj& element) {
  for (std::size_t which = 0; which < kNyxDicQueueCount; ++which) queue(NyxDicQueue(which)).add(element);
}

// Labels come out in enumerator order, which callers may rely on when they compare the whole list.
Texts queuesHolding(const NyxDicObj& element) {
  Texts labels;
  for (std::size_t which = 0; which < kNyxDicQueueCount; ++which) {
    if (queue(NyxDicQueue(which)).contains(element))
      labels.push_back(NyxDicPendingReferences::labelOf(NyxDicQueue(which)));
  }
  return labels;
}

TEST(PendingReferences, KeepOneEntryPerElementOrPerReference) {
  const Outcome outcome = Site().run([] {
    NyxDictionary& dic = theDictionary();
    NyxDicPackage& package = addPackage("P");
    NyxDicClass& part = addClass(package, "Part");
    const WEMIDicElement_var element = &part;

    // Both tags feed one SuperRef entry for Part: "Old" sets its name, "u" fills in its uuid, and
    // "New" replaces the name but leaves the uuid alone.
    EXPECT_EQ(dic.AddPendingXxxName("SuperName", element, "Old"), S_OK);
    EXPECT_EQ(dic.AddPendingReference("SuperRef", element.get(), "u"), S_OK);
    EXPECT_EQ(dic.addPendingSuperName(&part, "New"), S_OK);
    EXPECT_THAT(entriesOf(NyxDicQueue::SuperRef), ElementsAre("Part|u|New"));

    // The second "A" returns S_OK in both queues, so the code does not tell whether an entry was
    // added. UseScopes drops the repeat, while UseNames keeps it.
    for (const char* name : {"A", "B", "A"}) {
      EXPECT_EQ(dic.addPendingUseNames(&package, name), S_OK);
      EXPECT_EQ(dic.addPendingUseScopes(&package, name), S_OK);
    }
    EXPECT_THAT(entriesOf(NyxDicQueue::UseScopes), ElementsAre("P||A", "P||B"));
    // UseNames holds A, B, A here. Removal takes only the first match, leaving B, A, and the C
    // added afterwards goes to the end.
    EXPECT_EQ(dic.removePendingUseNames(&package, "A"), S_OK);
    EXPECT_EQ(dic.removePendingUseNames(&package, "C"), S_FALSE);
    dic.addPendingUseNames(&package, "C");
    EXPECT_THAT(entriesOf(NyxDicQueue::UseNames), ElementsAre("P||B", "P||A", "P||C"));

    // Unlike the two calls above, this one reports a repeat, with S_FALSE, and its removal does
    // the same when nothing is left to remove.
    EXPECT_EQ(dic.addPendingRefBy_TargetName(part), S_OK);
    EXPECT_EQ(dic.addPendingRefBy_TargetName(part), S_FALSE);
    EXPECT_EQ(dic.removePendingRefBy_TargetName(part), S_OK);
    EXPECT_EQ(dic.removePendingRefBy_TargetName(part), S_FALSE);

    // The same element and target are accepted with one uuid, then refused when they come with a
    // different one.
    EXPECT_EQ(dic.pendingReferences().addMaskTarget(part, element, uuidOf(1).ComputeHexaDCE()), S_OK);
    EXPECT_EQ(dic.pendingReferences().addMaskTarget(part, element, uuidOf(2).ComputeHexaDCE()), E_FAIL);

    // Three refusals: a tag that is not known, a tag that the uuid call accepts but the name call
    // does not, and a missing element.
    EXPECT_EQ(dic.AddPendingReference("Nonsense", element.get(), "u"), E_FAIL);
    EXPECT_EQ(dic.AddPendingXxxName("SuperRef", element, "n"), E_FAIL);
    EXPECT_EQ(dic.AddPendingXxxName("SuperName", nullptr, "n"), E_FAIL);
    package.setNamespace("RODIvoviriradOzuvoru");
    EXPECT_EQ(dic.addPendingUseScopes(&package, "Z"), E_FAIL);

    // Removing the package must also take out the entries of its class, as entries point to their
    // elements.
    removePackage("P");
    for (std::size_t which = 0; which < kNyxDicQueueCount; ++which) EXPECT_TRUE(queue(NyxDicQueue(which)).empty());
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("Unable to process 'Nonsense' tag"), HasSubstr("Unable to process SuperRef attribute"),
                    HasSubstr("while processing 'Package P' (RODIvoviriradOzuvoru) referring to 'Z'")));
}

// A queue appends an element made after all of its elements without a search; any other is searched for.
TEST(PendingReferences, AnElementMadeBeforeTheLastOneQueuedIsStillQueuedOnce) {
  Site().run([] {
    NyxDictionary& dic = theDictionary();
    NyxDicPackage& package = addPackage("P");
    NyxDicClass& older = addClass(package, "Older");
    NyxDicClass& newer = addClass(package, "Newer");

    // Newer goes in first, so Older arrives out of creation order and has to be searched for. Both
    // are then offered again and must be found, giving S_FALSE twice and a size of 2.
    for (const auto& [queued, expected] :
         {std::pair{&newer, S_OK}, std::pair{&older, S_OK}, std::pair{&older, S_FALSE}, std::pair{&newer, S_FALSE}}) {
      EXPECT_EQ(dic.addPendingRefBy_TargetName(*queued), expected) << queued->getName().view();
    }
    EXPECT_EQ(queue(NyxDicQueue::RefBy_TargetName).size(), 2u);

    // "C" replaces "A" where it stands, so Newer keeps its first place although it was updated
    // last.
    EXPECT_EQ(dic.addPendingSuperName(&newer, "A"), S_OK);
    EXPECT_EQ(dic.addPendingSuperName(&older, "B"), S_OK);
    EXPECT_EQ(dic.addPendingSuperName(&newer, "C"), S_OK);
    EXPECT_THAT(entriesOf(NyxDicQueue::SuperRef), ElementsAre("Newer||C", "Older||B"));

    // Here the same element comes twice in a row with different names, and each name must get its
    // own entry instead of overwriting the last.
    for (const char* name : {"A", "B"}) EXPECT_EQ(dic.addPendingUseNames(&package, name), S_OK);
    EXPECT_THAT(entriesOf(NyxDicQueue::UseNames), ElementsAre("P||A", "P||B"));

    // After clearing, "D" must make a new entry and "E" must find that one, leaving a single
    // entry.
    queue(NyxDicQueue::SuperRef).clear();
    EXPECT_EQ(dic.addPendingSuperName(&older, "D"), S_OK);
    EXPECT_EQ(dic.addPendingSuperName(&older, "E"), S_OK);
    EXPECT_THAT(entriesOf(NyxDicQueue::SuperRef), ElementsAre("Older||E"));
  });
}

// Comparing each name with those before it would take minutes.
TEST(PendingReferences, AScopeIsQueuedOnceAmongManyAndAgainAfterItHasLeft) {
  Site().run([] {
    constexpr std::size_t count = 100'000;
    NyxDictionary& dic = theDictionary();
    NyxDicPackage& package = addPackage("P");
    // The index wraps at count, so 200,000 calls offer each of the 100,000 names twice and the
    // whole second half consists of repeats.
    for (std::size_t i = 0; i < 2 * count; ++i) dic.addPendingUseScopes(&package, std::to_string(i % count).c_str());
    EXPECT_EQ(queue(NyxDicQueue::UseScopes).size(), count);

    // A name that has left must not still count as queued, or the size would stay at 99,999. The
    // reset below is held to the same rule.
    EXPECT_EQ(dic.removePendingUseScopes(&package, "7"), S_OK);
    dic.addPendingUseScopes(&package, "7");
    EXPECT_EQ(queue(NyxDicQueue::UseScopes).size(), count);
    dic.ResetPendingReferences();
    dic.addPendingUseScopes(&package, "7");
    EXPECT_THAT(entriesOf(NyxDicQueue::UseScopes), ElementsAre("P||7"));
  });
}

TEST(PendingReferences, ObsoleteTagsAreReportedOnRequestAndQueuedAllTheSame) {
  const auto scenario = [] {
    NyxDicClass& part = addClass(addPackage("P"), "Part");
    EXPECT_EQ(theDictionary().addPendingReference("SimpleRef", part, "u"), S_OK);
    EXPECT_EQ(theDictionary().addPendingReference("Default", part, "5"), S_OK);
    EXPECT_EQ(theDictionary().addPendingRefBy_RoleRef(part), S_OK);
    EXPECT_THAT(entriesOf(NyxDicQueue::SimpleRef), ElementsAre("Part|u|"));
  };
  // One installation serves both runs, so the only difference between them is the setting. Without
  // it nothing is reported; with it, each of the three obsolete additions is reported once.
  Installation site;
  EXPECT_EQ(occurrences(site.run(scenario).errors, "Oops"), 0);
  site.set("NYXDIC_TrackObsoleteTag");
  const std::string errors = site.run(scenario).errors;
  EXPECT_EQ(occurrences(errors, "Oops"), 3);
  EXPECT_THAT(errors, HasSubstr("Oops, unexpected obsolete 'SimpleRef' tag was found for obj='"));
}

TEST(PendingReferences, AWalkNeverMeetsAnElementRemovedUnderIt) {
  Site().run([] {
    // Going forward, the first visit is to A; B is removed before its turn and Late, appended at
    // the end, is still reached. Going backward, the first visit is to C, B is gone again, and
    // Late lies behind the walk, so only A follows.
    for (const auto& [direction, expected] :
         {std::pair{Direction::Forward, Texts{"A", "C", "Late"}}, std::pair{Direction::Backward, Texts{"C", "A"}}}) {
      // Creating a class is enough to put it in the CheckClass queue. Class and package share a
      // name, so an element's name also identifies the package to remove.
      for (const char* name : {"A", "B", "C"}) addClass(addPackage(name), name);

      Texts visited;
      queue(NyxDicQueue::CheckClass).walk(direction, [&](const NyxDicPendingEntry& entry, int) {
        if (visited.empty()) {
          removePackage("B");
          removePackage(entry.element->getName().c_str());
          addClass(addPackage("Late"), "Late");
        }
        visited.push_back(entry.element->getName().c_str());
        return S_OK;
      });
      EXPECT_EQ(visited, expected);
      // Clears what is left, so that the second direction starts from A, B and C alone.
      for (const std::string& name : loadedPackages()) removePackage(name.c_str());
    }
  });
}

TEST(PendingReferences, WhatSurvivesAFailedLoadAndAReset) {
  Site().run([] {
    NyxDicClass& waiting = addClass(addPackage("P"), "Waiting");
    queueEverywhere(waiting);
    NyxDicPendingReferences::LoadScope outer(theDictionary().pendingReferences());

    // Abandoning a nested load touches nothing; only the outermost one empties queues, including
    // entries made before it began.
    NyxDicPendingReferences::LoadScope(theDictionary().pendingReferences()).abandon();
    EXPECT_EQ(queuesHolding(waiting).size(), kNyxDicQueueCount);

    outer.abandon();
    EXPECT_THAT(
        queuesHolding(waiting),
        AllOf(testing::SizeIs(9), testing::IsSupersetOf({"member.TypeNames.Obj", "_pendingRefBy_TypeNames_ObjList",
                                                         "_pendingLostLinks_ObjList"})));

    // Nine queues survived the failed load and seven survive the reset as well. The two that drop
    // out are the TypeNames ones listed above.
    theDictionary().ResetPendingReferences();
    EXPECT_THAT(queuesHolding(waiting),
                ElementsAre("member.ReusedSimple", "member.TargetRefMask", "_pendingRefBy_TargetNames_ObjList",
                            "_pendingRefBy_DefaultValueName_ObjList", "_pendingRefBy_DefaultValueRef_ObjList",
                            "_pendingEnumFromRange_ObjList", "_pendingLostLinks_ObjList"));
  });
}

TEST(PendingReferences, NamesAreCheckedAgainstTheirUuids) {
  const Outcome outcome = Site().run([] {
    NyxDicPackage& package = addPackage("P");
    NyxDicClass& a = addClass(package, "A", uuidOf(1));
    addClass(package, "B", uuidOf(2));
    const QAVUnicodeString uuidA = uuidOf(1).ComputeHexaDCE(), uuidB = uuidOf(2).ComputeHexaDCE();

    // SuperRef keeps one entry per element, so each call overwrites the uuids and names of the
    // previous check.
    const auto check = [&](auto integrity, const QAVUnicodeString& uuids, const char* names) {
      queue(NyxDicQueue::SuperRef).pushUuid(a, uuids);
      queue(NyxDicQueue::SuperRef).pushName(a, names);
      return integrity(theDictionary(), NyxDicQueue::SuperRef);
    };
    EXPECT_EQ(check(CheckRefNameIntegrity, uuidB, "B"), S_OK);
    // Without a uuid there is nothing to compare the name with, so any name passes.
    EXPECT_EQ(check(CheckRefNameIntegrity, "", "Anything"), S_OK);
    EXPECT_EQ(check(CheckRefNameIntegrity, uuidB, "Wrong"), E_FAIL);
    // The lists are split at spaces and matched by position: the second uuid leads to B, so "A B"
    // passes and "A C" fails.
    EXPECT_EQ(check(CheckRefsNamesIntegrity, uuidA + " " + uuidB, "A B"), S_OK);
    EXPECT_EQ(check(CheckRefsNamesIntegrity, uuidA + " " + uuidB, "A C"), E_FAIL);
    // No element has this uuid, so the lookup itself fails. The idx=1 in the message shows that
    // positions count from one.
    EXPECT_EQ(check(CheckRefsNamesIntegrity, uuidOf(3).ComputeHexaDCE(), "A"), E_FAIL);
  });
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("member.SuperRef refers to B while Obj->getName() is set to Wrong"),
                    HasSubstr("Obj->getName() refers to B while Name is set to C"),
                    HasSubstr("Object was not found for Uuid='03030303-0303-0303-0303030303030303', idx=1")));
}

}  // namespace
