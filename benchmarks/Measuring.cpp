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
/// machine whose caches other work shares, the least of five loads still moved by a sixth from one run to the next.
int measuringRuns() {
  const char* const runs = std::getenv("QAV_BENCHMARK_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 9;
}

}  // namespace

std::vector<Figures> bestOfSeveralInTurn(std::span<const Trial> trials) {
  static const int runs = measuringRuns();
  std::vector<Figures> best;
  for (const Trial& trial : trials) best.push_back(inNewProcess(trial.model, trial.measure));
  for (int run = 1; run < runs; ++run) {
    for (std::size_t i = 0; i < trials.size(); ++i) {
      std::ranges::transform(best[i], inNewProcess(trials[i].model, trials[i].measure), best[i].begin(),
                             std::ranges::min);
    }
  }
  return best;
}

Figures bestOfSeveral(const GeneratedModel& model, const std::function<Figures()>& measure) {
  return bestOfSeveralInTurn({Trial{model, measure}})[0];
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
