#include <cstdlib>

#include "tests/fuzz/FuzzRound.h"

namespace {

/// They share one form, so each takes the input. The dictionary reads them when it is made.
constexpr const char* kSettingsFiles[] = {"EscapeToXML.txt", "LoadEntireCacheWhenLoadingThesePackages.txt",
                                          "ListDictionaryResources.txt", "InitStarterPackageNames.txt",
                                          "NoBuildTimeCheck.txt"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Without a list of packages to check, the exemptions are not read.
  setenv("NYXDIC_CheckIntegrityMetadataList", "Products;BikeShop", true);
  return 0;
}

// The good package is asked for by a dictionary that reads the installation's own files again.
void fuzz(FuzzRound& round, std::string_view input) {
  for (const char* file : kSettingsFiles) round.write(file, input);
  round.restart(/*fromFactory=*/false);
  round.dictionary().LoadPackageFromRunTimeView("BikeShop");
  for (const char* file : kSettingsFiles) round.restore(file);
  round.restart(/*fromFactory=*/false);
}
