// What a host that reloads its dictionary keeps: an administration tool or a server that switches environments removes
// every package and loads again, round after round. Each load into the empty dictionary reads every method file anew.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

constexpr int kRounds = 2000;
constexpr int kEarlyRounds = kRounds / 10;

/// A package that uses a procedure file, and two method files, as an installation has them; their method types may
/// refer to each other. Gives the package's name.
std::string addBehaviour(const GeneratedModel& model, bool methodsReferToEachOther) {
  std::filesystem::create_directories(model.directory() + "/metadata/procedures");
  std::filesystem::create_directories(model.directory() + "/metadata/methods");
  model.addFile("metadata/procedures/Scopes.proc", R"(<ProcedurePackage Name="Scopes">
  <Signature id="Collect"><Parameter Name="Root" Direction="in" DataType="PLMId" Order="1"/></Signature>
  <Procedure Name="CollectDrawings">
    <Implementation Name="Native" FileLocation="Scopes" Language="C++"/><Signature href="Collect"/>
  </Procedure>
</ProcedurePackage>
)");
  const std::pair<std::string, std::string> methodTypes[] = {{"OpenScope", "ExportScope"},
                                                             {"ExportScope", "OpenScope"}};
  for (const auto& [name, other] : methodTypes) {
    std::string text = "<MethodPackage Name=\"" + name + "\"><MethodType id=\"" + name + "\">";
    text += "<Usage id=\"ForEditing\"/><Usage id=\"ForReading\"/>";
    if (methodsReferToEachOther) text += "<Next href=\"" + other + ".meth#" + other + "\"/>";
    model.addFile("metadata/methods/" + name + ".meth", text + "</MethodType></MethodPackage>\n");
  }
  model.addFile("metadata/Shop.metadata", R"(<?xml version="1.0" encoding="UTF-8"?>
<Package xmlns="RODIvoviriradOzuvoru" Name="Shop" UseProcedures="Scopes">
<Class Name="Bicycle"><Simple Name="Frame" Type="String"/></Class>
</Package>
)");
  return "Shop";
}

double residentMegabytes() {
  long total = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void loadAndRemoveEverything(WEMIDicMgr& dictionary, const QAVUnicodeString& packages) {
  require(dictionary.LoadPackage(packages) == S_OK, "LoadPackage");
  QAVListValQAVUnicodeString loaded;
  dictionary.GetLoadedPackageNames(loaded);
  for (const QAVUnicodeString& name : loaded) {
    const QAVString narrow(name.view());
    require(dictionary.RemovePackage(&narrow) == S_OK, "RemovePackage");
  }
}

/// The middle one, which what else the machine does moves least.
double median(Figures figures) {
  std::nth_element(figures.begin(), figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2), figures.end());
  return figures[figures.size() / 2];
}

/// The resident memory after all rounds to that after a tenth of them: 1 when what a round replaces is freed. The
/// median time of a round in the last tenth to that in the second tenth: 1 when a round costs the same however many
/// came before it.
void reloadEverything(benchmark::State& state, bool methodsReferToEachOther) {
  GeneratedModel model;
  model.addGeneratedPackages(2);
  const QAVUnicodeString packages((model.packageList() + ";" + addBehaviour(model, methodsReferToEachOther)).c_str());
  for ([[maybe_unused]] auto once : state) {
    const Figures figures = inNewProcess(model, [&] {
      const WEMIDicMgr_var dictionary = manager();
      double early = 0;
      Figures rounds;
      const double seconds = secondsOf([&] {
        for (int round = 1; round <= kRounds; ++round) {
          rounds.push_back(secondsOf([&] { loadAndRemoveEverything(*dictionary, packages); }));
          if (round == kEarlyRounds) early = residentMegabytes();
        }
      });
      const auto second = rounds.begin() + kEarlyRounds;
      return Figures{seconds, early, residentMegabytes(), median({second, second + kEarlyRounds}),
                     median({rounds.end() - kEarlyRounds, rounds.end()})};
    });
    state.SetIterationTime(figures[0]);
    state.counters["ratio"] = figures[2] / figures[1];
    state.counters["kB a round"] = (figures[2] - figures[1]) * 1e3 / (kRounds - kEarlyRounds);
    state.counters["MB"] = figures[2];
    state.counters["time ratio"] = figures[4] / figures[3];
  }
}

void ReloadEverything(benchmark::State& state) { reloadEverything(state, /*methodsReferToEachOther=*/false); }
MEASUREMENT(ReloadEverything);

void ReloadMethodFilesThatReferToEachOther(benchmark::State& state) {
  reloadEverything(state, /*methodsReferToEachOther=*/true);
}
MEASUREMENT(ReloadMethodFilesThatReferToEachOther);

}  // namespace
