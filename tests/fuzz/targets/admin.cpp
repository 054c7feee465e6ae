/*
 * Loads the input as an administration file and saves it again as XML.
 */
#include "tests/fuzz/FuzzRound.h"

void fuzz(FuzzRound& round, std::string_view input) {
  round.write("Fuzzed.adm", input);
  round.dictionary().LoadAdmin("Fuzzed", true, false);
  round.dictionary().SaveAdminAsXMLFile(round.path("saved.adm"));
}
