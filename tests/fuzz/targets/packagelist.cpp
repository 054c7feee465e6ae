#include "tests/fuzz/FileProvider.h"

// The three lists share one form, and the file provider reads them one after the other.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write("kernelPackages.xml", input);
  loadThroughFileProvider(round);
}
