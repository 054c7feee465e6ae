#pragma once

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

  static constexpr int typicalPackageCount = 1000;
  static constexpr int classesPerPackage = 20;
  static constexpr int attributesPerClass = 10;
  static constexpr int inheritanceDepth = 8;

  /// An installation without a model: add packages with `addPackage`.
  GeneratedModel();
  ~GeneratedModel();
  GeneratedModel(const GeneratedModel&) = delete;
  GeneratedModel& operator=(const GeneratedModel&) = delete;

  /// The usual shape: each package uses two earlier ones, and holds an enumeration and 20 classes of 10 attributes,
  /// which inherit across packages up to 8 deep.
  void addTypicalPackages(int count);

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

  /// One for each class of the typical packages.
  std::vector<Question> questions() const;

 private:
  std::string _directory;
  std::vector<std::string> _packageNames;
  int _typicalPackages = 0;
};
