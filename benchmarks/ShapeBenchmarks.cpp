// Models of awkward shapes. Each is measured at a quarter of its size and at its full size: a cost that is linear
// gives ratios near 4, a quadratic one near 16.

#include <algorithm>
#include <numeric>
#include <sstream>

#include "benchmarks/GeneratedModel.h"
#include "benchmarks/Measuring.h"
#include "platform/component/QAVRef.h"

namespace {

using Shape = void (*)(GeneratedModel& model, int size);

// A package of one root class and a second package of `size` classes that each name it as their
// super class, so the whole load and removal falls on one target with very many referrers.
void subClassesOfOneRoot(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Class Name="Root"><Simple Name="Id" Type="String"/></Class>)");
  std::string classes;
  for (int i = 0; i < size; ++i) classes += "<Class Name=\"Sub" + std::to_string(i) + "\" SuperName=\"Root\"/>\n";
  model.addPackage("Subs", "Base", classes);
}

// Each of the `size` classes has one attribute, and all those attributes point to the same
// enumeration in the other package. The closing "\n" stands in an ordinary literal of its own,
// since a raw string would keep the backslash and the letter as they are.
void usersOfOneEnumeration(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Enum Name="State"><Enumerator Name="InWork" Value="1"/></Enum>)");
  std::string classes;
  for (int i = 0; i < size; ++i) {
    classes += "<Class Name=\"User" + std::to_string(i) +
               R"("><Simple Name="State" TargetName="State"/></Class>)"
               "\n";
  }
  model.addPackage("Users", "Base", classes);
}

// The same one-to-many shape for extensions: `size` of them in one package, all with the same
// class as their scope.
void extensionsOfOneClass(GeneratedModel& model, int size) {
  model.addPackage("Base", "", R"(<Class Name="Root"/>)");
  std::string extensions;
  for (int i = 0; i < size; ++i)
    extensions += "<Extension Name=\"Ext" + std::to_string(i) + "\" ScopeNames=\"Root\"/>\n";
  model.addPackage("Extensions", "Base", extensions);
}

// Here `size` counts packages, where the shapes above put `size` elements into a single package.
// The loop over the package names in `loadAndUndo` therefore runs long instead of its single
// calls.
void packagesOneAtATime(GeneratedModel& model, int size) { model.addGeneratedPackages(size); }

/// The seconds to load the packages one by one, and to remove them, the last one first.
Figures loadAndUndo(const GeneratedModel& model) {
  const WEMIDicMgr_var dictionary = manager();
  const std::vector<std::string>& packages = model.packageNames();
  const double load = secondsOf([&] {
    for (const std::string& name : packages) require(dictionary->LoadPackage(name.c_str()) == S_OK, "LoadPackage");
  });
  // Going backwards takes away the package with the references before the one they point to:
  // "Subs" goes before "Base", for instance.
  const double undo = secondsOf([&] {
    std::for_each(packages.rbegin(), packages.rend(), [&](const std::string& package) {
      const QAVString name(package);
      require(dictionary->RemovePackage(&name) == S_OK, "RemovePackage");
    });
  });
  // The order must match the names "load ratio" and "undo ratio" in the default workload of
  // `measureGrowth`.
  return {load, undo};
}

/// The seconds to load the packages, then to load the first one again once a removal took it: what the others
/// pointed to in it binds again.
Figures loadAgain(const GeneratedModel& model) {
  const WEMIDicMgr_var dictionary = manager();
  const std::vector<std::string>& packages = model.packageNames();
  for (const std::string& name : packages) require(dictionary->LoadPackage(name.c_str()) == S_OK, "LoadPackage");
  const QAVString first(packages.front());
  // The first load and this removal only prepare the state and stay outside the timing. The one
  // figure given is the second load of the package, while the packages that refer to it are still
  // loaded.
  require(dictionary->RemovePackage(&first) == S_OK, "RemovePackage");
  return {secondsOf([&] { require(dictionary->LoadPackage(packages.front().c_str()) == S_OK, "LoadPackage"); })};
}

/// What is timed on a model, and the names of the ratios of its figures.
struct Workload {
  Figures (*run)(const GeneratedModel& model);
  // One name for each figure that `run` gives, in the same order: `measureGrowth` indexes both
  // with the same counter, so a list that is too short would be read past its end.
  std::vector<const char*> ratios;
};

// The model is generated before the timing starts, so writing its packages does not count towards
// the figures.
Figures timeShape(Shape shape, int size, const Workload& workload) {
  GeneratedModel model;
  shape(model, size);
  return bestOfSeveral(model, [&] { return workload.run(model); });
}

// Runs the workload on two models that differ only in size and reports how each figure grew. With
// 100'000, the small model has 25'000 elements. `size` should be a multiple of 4, as the division
// drops a remainder and would shift the ratios.
void measureGrowth(benchmark::State& state, Shape shape, int size,
                   const Workload& workload = {loadAndUndo, {"load ratio", "undo ratio"}}) {
  for ([[maybe_unused]] auto once : state) {
    const Figures quarter = timeShape(shape, size / 4, workload);
    const Figures full = timeShape(shape, size, workload);
    // The reported time is the sum of the figures at full size; the quarter run serves only as the
    // divisor below. The start value 0.0 makes the sum a double, where 0 would cut each partial
    // sum to an integer.
    state.SetIterationTime(std::accumulate(full.begin(), full.end(), 0.0));
    // If loading takes 0.2 s at a quarter and 0.8 s at full size, the ratio is 4; with 3.2 s it is
    // 16. A cost of n log n lands slightly above 4, at about 4.5 for 100'000 elements.
    for (std::size_t i = 0; i < full.size(); ++i) state.counters[workload.ratios[i]] = full[i] / quarter[i];
  }
}

void SubClassesOfOneRoot(benchmark::State& state) { measureGrowth(state, subClassesOfOneRoot, 100'000); }
MEASUREMENT(SubClassesOfOneRoot);

void SubClassesOfARootLoadedAgain(benchmark::State& state) {
  // `loadAgain` gives a single figure, so the workload carries a single name.
  measureGrowth(state, subClassesOfOneRoot, 100'000, {loadAgain, {"load again ratio"}});
}
MEASUREMENT(SubClassesOfARootLoadedAgain);

void UsersOfOneEnumeration(benchmark::State& state) { measureGrowth(state, usersOfOneEnumeration, 100'000); }
MEASUREMENT(UsersOfOneEnumeration);

void ExtensionsOfOneClass(benchmark::State& state) { measureGrowth(state, extensionsOfOneClass, 10'000); }
MEASUREMENT(ExtensionsOfOneClass);

void PackagesOneAtATime(benchmark::State& state) { measureGrowth(state, packagesOneAtATime, 4'000); }
MEASUREMENT(PackagesOneAtATime);

// ---- Environments: a hundred of them, each of which uses every package ----------------------------------------------

constexpr int kEnvironmentCount = 100;

/// Modelers of two packages: "Top<n>" and its customization "Custo<n>".
void addModelers(GeneratedModel& model, int count) {
  // All modelers share this package. Its name does not start with "Top", which keeps it out of the
  // steps in `timeForEachModeler`. A count of 500 makes 1'001 packages in all.
  model.addPackage("RIDIZOZ", "", R"(<Class Name="RIDIzozReference"/>)", "Core");
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    model.addPackage("Top" + n, "RIDIZOZ", "<Class Name='Part" + n + "' SuperName='RIDIzozReference'/>", "Top");
    // This makes a chain over three packages: Screw7 derives from Part7, which derives from
    // RIDIzozReference.
    model.addPackage("Custo" + n, "Top" + n, "<Class Name='Screw" + n + "' SuperName='Part" + n + "'/>", "Custo");
  }
}

/// "Site.adm". An object has its name as its oid.
void administeredPackages(GeneratedModel& model, int size) {
  // Two packages belong to a modeler, so half of `size` is the number of modelers: 500 for a size
  // of 1'000.
  addModelers(model, size / 2);
  std::ostringstream stores, domains, uses;
  for (int i = 0; i < size / 2; ++i) {
    const std::string top = "Top" + std::to_string(i);
    const std::string custo = "Custo" + std::to_string(i);
    domains << "<DOMAIN Oid='" << top << "' Name='" << top << "' RootBusinessDomain='" << top << "'>";
    // The customization is the package named for authoring, while the loop below lists both
    // packages as usable.
    uses << "<ENVIRONMENT.DOMAIN Domain='" << top << "'><ENVIRONMENT.DOMAIN.AUTHORING DataDomain='" << custo << "'/>";
    for (const std::string& name : {top, custo}) {
      stores << "<DATARDB Oid='" << name << "' Name='" << name << "' BusinessDomain='" << name << "'/>\n";
      domains << "<BUSINESSDOMAIN Oid='" << name << "' Name='" << name << "'/>";
      uses << "<ENVIRONMENT.DOMAIN.USABLE DataDomain='" << name << "'/>";
    }
    domains << "</DOMAIN>\n";
    uses << "</ENVIRONMENT.DOMAIN>\n";
  }

  std::string text = "<AdminObjects xmlns='WEMAdmin'><PROJECT>" + stores.str() + "</PROJECT>" + domains.str();
  // Each environment repeats the same text, so with a size of 1'000 the file holds 100 times 1'000
  // usable entries, and a quarter of that for the small model. The file grows linearly with
  // `size`, because the number of environments is fixed.
  for (int i = 0; i < kEnvironmentCount; ++i) {
    text += "<ENVIRONMENT Name='Role" + std::to_string(i) + "'>" + uses.str() + "</ENVIRONMENT>\n";
  }
  model.addFile("Site.adm", text + "</AdminObjects>");
}

/// The files that the factory reads.
void describedPackages(GeneratedModel& model, int size) {
  addModelers(model, size / 2);
  std::string list = model.packageList();
  // The package list separates names with semicolons, while the `list` attribute written below has
  // them separated by spaces.
  std::ranges::replace(list, ';', ' ');
  for (int i = 0; i < kEnvironmentCount; ++i) {
    const std::string name = "Role" + std::to_string(i);
    model.addFile(name + ".environment",
                  "<environment name='" + name + "'><usablePLMPackage list='" + list + "'/></environment>");
  }
  // These get nothing but an empty root element; the package names stand in the environment files
  // alone.
  for (const char* name : {"kernelPackages.xml", "specializationPackages.xml", "deploymentPackage.xml"}) {
    model.addFile(name, "<kernel/>");
  }
}

using EnvironmentStep = void (*)(WEMIDicEnvironment& environment, const QAVUnicodeString& modelerName);

/// The seconds to take that step for each modeler in each environment.
double timeForEachModeler(const GeneratedModel& model, EnvironmentStep step) {
  // The names are converted before the clock starts. The prefix picks one package for each modeler
  // and passes over its customization.
  std::vector<QAVUnicodeString> modelerNames;
  for (const std::string& name : model.packageNames()) {
    if (name.starts_with("Top")) modelerNames.emplace_back(name);
  }
  return secondsOf([&] {
    for (int i = 0; i < kEnvironmentCount; ++i) {
      QAVRef<WEMIDicEnvironment> environment;
      const QAVUnicodeString name("Role" + std::to_string(i));
      // Fetching the environment is part of the measured time, once for each environment. It must
      // already be known to the dictionary that `manager()` gives, so a load has to come before.
      // With 500 modelers the step then runs 50'000 times.
      require(manager()->GetEnvironment(name, environment.out()) == S_OK, "GetEnvironment");
      for (const QAVUnicodeString& modelerName : modelerNames) step(*environment, modelerName);
    }
  });
}

// The lists are new for each call, so no call finds the results of an earlier one in them.
void askForPackagesAndClasses(WEMIDicEnvironment& environment, const QAVUnicodeString& modelerName) {
  QAVListValQAVUnicodeString packages, classes;
  require(environment.GetUsablePackageNames(modelerName, packages) == S_OK, "GetUsablePackageNames");
  require(environment.GetUsableClassNames(modelerName, "RIDIzozReference", classes) == S_OK, "GetUsableClassNames");
}

void authorTopPackage(WEMIDicEnvironment& environment, const QAVUnicodeString& modelerName) {
  require(environment.AddPackage(modelerName, true) == S_OK, "AddPackage");
}

// The entries of a braced list are evaluated from left to right, and the steps depend on it: the
// load provides the environments, the questions are asked before `AddPackage` changes them, and
// the save comes last, with the additions made.
Figures useAdministration(const GeneratedModel& model) {
  // A name other than "Site.adm" keeps the save from overwriting the input of the load.
  const QAVUnicodeString saved(model.directory() + "/Saved.adm");
  return {secondsOf([] { require(manager()->LoadAdmin("Site", true, false) == S_OK, "LoadAdmin"); }),
          timeForEachModeler(model, askForPackagesAndClasses), timeForEachModeler(model, authorTopPackage),
          secondsOf([&] { require(manager()->SaveAdminAsXMLFile(saved) == S_OK, "SaveAdminAsXMLFile"); })};
}

Figures useFactory(const GeneratedModel& model) {
  // Declared outside the timed lambda, so the handle lives on while the environments are used in
  // the later steps.
  WEMIDicMgr_var loaded;
  return {secondsOf([&] { require(NYXDictionaryFactory().GetDictionary(loaded) == S_OK, "GetDictionary"); }),
          timeForEachModeler(model, askForPackagesAndClasses), timeForEachModeler(model, authorTopPackage)};
}

void EnvironmentsOfAnAdministration(benchmark::State& state) {
  // Both sizes have the same hundred environments, so the ratios show growth with the number of
  // packages alone: 250 against 1'000.
  measureGrowth(state, administeredPackages, 1'000,
                {useAdministration, {"load ratio", "ask ratio", "add ratio", "save ratio"}});
}
MEASUREMENT(EnvironmentsOfAnAdministration);

void EnvironmentsOfTheFactory(benchmark::State& state) {
  measureGrowth(state, describedPackages, 1'000, {useFactory, {"load ratio", "ask ratio", "add ratio"}});
}
MEASUREMENT(EnvironmentsOfTheFactory);

}  // namespace
