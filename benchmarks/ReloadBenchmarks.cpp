// What a host that reloads its dictionary keeps: an administration tool or a server that switches environments removes
// every package and loads again, round after round. Each load into the empty dictionary reads every method file anew.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

constexpr int kRounds = 2000;
constexpr int kEarlyRounds = kRounds / 10;

/// A package that uses a procedure file, and two method files, as an installation has them. Gives the package's name.
std::string addBehaviour(const GeneratedModel& model) {
  std::filesystem::create_directories(model.directory() + "/metadata/procedures");
  std::filesystem::create_directories(model.directory() + "/metadata/methods");
  model.addFile("metadata/procedures/Scopes.proc", R"(<ProcedurePackage Name="Scopes">
  <Signature id="Collect"><Parameter Name="Root" Direction="in" DataType="PLMId" Order="1"/></Signature>
  <Procedure Name="CollectDrawings">
    <Implementation Name="Native" FileLocation="Scopes" Language="C++"/><Signature href="Collect"/>
  </Procedure>
</ProcedurePackage>
)");
  for (const std::string name : {"OpenScope", "ExportScope"}) {
    model.addFile("metadata/methods/" + name + ".meth",
                  "<MethodPackage Name=\"" + name + "\"><MethodType id=\"" + name +
                      "\"><Usage id=\"ForEditing\"/><Usage id=\"ForReading\"/></MethodType></MethodPackage>\n");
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

/// The resident memory after all rounds to that after a tenth of them: 1 when what a round replaces is freed.
void ReloadEverything(benchmark::State& state) {
  GeneratedModel model;
  model.addGeneratedPackages(2);
  const QAVUnicodeString packages((model.packageList() + ";" + addBehaviour(model)).c_str());
  for ([[maybe_unused]] auto once : state) {
    const Figures figures = inNewProcess(model, [&] {
      const WEMIDicMgr_var dictionary = manager();
      double early = 0;
      const double seconds = secondsOf([&] {
        for (int round = 1; round <= kRounds; ++round) {
          loadAndRemoveEverything(*dictionary, packages);
          if (round == kEarlyRounds) early = residentMegabytes();
        }
      });
      return Figures{seconds, early, residentMegabytes()};
    });
    state.SetIterationTime(figures[0]);
    state.counters["ratio"] = figures[2] / figures[1];
    state.counters["kB a round"] = (figures[2] - figures[1]) * 1e3 / (kRounds - kEarlyRounds);
    state.counters["MB"] = figures[2];
  }
}
MEASUREMENT(ReloadEverything);

}  // namespace
