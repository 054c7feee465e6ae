#pragma once

// A process has one dictionary and loads a package once, so every measurement runs in a forked process. The benchmark
// program itself never touches the dictionary.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "benchmarks/GeneratedModel.h"

using Figures = std::vector<double>;

/// Runs `measure` in a new process whose installation is `model`, and gives what it gives.
Figures inNewProcess(const GeneratedModel& model, const std::function<Figures()>& measure);

/// The least of each figure over a few new processes: whatever else the machine does only ever adds. The environment
/// variable "QAV_BENCHMARK_RUNS" sets how many.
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
