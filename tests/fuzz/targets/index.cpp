/*
 * Loads the input as an index and then puts a series of queries to it. The answers are not looked
 * at: the calls themselves are what is tried.
 */
#include "QAVPLMDictionary/QAVPLMDictionary.h"
#include "tests/fuzz/FuzzRound.h"

void fuzz(FuzzRound& round, std::string_view input) {
  round.write("fuzzed.index", input);
  NyxDictionary& dictionary = round.dictionary();
  dictionary.loadIndex(round.path("fuzzed.index"));

  QAVListValQAVUnicodeString names, labels, icons;
  dictionary.GetPackageNamesFromIndex(names);
  dictionary.GetModelerNamesFromIndex(names);
  dictionary.GetNewablePackageNamesFromIndex(names);
  dictionary.GetSearchableTypeNamesFromIndex("", names, labels, icons);
  // The names are fixed, so these queries find something only in an input that still has one of
  // them.
  for (const QAVUnicodeString type : {"Item", "Part", "Stocked"}) {
    dictionary.GetSubTypeNamesFromIndex(type, names);
    dictionary.GetSpecializationTypeNamesFromIndex(type, names);
    dictionary.GetNewableSubTypeNamesFromIndex(type, names, labels, icons);
    dictionary.GetInsertableSubTypeNamesFromIndex(type, "Assembly", names, labels, icons);
    WEMIDicClass_var found;
    dictionary.GetClass(type, found, true);
  }
}
