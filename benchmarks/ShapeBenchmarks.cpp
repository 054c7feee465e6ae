// Models of awkward shapes. Each is loaded and removed again at a quarter of its size and at its full size: a cost that
// is linear gives ratios near 4, a quadratic one near 16.

#include <algorithm>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"

namespace {

using Shape = void (*)(GeneratedModel& model, int size);

void subClassesOfOneRoot(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Class Name="Root"><Simple Name="Id" Type="String"/></Class>)");
  std::string classes;
  for (int i = 0; i < size; ++i) classes += "<Class Name=\"Sub" + std::to_string(i) + "\" SuperName=\"Root\"/>\n";
  model.addPackage("Subs", "Base", classes);
}

void usersOfOneEnumeration(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Enum Name="State"><Enumerator Name="InWork" Value="1"/></Enum>)");
  std::string classes;
  for (int i = 0; i < size; ++i) {
    classes += "<Class Name=\"User" + std::to_string(i) + R"("><Simple Name="State" TargetName="State"/></Class>)" "\n";
  }
  model.addPackage("Users", "Base", classes);
}

void extensionsOfOneClass(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Class Name="Root"/>)");
  std::string extensions;
  for (int i = 0; i < size; ++i) extensions += "<Extension Name=\"Ext" + std::to_string(i) + "\" ScopeNames=\"Root\"/>\n";
  model.addPackage("Extensions", "Base", extensions);
}

void packagesOneAtATime(GeneratedModel& model, int size) { model.addTypicalPackages(size); }

/// The seconds to load the packages one by one, and to remove them, the last one first.
Figures loadAndUndo(const GeneratedModel& model) {
  const WEMIDicMgr_var dictionary = manager();
  const std::vector<std::string>& packages = model.packageNames();
  const double load = secondsOf([&] {
    for (const std::string& name : packages) require(dictionary->LoadPackage(name.c_str()) == S_OK, "LoadPackage");
  });
  const double undo = secondsOf([&] {
    std::for_each(packages.rbegin(), packages.rend(), [&](const std::string& package) {
      const QAVString name(package);
      require(dictionary->RemovePackage(&name) == S_OK, "RemovePackage");
    });
  });
  return {load, undo};
}

Figures timeShape(Shape shape, int size) {
  GeneratedModel model;
  shape(model, size);
  return bestOfSeveral(model, [&] { return loadAndUndo(model); });
}

void measureGrowth(benchmark::State& state, Shape shape, int size) {
  for ([[maybe_unused]] auto once : state) {
    const Figures quarter = timeShape(shape, size / 4);
    const Figures full = timeShape(shape, size);
    state.SetIterationTime(full[0] + full[1]);
    state.counters["load ratio"] = full[0] / quarter[0];
    state.counters["undo ratio"] = full[1] / quarter[1];
  }
}

void SubClassesOfOneRoot(benchmark::State& state) { measureGrowth(state, subClassesOfOneRoot, 100'000); }
MEASUREMENT(SubClassesOfOneRoot);

void UsersOfOneEnumeration(benchmark::State& state) { measureGrowth(state, usersOfOneEnumeration, 100'000); }
MEASUREMENT(UsersOfOneEnumeration);

void ExtensionsOfOneClass(benchmark::State& state) { measureGrowth(state, extensionsOfOneClass, 10'000); }
MEASUREMENT(ExtensionsOfOneClass);

void PackagesOneAtATime(benchmark::State& state) { measureGrowth(state, packagesOneAtATime, 4'000); }
MEASUREMENT(PackagesOneAtATime);

}  // namespace
