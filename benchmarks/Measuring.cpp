#include "benchmarks/Measuring.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "benchmarks/GeneratedModel.h"

Figures inNewProcess(const GeneratedModel& model, const std::function<Figures()>& measure) {
  int channel[2];
  require(pipe(channel) == 0, "pipe");
  const pid_t child = fork();
  require(child >= 0, "fork");
  if (child == 0) {
    model.activate();
    const Figures figures = measure();
    _exit(write(channel[1], figures.data(), figures.size() * sizeof(double)) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  close(channel[1]);
  Figures figures;
  for (double figure = 0; read(channel[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
  close(channel[0]);
  int status = 0;
  require(waitpid(child, &status, 0) == child && status == 0, "the measuring process");
  return figures;
}

namespace {

/// Nine, unless "QAV_BENCHMARK_RUNS" says otherwise: a count of instructions, the same in every run, needs one. On a
/// machine whose last level of cache other work shares, the least of five loads still moved by a sixth from one run
/// to the next.
int measuringRuns() {
  const char* const runs = std::getenv("QAV_BENCHMARK_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 9;
}

}  // namespace

// The processes of one measurement run one after the other, not in turn with those of the other measurement of a
// ratio: each then finds the memory that one of its own size has just given back. On a virtual machine whose free
// memory goes back to its host after a while, a page taken back costs ten times as much to touch again, so a large
// load after a small process would pay for the host rather than for its own work.
Figures bestOfSeveral(const GeneratedModel& model, const std::function<Figures()>& measure) {
  static const int runs = measuringRuns();
  Figures best = inNewProcess(model, measure);
  for (int run = 1; run < runs; ++run) {
    std::ranges::transform(best, inNewProcess(model, measure), best.begin(), std::ranges::min);
  }
  return best;
}

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void require(bool succeeded, const char* step) {
  if (succeeded) return;
  std::fprintf(stderr, "Failed: %s\n", step);
  _exit(EXIT_FAILURE);
}

WEMIDicMgr_var manager() {
  WEMIDicMgr_var found;
  require(SUCCEEDED(GetWEMIDicMgr(found)), "GetWEMIDicMgr");
  return found;
}

void ask(WEMIDicMgr& dictionary, const std::vector<GeneratedModel::Question>& questions) {
  for (const auto& [className, attributeName] : questions) {
    WEMIDicClass_var found;
    WEMIDicSimple_var attribute;
    require(dictionary.GetClass(className.c_str(), found, false) == S_OK, "GetClass");
    require(found->GetSimple(attributeName.c_str(), attribute) == S_OK, "GetSimple");
  }
}

double loadAndAsk(const GeneratedModel& model) {
  const auto questions = model.questions();
  return secondsOf([&] {
    const WEMIDicMgr_var dictionary = manager();
    require(dictionary->LoadPackage(QAVUnicodeString(model.packageList())) == S_OK, "LoadPackage");
    ask(*dictionary, questions);
  });
}
