// What the cache gains and costs. Each ratio is to a full load of the same model from its package files.

#include <cstdlib>

#include "QAVPLMDictionary/NYXDicBase/context/NyxDicData.h"
#include "QAVPLMDictionary/NYXDicBase/dictionary/NyxDictionary.h"
#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"
#include "platform/host/QAVHost.h"

namespace {

constexpr char kBenchmarkServerId[] = "Server";
constexpr char kBenchmarkCacheId[] = "1";

/// Loads the model from its files and caches it. Gives the seconds of each.
Figures loadAndBuildCache(const GeneratedModel& model) {
  setenv("HWO_INCREMENTAL_DICO", "1", true);
  const QAVUnicodeString packages(model.packageList());
  const double load = secondsOf([&] { require(manager()->LoadPackage(packages) == S_OK, "LoadPackage"); });
  NyxDictionary& dictionary = *NyxDicData::env().getDictionary();
  dictionary.SetServerIdForCache(kBenchmarkServerId);
  dictionary.setStreamCacheId(WEMDicCACHETYPE_METADATA, kBenchmarkCacheId);
  dictionary.cleanupMetadataCache();
  return {load, secondsOf([&] {
            require(dictionary.buildStreamCache(WEMDicCACHETYPE_METADATA) == S_OK, "buildStreamCache");
          })};
}

/// Starts an interactive process from the cache, and asks each of those questions, which load their packages.
double startWarmAndAsk(const std::vector<GeneratedModel::Question>& questions) {
  setenv("HWO_INCREMENTAL_DICO", "1", true);
  QAVHost::current().applicationName = "Benchmark";
  return secondsOf([&] {
    const WEMIDicMgr_var dictionary = manager();
    dictionary->SetServerIdForCache(kBenchmarkServerId);
    require(dictionary->LoadMetadataStreamFromCache(kBenchmarkCacheId) == S_OK, "LoadMetadataStreamFromCache");
    require(NyxDicData::env().getDictionary()->packages().empty(), "leaving the packages to the questions");
    ask(*dictionary, questions);
  });
}

/// `measure` gets the model, whose cache is built, and the seconds that building it took.
void reportAgainstFullLoad(benchmark::State& state,
                           const std::function<double(const GeneratedModel&, double)>& measure) {
  GeneratedModel model;
  model.addGeneratedPackages(GeneratedModel::typicalPackageCount);
  model.addStarterMethodFiles();
  for ([[maybe_unused]] auto once : state) {
    const Figures cold = bestOfSeveral(model, [&] { return loadAndBuildCache(model); });
    const double seconds = measure(model, cold[1]);
    state.SetIterationTime(seconds);
    state.counters["ratio"] = seconds / cold[0];
  }
}

void BuildTheCache(benchmark::State& state) {
  reportAgainstFullLoad(state, [](const GeneratedModel&, double building) { return building; });
}
MEASUREMENT(BuildTheCache);

void FirstClassFromWarmCache(benchmark::State& state) {
  reportAgainstFullLoad(state, [](const GeneratedModel& model, double) {
    // Each package needs the one before it, so a class of the last would load them all. This one is 8 packages deep.
    const auto question = model.questions()[GeneratedModel::inheritanceDepth * GeneratedModel::classesPerPackage - 1];
    return bestOfSeveral(model, [&] { return Figures{startWarmAndAsk({question})}; })[0];
  });
}
MEASUREMENT(FirstClassFromWarmCache);

void LoadEveryPackageOnDemand(benchmark::State& state) {
  reportAgainstFullLoad(state, [](const GeneratedModel& model, double) {
    // One question for each package, the prerequisites first, so that each loads just that package.
    auto questions = model.questions();
    std::erase_if(questions,
                  [](const GeneratedModel::Question& question) { return !question.className.ends_with("_0"); });
    return bestOfSeveral(model, [&] { return Figures{startWarmAndAsk(questions)}; })[0];
  });
}
MEASUREMENT(LoadEveryPackageOnDemand);

}  // namespace
