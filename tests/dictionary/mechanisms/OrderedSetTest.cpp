/*
 * Exercises a set that keeps insertion order while its entries are searched, replaced and removed,
 * also during a walk. Two tests drive it with random operations next to a plain vector, which
 * serves as the model of correct content and order. The others build exact situations: keys with
 * equal hashes, sets drained from the front, remembered places that have gone stale, and walks
 * over a set that is changed or destroyed meanwhile. The last test covers the map form and its
 * lookup by text views.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "QAVPLMDictionary/NYXDicTools/NyxOrderedSet.h"

using testing::ElementsAre;

namespace {

NyxOrderedSet<int> numbersBelow(int end) {
  NyxOrderedSet<int> numbers;
  for (int number = 0; number < end; ++number) numbers.insert(number);
  return numbers;
}

}  // namespace

// The key ranges lie on both sides of the size at which the set starts to use an index.
TEST(OrderedSet, AgreesWithAVectorUnderRandomChanges) {
  // The fixed seed makes a failing step recur at the same place in each run.
  std::mt19937 random(7);
  for (const unsigned keys : {10u, 40u, 600u}) {
    NyxOrderedSet<unsigned> set;
    std::vector<unsigned> model;
    for (int step = 0; step < 20000; ++step) {
      const unsigned key = random() % keys;
      const unsigned other = random() % keys;
      const auto place = std::ranges::find(model, key);
      const bool isPresent = place != model.end();
      // The direction flips after each 2000 steps: steps 0 to 1999 insert, 2000 to 3999 erase, and
      // so on, so the set repeatedly grows and drains.
      const bool isShrinking = step / 2000 % 2 == 1;
      ASSERT_EQ(set.contains(key), isPresent);

      switch (random() % 8) {
        case 0:
          ASSERT_EQ(set.replace(key, other), isPresent && (other == key || std::ranges::count(model, other) == 0));
          // After a replacement by a different key, the old key is gone and the new one stands at
          // the same position, so the model's entry is overwritten in place. If other was already
          // present, the set must be unchanged, and the model is left alone.
          if (isPresent && !set.contains(key)) *place = other;
          break;
        case 1:
          if (model.empty()) break;
          ASSERT_EQ(set.at(key % model.size()), model[key % model.size()]);
          ASSERT_EQ(set.takeFirst(), model.front());
          model.erase(model.begin());
          break;
        default:
          // erase returns whether the key was there and insert whether it was new, hence the
          // negation: both sides then equal isPresent. The iterator place is still valid below, as
          // the model has not changed since the search.
          ASSERT_EQ(isShrinking ? set.erase(key) : !set.insert(key), isPresent);
          if (isShrinking && isPresent) model.erase(place);
          if (!isShrinking && !isPresent) model.push_back(key);
      }
      if (step % 50 == 0) {
        ASSERT_EQ(set.snapshot(), model);
      }
    }
  }
}

// Entries appended without a search are filed in the index only by the next search, whatever changed in between.
TEST(OrderedSet, FindsWhatWasAppendedUnsearchedAfterAnyChange) {
  std::mt19937 random(11);
  for (const unsigned keys : {12u, 60u, 900u}) {
    SCOPED_TRACE(keys);
    NyxOrderedSet<unsigned> set;
    std::vector<unsigned> model;
    for (int step = 0; step < 20000; ++step) {
      const unsigned key = random() % keys;
      const auto place = std::ranges::find(model, key);
      const bool isPresent = place != model.end();
      switch (random() % 6) {
        case 0:
          ASSERT_EQ(set.erase(key), isPresent);
          if (isPresent) model.erase(place);
          break;
        case 1:
          if (model.empty()) break;
          ASSERT_EQ(set.takeFirst(), model.front());
          model.erase(model.begin());
          break;
        case 2: ASSERT_EQ(set.contains(key), isPresent); break;
        default:
          // appendAbsent is called just for keys known to be absent. The model answers that,
          // because asking the set would be a search and would file the pending entries.
          if (isPresent) break;
          ASSERT_EQ(set.appendAbsent(key), key);
          model.push_back(key);
      }
      ASSERT_EQ(set.size(), model.size());
      if (step % 50 == 0) {
        ASSERT_EQ(set.snapshot(), model);
        for (const unsigned present : model) ASSERT_TRUE(set.contains(present));
      }
    }
  }
}

// A removed entry is marked by a hash of its own, which a key may happen to have as well.
TEST(OrderedSet, KeepsKeysWhoseHashMarksARemovedEntryElsewhere) {
  struct Key {
    int number;
    // With one hash for all keys, equality alone can tell them apart.
    std::uint32_t fullHash() const { return 0; }
    bool operator==(const Key&) const = default;
  };
  for (const int count : {5, 40}) {
    SCOPED_TRACE(count);
    NyxOrderedSet<Key> keys;
    for (int number = 0; number < count; ++number) ASSERT_TRUE(keys.insert({number}));
    ASSERT_TRUE(keys.erase(Key{1}));
    EXPECT_TRUE(keys.contains(Key{0}));
    EXPECT_FALSE(keys.contains(Key{1}));
    EXPECT_FALSE(keys.insert({2}));
    std::vector<int> walked;
    for (const Key& key : keys) walked.push_back(key.number);
    ASSERT_EQ(walked.size(), static_cast<std::size_t>(count - 1));
    EXPECT_THAT(std::vector(walked.begin(), walked.begin() + 3), ElementsAre(0, 2, 3));
  }
}

// Entries taken from the front are left in the index, under the hash that every key here has; a hole holds a key of 0.
TEST(OrderedSet, ASetEmptiedFromTheFrontFindsOnlyWhatItHolds) {
  struct Key {
    int number;
    std::uint32_t fullHash() const { return 5; }
    bool operator==(const Key&) const = default;
  };
  for (const bool isWalked : {false, true}) {
    SCOPED_TRACE(isWalked);
    NyxOrderedSet<Key> keys;
    for (int number = 0; number < 100; ++number) ASSERT_TRUE(keys.insert({number}));
    // The optional lets the same body run with and without an open walk. When there is one, it
    // stays open through all the removals and insertions below.
    std::optional<NyxOrderedSet<Key>::Walk> walk;
    if (isWalked) walk.emplace(keys.begin());

    for (int number = 0; number < 90; ++number) {
      ASSERT_TRUE(keys.erase(Key{number}));
      ASSERT_FALSE(keys.contains(Key{0}));
      ASSERT_FALSE(keys.contains(Key{number}));
      ASSERT_TRUE(keys.contains(Key{number + 1}));
    }
    EXPECT_FALSE(keys.erase(Key{0}));
    ASSERT_TRUE(keys.insert({0}));
    EXPECT_FALSE(keys.insert({0}));
    EXPECT_TRUE(keys.erase(Key{95}));
    EXPECT_FALSE(keys.contains(Key{95}));
    std::vector<int> numbers;
    for (const Key& key : keys.snapshot()) numbers.push_back(key.number);
    // The reinserted 0 comes last, since a removed key does not get its old position back.
    EXPECT_THAT(numbers, ElementsAre(90, 91, 92, 93, 94, 96, 97, 98, 99, 0));
  }
}

TEST(OrderedSet, AWalkSkipsWhatIsRemovedAndReachesWhatIsAdded) {
  auto numbers = numbersBelow(100);
  std::vector<int> seen;
  for (const int number : numbers) {
    seen.push_back(number);
    if (number != 1) continue;
    // This removes the entry the walk stands on as well as all those before it. Of the old entries
    // 98 and 99 remain, so the new 100 is at position 2, and the walk goes on with 98, 99, 100.
    numbers.eraseIf([](int other) { return other < 98; });
    numbers.insert(100);
    EXPECT_EQ(numbers.at(2), 100);
  }
  EXPECT_THAT(seen, ElementsAre(0, 1, 98, 99, 100));
}

TEST(OrderedSet, AnEntryIsFoundAtTheWalksPlaceOrElseBySearch) {
  auto numbers = numbersBelow(40);
  std::vector<std::uint32_t> places;
  for (auto at = numbers.begin(); at != numbers.end(); ++at) places.push_back(at.place());
  ASSERT_EQ(places.size(), 40u);
  for (int number = 0; number < 40; ++number) {
    ASSERT_NE(numbers.find(number, places[number]), nullptr);
    EXPECT_EQ(*numbers.find(number, places[number]), number);
  }
  // The place is a hint: here it belongs to 6, so 5 must be found by search, and the absent 40
  // must not be mistaken for the entry there.
  EXPECT_EQ(*numbers.find(5, places[6]), 5);
  EXPECT_EQ(numbers.find(40, places[6]), nullptr);
  EXPECT_TRUE(numbers.erase(6, places[6]));
  // The hinted place was vacated by the line before, so 7 is found by search. Its own former place
  // then yields nothing.
  EXPECT_TRUE(numbers.erase(7, places[6]));
  EXPECT_FALSE(numbers.erase(7, places[7]));
  EXPECT_FALSE(numbers.contains(6) || numbers.contains(7));
  EXPECT_TRUE(numbers.insert(6));

  // Removing most entries closes the holes, which moves the others away from their places.
  numbers.eraseIf([](int number) { return number < 30; });
  EXPECT_EQ(numbers.at(0), 30);
  for (int number = 0; number < 40; ++number) {
    const int* found = numbers.find(number, places[number]);
    // Here -1 means not found, which is unambiguous because no key is negative.
    EXPECT_EQ(found ? *found : -1, number < 30 ? -1 : number);
  }
}

TEST(OrderedSet, AWalkSurvivesClearingAndDestruction) {
  auto numbers = std::make_unique<NyxOrderedSet<int>>(numbersBelow(50));
  std::vector<int> seen;
  // The walk must outlast what it walks over. At 0 the set is emptied and refilled, and the walk
  // continues with the new 7. There the set itself is destroyed, so the loop has to end without
  // touching it again and never sees 8.
  for (const int number : *numbers) {
    seen.push_back(number);
    if (number == 0) {
      numbers->clear();
      numbers->insert(7);
      numbers->insert(8);
    } else {
      numbers.reset();
    }
  }
  EXPECT_THAT(seen, ElementsAre(0, 7));
}

TEST(OrderedSet, TextsAreFoundByAnyKindOfText) {
  NyxOrderedMap<std::string, std::size_t> lengths;
  for (std::size_t length = 0; length < 40; ++length) lengths.insert({std::string(length, 'x'), length});
  const std::string longest(39, 'x');
  for (std::size_t length = 0; length < 40; ++length) {
    // Apart from the full length, these views are not followed by a null character, so the lookup
    // has to go by the view's length.
    EXPECT_EQ(lengths.find(std::string_view(longest).substr(0, length))->value, length);
  }
  EXPECT_FALSE(lengths.contains("xy"));
}
