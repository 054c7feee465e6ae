#include "tests/fuzz/FuzzRound.h"

// One reader takes procedure files and method files alike, and tells them apart by their root element.
void fuzz(FuzzRound& round, std::string_view input) {
  round.write("metadata/procedures/Fuzzed.proc", input);
  round.dictionary().loadProcedurePackage("Fuzzed.proc");
  round.dictionary().LoadPackageFromRunTimeView("Products");
}
