#include "benchmarks/GeneratedModel.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string typicalPackageName(int package) { return "Package" + std::to_string(package); }

std::string typicalClassName(int package, int index) {
  return "Class" + std::to_string(package) + "_" + std::to_string(index);
}

std::string typicalAttributeName(int package, int classIndex, int index) {
  return "Attr" + std::to_string(package) + "_" + std::to_string(classIndex) + "_" + std::to_string(index);
}

/// A class derives from the class of the same index in the package before, unless its package starts a chain.
int rootPackageOf(int package) { return package - package % GeneratedModel::inheritanceDepth; }

void writeTypicalAttribute(std::ostream& out, const std::string& name, int index, const std::string& enumName) {
  out << "    <Simple Name=\"" << name << "\" ";
  switch (index % 5) {
    case 0: out << R"(Type="String" MaxLength="80")"; break;
    case 1: out << R"(Type="Integer" DefaultValue="7")"; break;
    case 2: out << R"(Type="Double")"; break;
    case 3: out << R"(Type="Boolean")"; break;
    default: out << (index == 4 ? R"(Type="Date")" : "TargetName=\"" + enumName + R"(" DefaultValueName="Frozen")");
  }
  out << " Protection=\"User\"/>\n";
}

std::string typicalContent(int package) {
  std::ostringstream out;
  const std::string enumName = "State" + std::to_string(package);
  out << "  <Enum Name=\"" << enumName << "\">\n";
  int value = 0;
  for (const char* state : {"InWork", "Frozen", "Released", "Obsolete"}) {
    out << "    <Enumerator Name=\"" << state << "\" Value=\"" << ++value << "\"/>\n";
  }
  out << "  </Enum>\n";

  for (int index = 0; index < GeneratedModel::classesPerPackage; ++index) {
    out << "  <Class Name=\"" << typicalClassName(package, index) << '"';
    if (package != rootPackageOf(package)) out << " SuperName=\"" << typicalClassName(package - 1, index) << '"';
    out << ">\n";
    for (int attribute = 0; attribute < GeneratedModel::attributesPerClass; ++attribute) {
      writeTypicalAttribute(out, typicalAttributeName(package, index, attribute), attribute, enumName);
    }
    out << "  </Class>\n";
  }
  return out.str();
}

}  // namespace

GeneratedModel::GeneratedModel()
    : _directory((std::filesystem::temp_directory_path() / "dictionary-benchmark-XXXXXX").string()) {
  if (!mkdtemp(_directory.data())) std::abort();
  std::filesystem::create_directory(_directory + "/metadata");
  std::ofstream(_directory + "/QAVPLMDictionarySettings.txt") << "IncrementalLoading=0\n";
  std::ofstream(_directory + "/ListDictionaryResources.txt") << "Resources\n";
  std::ofstream(fileOf("Resources")) << R"(<Package xmlns="RODIvoviriradOzuvoru" Name="Resources"/>)";
}

GeneratedModel::~GeneratedModel() { std::filesystem::remove_all(_directory); }

void GeneratedModel::addTypicalPackages(int count) {
  for (const int end = _typicalPackages + count; _typicalPackages < end; ++_typicalPackages) {
    const int package = _typicalPackages;
    std::string used = package > 0 ? typicalPackageName(package - 1) : "";
    if (package > 2) used += ";" + typicalPackageName(package / 2);
    addPackage(typicalPackageName(package), used, typicalContent(package));
  }
}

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

std::vector<GeneratedModel::Question> GeneratedModel::questions() const {
  std::vector<Question> questions;
  for (int package = 0; package < _typicalPackages; ++package) {
    for (int index = 0; index < classesPerPackage; ++index) {
      questions.push_back({typicalClassName(package, index),
                           typicalAttributeName(rootPackageOf(package), index, index % attributesPerClass)});
    }
  }
  return questions;
}
