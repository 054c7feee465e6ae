/*
 * Writes a made-up dictionary installation into a fresh temporary directory and keeps, for each
 * class it generates, what that class can be asked. The constructor lays out the directory, and
 * addGeneratedPackages then builds the XML of one package after another. The content builders
 * append to _classes while they write, so a class number is also its index there, and later
 * packages, as well as questions(), read those records back. Random choices come from the one
 * seeded generator, so the order of the draws is part of the model. activate() points the process
 * at the result.
 */
#include "benchmarks/GeneratedModel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string typicalPackageName(int package) { return "Package" + std::to_string(package); }

// The underscore before the index lets a caller pick the first class of each package by the ending
// "_0": Class3_0 matches, Class3_10 does not.
std::string typicalClassName(int package, int index) {
  return "Class" + std::to_string(package) + "_" + std::to_string(index);
}

std::string typicalAttributeName(int package, int classIndex, int index) {
  return "Attr" + std::to_string(package) + "_" + std::to_string(classIndex) + "_" + std::to_string(index);
}

// Undoes package * classesPerPackage + index: with 20 classes in a package, number 265 is
// Class13_5.
std::string classNameOf(int number) {
  return typicalClassName(number / GeneratedModel::classesPerPackage, number % GeneratedModel::classesPerPackage);
}

/// A class derives from the class of the same index in the package before, unless its package starts a chain.
int rootPackageOf(int package) { return package - package % GeneratedModel::inheritanceDepth; }

constexpr std::array<std::string_view, 5> kPrimitiveTypes = {R"(Type="String" MaxLength="80")",
                                                             R"(Type="Integer" DefaultValue="7")", R"(Type="Double")",
                                                             R"(Type="Boolean")", R"(Type="Date")"};

// The default is a name that writeEnumeration must have written. "Frozen" is the second state, so
// the enumeration needs at least two values.
std::string enumerationType(const std::string& enumName) {
  return "TargetName=\"" + enumName + R"(" DefaultValueName="Frozen")";
}

void writeAttribute(std::ostream& out, const std::string& name, std::string_view type) {
  out << "    <Simple Name=\"" << name << "\" " << type << " Protection=\"User\"/>\n";
}

// Takes at most five values, since at() throws beyond the end of kStates. The numbers start at 1,
// so "Frozen" is 2.
void writeEnumeration(std::ostream& out, const std::string& name, std::size_t valueCount) {
  constexpr std::array<const char*, 5> kStates = {"InWork", "Frozen", "Released", "Obsolete", "Cancelled"};
  out << "  <Enum Name=\"" << name << "\">\n";
  for (std::size_t value = 0; value < valueCount; ++value) {
    out << "    <Enumerator Name=\"" << kStates.at(value) << "\" Value=\"" << value + 1 << "\"/>\n";
  }
  out << "  </Enum>\n";
}

// A negative superClass marks a root, which gets no SuperName.
void writeClassStart(std::ostream& out, int number, int superClass) {
  out << "  <Class Name=\"" << classNameOf(number) << '"';
  if (superClass >= 0) out << " SuperName=\"" << classNameOf(superClass) << '"';
  out << ">\n";
}

/// The modeler type of a generated package whose packages declare one.
std::string_view declaredModelerType(int package) {
  switch (package % 10) {
    case 8: return "Custo";
    case 9: return "Specialization";
    default: return "Top";
  }
}

std::string joinedPackageNames(const std::vector<int>& packages) {
  std::string names;
  for (const int package : packages) names += (names.empty() ? "" : ";") + typicalPackageName(package);
  return names;
}

}  // namespace

// Besides returning the XML, records each class in _classes, so it must run once for each package
// and in package order.
std::string GeneratedModel::typicalContent(int package) {
  std::ostringstream out;
  const std::string enumName = "State" + std::to_string(package);
  writeEnumeration(out, enumName, 4);
  for (int index = 0; index < classesPerPackage; ++index) {
    const int number = package * classesPerPackage + index;
    // For package 13 and index 5, the class is number 265, its chain starts in package 8, its root
    // is 165 and its superclass is 245.
    const int root = rootPackageOf(package) * classesPerPackage + index;
    writeClassStart(out, number, package != rootPackageOf(package) ? number - classesPerPackage : -1);
    for (int attribute = 0; attribute < attributesPerClass; ++attribute) {
      // True for attribute 9 alone: attribute 4 is left out and keeps the fifth primitive type, so
      // all five primitive types occur in each class.
      const bool enumerated = attribute % 5 == 4 && attribute != 4;
      writeAttribute(out, typicalAttributeName(package, index, attribute),
                     enumerated ? enumerationType(enumName) : std::string(kPrimitiveTypes[attribute % 5]));
    }
    out << "  </Class>\n";
    // The asked attribute varies with the index, so index 13 is asked for attribute 3 of its root.
    // The depth counts from 1: package 13 is the sixth of its chain.
    _classes.push_back({root, index % attributesPerClass, package - rootPackageOf(package) + 1});
  }
  return out.str();
}

std::vector<int> GeneratedModel::unevenUsedPackages(int package) {
  if (package < 2) return package == 0 ? std::vector<int>{} : std::vector<int>{0};
  const int first = static_cast<int>(_random() % static_cast<unsigned>(package));
  // Draws from one value fewer, then steps over the first pick, so the two always differ without
  // drawing again. For package 5 with first 2, a draw of 0 or 1 stays, while 2 or 3 becomes 3 or
  // 4.
  int second = static_cast<int>(_random() % static_cast<unsigned>(package - 1));
  if (second >= first) ++second;
  return {first, second};
}

int GeneratedModel::pickSuperClass(int number, const std::vector<int>& usedPackages) {
  // One draw in five makes a root without looking for candidates.
  if (_random() % 5 == 0) return -1;
  const int firstOfPackage = number - number % classesPerPackage;
  std::vector<int> candidates;
  const auto addIfShallow = [&](int candidate) {
    // A superclass at depth 7 gives a class at depth 8, the deepest allowed. Reading _classes here
    // is valid only for classes already recorded.
    if (_classes[candidate].depth < inheritanceDepth) candidates.push_back(candidate);
  };
  // Stops before number itself, which has no record yet and must not become its own superclass.
  for (int candidate = firstOfPackage; candidate < number; ++candidate) addIfShallow(candidate);
  for (const int package : usedPackages) {
    for (int index = 0; index < classesPerPackage; ++index) addIfShallow(package * classesPerPackage + index);
  }
  // The very first class has nothing to derive from. Returning here also keeps the remainder below
  // from dividing by zero.
  if (candidates.empty()) return -1;
  return candidates[_random() % candidates.size()];
}

std::string GeneratedModel::unevenContent(int package, const std::vector<int>& usedPackages) {
  std::ostringstream out;
  const std::string enumName = "State" + std::to_string(package);
  writeEnumeration(out, enumName, 5);
  for (int index = 0; index < classesPerPackage; ++index) {
    const int number = package * classesPerPackage + index;
    // Must come before the push_back below, because it reads the records of the classes before
    // this one.
    const int superClass = pickSuperClass(number, usedPackages);
    writeClassStart(out, number, superClass);
    // The enumerated attribute comes first because questions() asks uneven classes for attribute 0
    // of their root. The primitive types then shift by one, so attribute 1 is the string.
    writeAttribute(out, typicalAttributeName(package, index, 0), enumerationType(enumName));
    for (int attribute = 1; attribute < attributesPerClass; ++attribute) {
      writeAttribute(out, typicalAttributeName(package, index, attribute), kPrimitiveTypes[(attribute - 1) % 5]);
    }
    out << "  </Class>\n";
    if (superClass < 0) {
      _classes.push_back({number, 0, 1});
    } else {
      // The superclass already holds the top of its chain, so copying its root avoids walking up.
      _classes.push_back({_classes[superClass].root, 0, _classes[superClass].depth + 1});
    }
  }
  return out.str();
}

GeneratedModel::GeneratedModel(Kind kind, Modelers modelers)
    : _directory((std::filesystem::temp_directory_path() / "dictionary-benchmark-XXXXXX").string()),
      _kind(kind),
      _modelers(modelers) {
  // mkdtemp replaces the X characters in the string itself, so _directory holds the real path from
  // here on.
  if (!mkdtemp(_directory.data())) std::abort();
  std::filesystem::create_directory(_directory + "/metadata");
  std::ofstream(_directory + "/QAVPLMDictionarySettings.txt") << "IncrementalLoading=0\n";
  std::ofstream(_directory + "/ListDictionaryResources.txt") << "Resources\n";
  // Written directly rather than through addPackage, so "Resources" does not appear in
  // packageNames() or packageList().
  std::ofstream(fileOf("Resources")) << R"(<Package xmlns="RODIvoviriradOzuvoru" Name="Resources"/>)";
}

// The cache goes too, since activate() places it inside this directory.
GeneratedModel::~GeneratedModel() { std::filesystem::remove_all(_directory); }

void GeneratedModel::addGeneratedPackages(int count) {
  // The end is fixed before the loop, while the member itself counts up. A call for 1000 and then
  // one for 3000 makes packages 0 to 3999.
  for (const int end = _generatedPackages + count; _generatedPackages < end; ++_generatedPackages) {
    const int package = _generatedPackages;
    const std::string_view modelerType = _modelers == Modelers::declared ? declaredModelerType(package) : "";
    if (_kind == Kind::uneven) {
      // Drawn before the content and kept in a variable, because the declared packages must be the
      // ones from which superclasses are picked.
      const std::vector<int> used = unevenUsedPackages(package);
      addPackage(typicalPackageName(package), joinedPackageNames(used), unevenContent(package, used), modelerType);
      continue;
    }
    std::vector<int> used;
    if (package > 0) used.push_back(package - 1);
    // Starts at package 3, because for package 2 half the number is 1, which is already listed as
    // the package before. Package 3 uses 2 and 1.
    if (package > 2) used.push_back(package / 2);
    addPackage(typicalPackageName(package), joinedPackageNames(used), typicalContent(package), modelerType);
  }
}

// Puts names and content into the XML as they are, so the caller must escape them. Packages added
// this way alone bring no questions, as they leave _classes untouched.
void GeneratedModel::addPackage(const std::string& name, std::string_view usedPackages, std::string_view content,
                                std::string_view modelerType) {
  std::ofstream file(fileOf(name));
  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Package xmlns=\"RODIvoviriradOzuvoru\" Name=\"" << name << '"';
  if (!usedPackages.empty()) file << " UseNames=\"" << usedPackages << '"';
  if (!modelerType.empty()) file << " ModelerType=\"" << modelerType << '"';
  file << ">\n" << content << "</Package>\n";
  _packageNames.push_back(name);
}

void GeneratedModel::addFile(const std::string& name, std::string_view text) const {
  std::ofstream(_directory + "/" + name) << text;
}

void GeneratedModel::addStarterMethodFiles() const {
  const std::string directory = _directory + "/metadata/methods/";
  std::filesystem::create_directory(directory);
  for (const char* name : {"ExchangeScope", "ExportScope", "OpenScope"}) {
    std::ofstream(directory + name + ".meth") << "<MethodPackage Name=\"" << name << "\"/>\n";
  }
}

// Replaces the values the process already has. Keeping the cache inside the installation stops one
// model from finding the cache of another.
void GeneratedModel::activate() const {
  setenv("QAVDictionaryPath", _directory.c_str(), true);
  setenv("XDG_CACHE_HOME", (_directory + "/cache").c_str(), true);
}

std::string GeneratedModel::fileOf(const std::string& packageName) const {
  return _directory + "/metadata/" + packageName + ".metadata";
}

std::string GeneratedModel::packageList() const {
  std::string list;
  for (const std::string& name : _packageNames) list += list.empty() ? name : ";" + name;
  return list;
}

// The typical model keeps the class order, so entry 159 is Class7_19, asked for Attr0_19_9.
std::vector<GeneratedModel::Question> GeneratedModel::questions() const {
  std::vector<Question> questions;
  for (int number = 0; number < static_cast<int>(_classes.size()); ++number) {
    const GeneratedClass& asked = _classes[number];
    const int rootPackage = asked.root / classesPerPackage;
    questions.push_back(
        {classNameOf(number), typicalAttributeName(rootPackage, asked.root % classesPerPackage, asked.askedAttribute)});
  }
  // A new generator with a fixed seed gives the same order on every call and leaves _random alone,
  // so asking does not change the packages added later.
  if (_kind == Kind::uneven) std::shuffle(questions.begin(), questions.end(), std::mt19937(2));
  return questions;
}
