/*
 * Measures a full load of generated packages against two yardsticks: a parse of the same files
 * that does nothing with them, and a load of a quarter as many packages. The timed work runs in
 * new processes through bestOfSeveral, while the model is built outside the timing.
 */
#include <libxml/parser.h>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

/// What libxml2 takes to parse the model's files with callbacks that do nothing.
double bareParse(const GeneratedModel& model) {
  xmlSAXHandler handler{};
  // Without this mark libxml2 treats the handler as SAX1 and does not call the namespace-aware
  // callbacks.
  handler.initialized = XML_SAX2_MAGIC;
  handler.startElementNs = [](auto...) {};
  handler.endElementNs = [](auto...) {};
  handler.characters = [](auto...) {};
  return secondsOf([&] {
    for (const std::string& package : model.packageNames()) {
      require(xmlSAXUserParseFile(&handler, nullptr, model.fileOf(package).c_str()) == 0, "the bare parse");
    }
  });
}

void LoadAgainstBareParse(benchmark::State& state, GeneratedModel::Kind kind, GeneratedModel::Modelers modelers) {
  GeneratedModel model(kind, modelers);
  model.addGeneratedPackages(GeneratedModel::typicalPackageCount);
  for ([[maybe_unused]] auto once : state) {
    const Figures parse = bestOfSeveral(model, [&] { return Figures{bareParse(model)}; });
    // Braces evaluate from left to right, so the peak is read after the load. The least time and
    // the least peak may come from different runs.
    const Figures load = bestOfSeveral(model, [&] { return Figures{loadAndAsk(model), peakResidentMegabytes()}; });
    state.SetIterationTime(load[0]);
    state.counters["ratio"] = load[0] / parse[0];
    state.counters["peak MB"] = load[1];
  }
}
MEASUREMENT_OF_EACH_MODEL(LoadAgainstBareParse);

void LoadFourTimesThePackages(benchmark::State& state, GeneratedModel::Kind kind, GeneratedModel::Modelers modelers) {
  GeneratedModel model(kind, modelers);
  for ([[maybe_unused]] auto once : state) {
    model.addGeneratedPackages(GeneratedModel::typicalPackageCount);
    // Captures the model by reference, so the second use sees the added packages.
    const auto measure = [&] { return Figures{loadAndAsk(model), peakResidentMegabytes()}; };
    const Figures small = bestOfSeveral(model, measure);
    // Adds to the first 1000, which makes 4000. A load that grows linearly gives a ratio near 4.
    model.addGeneratedPackages(3 * GeneratedModel::typicalPackageCount);
    const Figures large = bestOfSeveral(model, measure);
    state.SetIterationTime(large[0]);
    state.counters["ratio"] = large[0] / small[0];
    state.counters["peak ratio"] = large[1] / small[1];
  }
}
MEASUREMENT_OF_EACH_MODEL(LoadFourTimesThePackages);

}  // namespace
