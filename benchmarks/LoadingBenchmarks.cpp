#include <libxml/parser.h>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

/// What libxml2 takes to parse the model's files with callbacks that do nothing.
double bareParse(const GeneratedModel& model) {
  xmlSAXHandler handler{};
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
  const Trial parsing{model, [&] { return Figures{bareParse(model)}; }};
  const Trial loading{model, [&] { return Figures{loadAndAsk(model), peakResidentMegabytes()}; }};
  for ([[maybe_unused]] auto once : state) {
    const auto [parse, load] = bestOfSeveralInTurn({parsing, loading});
    state.SetIterationTime(load[0]);
    state.counters["ratio"] = load[0] / parse[0];
    state.counters["peak MB"] = load[1];
  }
}
MEASUREMENT_OF_EACH_MODEL(LoadAgainstBareParse);

void LoadFourTimesThePackages(benchmark::State& state, GeneratedModel::Kind kind, GeneratedModel::Modelers modelers) {
  // The same generator makes the same first packages in both.
  GeneratedModel smaller(kind, modelers);
  GeneratedModel larger(kind, modelers);
  smaller.addGeneratedPackages(GeneratedModel::typicalPackageCount);
  larger.addGeneratedPackages(GeneratedModel::typicalPackageCount);
  larger.addGeneratedPackages(3 * GeneratedModel::typicalPackageCount);
  const auto loadOf = [](const GeneratedModel& model) {
    return Trial{model, [&model] { return Figures{loadAndAsk(model), peakResidentMegabytes()}; }};
  };
  for ([[maybe_unused]] auto once : state) {
    const auto [small, large] = bestOfSeveralInTurn({loadOf(smaller), loadOf(larger)});
    state.SetIterationTime(large[0]);
    state.counters["ratio"] = large[0] / small[0];
    state.counters["peak ratio"] = large[1] / small[1];
  }
}
MEASUREMENT_OF_EACH_MODEL(LoadFourTimesThePackages);

}  // namespace
