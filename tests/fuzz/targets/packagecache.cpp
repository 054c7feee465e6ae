#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "QAVPLMDictionary/NYXDicTools/SafeName.h"
#include "tests/fuzz/CacheSnapshot.h"

namespace {

constexpr struct {
  std::string_view tag;
  std::string_view extension;
} kCachedKinds[] = {{"<Package ", ".metadata"}, {"<ProcedurePackage ", ".proc"}, {"<MethodPackage ", ".meth"}};

/// The cache of the example model, package by package.
const CacheSnapshot& exampleCache() {
  static const CacheSnapshot snapshot([](FuzzRound& round) {
    NyxDictionary& dictionary = round.dictionary();
    dictionary.LoadPackageFromRunTimeView("BikeShop");
    dictionary.SetServerIdForCache("Fuzzer");
    dictionary.setStreamCacheId(WEMDicCACHETYPE_METADATA, "1");
    dictionary.buildStreamCache(WEMDicCACHETYPE_METADATA);
  });
  return snapshot;
}

/// The name that follows the first `Name="` after the position.
std::string_view nameAfter(std::string_view text, std::size_t position) {
  constexpr std::string_view marker = "Name=\"";
  const std::size_t name = text.find(marker, position);
  if (name == text.npos) return {};
  text.remove_prefix(name + marker.size());
  return text.substr(0, text.find('"'));
}

/// A cached file is named after the package it holds, whose element comes first: the input takes the place of that
/// file, or is one more.
std::string fileFor(std::string_view input) {
  const std::filesystem::path directory =
      std::filesystem::path(exampleCache().files(".metadata").front()).parent_path();
  std::size_t first = input.npos;
  std::string file = "Fuzzed.metadata";
  for (const auto& [tag, extension] : kCachedKinds) {
    const std::size_t start = input.find(tag);
    const std::string_view name = start < first ? nameAfter(input, start) : std::string_view();
    if (name.empty() || !isSafeFileNamePart(name)) continue;
    first = start;
    file = std::string(name) + std::string(extension);
  }
  return (directory / file).string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("NYXDIC_BuildStreamCacheByPackage", "1", true);
  std::vector<std::string> seeds;
  for (const auto& kind : kCachedKinds) std::ranges::move(exampleCache().texts(kind.extension), back_inserter(seeds));
  addSeeds(*argc, *argv, seeds);
  return 0;
}

// A batch process loads the whole cache at once.
void fuzz(FuzzRound& round, std::string_view input) {
  exampleCache().restore();
  round.write(fileFor(input), input);
  round.dictionary().SetServerIdForCache("Fuzzer");
  round.dictionary().LoadMetadataStreamFromCache("1");
}
