#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

/// A temporary installation that holds a generated model.
class GeneratedModel {
 public:
  /// A class, and an attribute that it inherits (its own, for a root class).
  struct Question {
    std::string className;
    std::string attributeName;
  };

  /// How the generated packages use each other and how their classes inherit. Both have 20 classes of 10 attributes,
  /// all protected "User", in each package.
  enum class Kind {
    /// Each package uses the one before it and the one at half its number, and holds an enumeration of 4 values that
    /// types one attribute of each class. Each class derives from the class of the same place in the package before,
    /// in chains of 8 packages. A class is asked for an attribute of its root, in the order of the packages.
    typical,
    /// Each package uses up to two earlier packages picked at random, and holds an enumeration of 5 values that types
    /// the first attribute of each of its classes. Four classes in five derive from a class of their package or of
    /// the packages it uses, picked at random among those less than 8 levels deep; the rest are roots. A class is
    /// asked for the first attribute of its root, in shuffled order.
    uneven,
  };

  /// Whether the generated packages declare a modeler type. Without one, no package is usable and no class is
  /// published to the knowledge library.
  enum class Modelers {
    undeclared,
    /// As a real installation declares them: of each ten packages in a row, eight "Top", then one "Custo" and one
    /// "Specialization". The classes are declared as in the model without modeler types, so that the two differ in
    /// publication alone.
    declared,
  };

  static constexpr int typicalPackageCount = 1000;
  static constexpr int classesPerPackage = 20;
  static constexpr int attributesPerClass = 10;
  static constexpr int inheritanceDepth = 8;

  /// An installation without a model: add packages with `addGeneratedPackages` or `addPackage`.
  explicit GeneratedModel(Kind kind = Kind::typical, Modelers modelers = Modelers::undeclared);
  ~GeneratedModel();
  GeneratedModel(const GeneratedModel&) = delete;
  GeneratedModel& operator=(const GeneratedModel&) = delete;

  /// Adds `count` packages of the model's kind after those it already has.
  void addGeneratedPackages(int count);

  void addPackage(const std::string& name, std::string_view usedPackages, std::string_view content,
                  std::string_view modelerType = {});

  /// Any other file, at the top of the installation.
  void addFile(const std::string& name, std::string_view text) const;

  /// The method packages that every starter stream carries, empty.
  void addStarterMethodFiles() const;

  /// Makes this the installation of the process. To be called before the dictionary is first used.
  void activate() const;

  const std::string& directory() const { return _directory; }
  const std::vector<std::string>& packageNames() const { return _packageNames; }
  std::string fileOf(const std::string& packageName) const;

  /// All package names, separated by ";".
  std::string packageList() const;

  /// One for each class of the generated packages.
  std::vector<Question> questions() const;

 private:
  /// What a generated class is asked, and how deep it is. Classes are numbered in the order of their packages.
  struct GeneratedClass {
    int root;
    int askedAttribute;
    int depth;
  };

  std::string typicalContent(int package);
  std::string unevenContent(int package, const std::vector<int>& usedPackages);
  std::vector<int> unevenUsedPackages(int package);

  /// The class that `number` derives from, or -1 for a root: one less than `inheritanceDepth` deep, declared before
  /// it in its package or in a package of `usedPackages`.
  int pickSuperClass(int number, const std::vector<int>& usedPackages);

  std::string _directory;
  std::vector<std::string> _packageNames;
  Kind _kind;
  Modelers _modelers;
  int _generatedPackages = 0;
  std::vector<GeneratedClass> _classes;
  /// Its sequence is the same on every platform, so each run generates the same model.
  std::mt19937 _random{1};
};
