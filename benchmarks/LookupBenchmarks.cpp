/*
 * Compares lookups in a loaded dictionary with lookups in plain nested hash maps that hold the
 * same names. One process loads the model, copies the attributes into maps, and then times both
 * sides on the same shuffled questions, so only the lookups are measured.
 */
#include <algorithm>
#include <random>
#include <unordered_map>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

using NestedMaps = std::unordered_map<std::string, std::unordered_map<std::string, int>>;

/// Every attribute of every class, own or inherited, as a program without the dictionary would keep them.
NestedMaps copyIntoMaps(WEMIDicMgr& dictionary, const std::vector<GeneratedModel::Question>& questions) {
  NestedMaps maps;
  for (const auto& question : questions) {
    WEMIDicClass_var found;
    QAVListValWEMIDicSimple_var attributes;
    dictionary.GetClass(question.className.c_str(), found, false);
    found->GetSimples(attributes, true);
    for (const WEMIDicSimple_var& attribute : attributes) {
      QAVString name;
      attribute->GetName(&name);
      // The value 1 makes each lookup in the maps add one hit, just as a successful GetSimple
      // does.
      maps[question.className][name.str()] = 1;
    }
  }
  return maps;
}

/// The seconds for the dictionary, and for the maps, to answer every question in random order.
Figures timeLookups(const GeneratedModel& model) {
  // Its time is dropped. It loads every package and asks each question once, so the timed rounds
  // do not pay for loading.
  loadAndAsk(model);
  const WEMIDicMgr_var dictionary = manager();
  auto questions = model.questions();
  const NestedMaps maps = copyIntoMaps(*dictionary, questions);

  // The fixed seed gives every run the same order, and both sides follow it.
  std::shuffle(questions.begin(), questions.end(), std::mt19937(1));
  std::vector<std::pair<QAVUnicodeString, QAVUnicodeString>> names;
  // Converts the names ahead of the timing, so that the dictionary is not charged for building
  // strings.
  for (const auto& [className, attributeName] : questions) names.emplace_back(className, attributeName);

  constexpr std::size_t rounds = 30;
  std::size_t hits = 0;
  const double ofDictionary = secondsOf([&] {
    for (std::size_t round = 0; round < rounds; ++round) {
      for (const auto& [className, attributeName] : names) {
        WEMIDicClass_var found;
        WEMIDicSimple_var attribute;
        dictionary->GetClass(className, found, false);
        hits += found->GetSimple(attributeName, attribute) == S_OK;
      }
    }
  });
  const double ofMaps = secondsOf([&] {
    for (std::size_t round = 0; round < rounds; ++round) {
      // Throws if the copy lacks a name, where operator[] would quietly insert one.
      for (const auto& [className, attributeName] : questions) hits += maps.at(className).at(attributeName);
    }
  });
  // With 20000 questions, each side must score 600000 hits, 1200000 in all. Using the sum also
  // keeps the compiler from dropping the loops as dead work.
  require(hits == 2 * rounds * questions.size(), "a lookup");
  // The third figure is nanoseconds for each dictionary lookup: 0.3 seconds over 600000 lookups
  // would be 500.
  return {ofDictionary, ofMaps, ofDictionary * 1e9 / static_cast<double>(rounds * questions.size())};
}

void WarmLookupAgainstNestedMaps(benchmark::State& state, GeneratedModel::Kind kind,
                                 GeneratedModel::Modelers modelers) {
  GeneratedModel model(kind, modelers);
  model.addGeneratedPackages(GeneratedModel::typicalPackageCount);
  for ([[maybe_unused]] auto once : state) {
    // The least of each figure is taken separately, so the two times in the ratio may stem from
    // different processes.
    const Figures lookups = bestOfSeveral(model, [&] { return timeLookups(model); });
    state.SetIterationTime(lookups[0]);
    state.counters["ratio"] = lookups[0] / lookups[1];
    state.counters["ns each"] = lookups[2];
  }
}
MEASUREMENT_OF_EACH_MODEL(WarmLookupAgainstNestedMaps);

}  // namespace
