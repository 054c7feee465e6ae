#include "tests/fuzz/FileProvider.h"

// Beside the installation's own environment, which is read too.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write("Fuzzed.environment", input);
  loadThroughFileProvider(round);
}
