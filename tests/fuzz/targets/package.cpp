/*
 * Loads the input as a package from the round's metadata directory.
 */
#include "tests/fuzz/FuzzRound.h"

void fuzz(FuzzRound& round, std::string_view input) {
  round.write("metadata/Fuzzed.metadata", input);
  const QAVString name = "Fuzzed";
  // An even length reads comments, an odd one does not.
  const bool readsComments = input.size() % 2 == 0;
  const QAVString directory(round.path("metadata").view());
  round.dictionary().LoadPackageFromDir(&directory, &name, WEMDicPERSISTENT_XML, readsComments);
}
