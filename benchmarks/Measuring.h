#pragma once

// A process has one dictionary and loads a package once, so every measurement runs in a forked process. The benchmark
// program itself never touches the dictionary.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "benchmarks/GeneratedModel.h"

using Figures = std::vector<double>;

/// Runs `measure` in a new process whose installation is `model`, and gives what it gives.
Figures inNewProcess(const GeneratedModel& model, const std::function<Figures()>& measure);

/// What one new process measures, and on which installation.
struct Trial {
  const GeneratedModel& model;
  std::function<Figures()> measure;
};

/// The least of each figure of each trial over a few rounds of new processes: whatever else the machine does only
/// ever adds. The trials take turns within each round, so that a while of other work weighs on all of them alike and
/// the ratios between them hold. The environment variable "QAV_BENCHMARK_RUNS" sets how many rounds.
std::vector<Figures> bestOfSeveralInTurn(std::span<const Trial> trials);

/// The same for a list of trials written out, as `const auto [parse, load] = bestOfSeveralInTurn({...});`.
template <std::size_t count>
std::array<Figures, count> bestOfSeveralInTurn(const Trial (&trials)[count]) {
  std::vector<Figures> best = bestOfSeveralInTurn(std::span<const Trial>(trials));
  std::array<Figures, count> each;
  std::ranges::move(best, each.begin());
  return each;
}

/// The same for a single trial.
Figures bestOfSeveral(const GeneratedModel& model, const std::function<Figures()>& measure);

double secondsOf(const std::function<void()>& work);

double peakResidentMegabytes();

/// Ends the program when a step fails: the time of a failure must not pass for a result.
void require(bool succeeded, const char* step);

WEMIDicMgr_var manager();

/// Asks for each class, and for its attribute.
void ask(WEMIDicMgr& dictionary, const std::vector<GeneratedModel::Question>& questions);

/// Loads every package with one request, and asks each class of the typical packages for an inherited attribute.
/// Gives the seconds it took.
double loadAndAsk(const GeneratedModel& model);

/// What every measurement is: it runs once and reports its own time.
#define MEASURED_ONCE ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

/// Registers a measurement.
#define MEASUREMENT(function) BENCHMARK(function) MEASURED_ONCE

/// Registers `function(state, kind, modelers)` as a measurement of one generated model, named "function/name".
#define MEASUREMENT_OF_MODEL(function, name, kind, modelers)                                        \
  BENCHMARK_CAPTURE(function, name, GeneratedModel::Kind::kind, GeneratedModel::Modelers::modelers) \
  MEASURED_ONCE

/// Registers it for each generated model: "typical" and "uneven" without modeler types, and the same with them.
#define MEASUREMENT_OF_EACH_MODEL(function)                             \
  MEASUREMENT_OF_MODEL(function, typical, typical, undeclared);         \
  MEASUREMENT_OF_MODEL(function, uneven, uneven, undeclared);           \
  MEASUREMENT_OF_MODEL(function, typical_published, typical, declared); \
  MEASUREMENT_OF_MODEL(function, uneven_published, uneven, declared)
