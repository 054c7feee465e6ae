/*
 * Runs the input through the parser that the dictionary gives for streams, if it gives one.
 */
#include "platform/xml/QAVISAXXMLReader.h"
#include "tests/fuzz/FuzzRound.h"

void fuzz(FuzzRound& round, std::string_view input) {
  round.write("fuzzed.stream", input);
  round.dictionary().SetServerIdForCache("Fuzzer");
  QAVISAXXMLReader_var reader;
  if (SUCCEEDED(round.dictionary().GetStreamParser(reader))) reader->ParseFile(round.path("fuzzed.stream"));
}
